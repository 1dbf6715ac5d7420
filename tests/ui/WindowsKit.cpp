/*
 * Hands the window tests a list of named callables, each of which brings one window up and passes
 * it to the caller's check, and supplies a check that controls lie inside their window. Building
 * the list opens nothing; the work happens when an entry is called. Dialogs opened from a board
 * share one wrapper, which first shows a fresh 6:6 board. A failed QVERIFY leaves just the
 * function or lambda it stands in, so the caller's loop goes on unless it looks at the result
 * itself.
 */
#include "WindowsKit.h"

#include "BoardKit.h"
#include "HelpKit.h"
#include "KeysKit.h"
#include "ModalKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "HelpWindows.h"
#include "StartWindow.h"
#include "TestKit.h"
#include "WinDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace quorrel::windowskit {

namespace {
void onModal(const std::function<void()>& open, Check check) {
    helpkit::inspect(open, [check](QDialog* w) { check(w); });
}

// Null when the board did not open and also when it was not exposed within Qt's default wait.
ui::BoardWindow* shownBoard(int highDouble) {
    ui::BoardWindow* board = boardkit::openBoard(highDouble);
    return board && QTest::qWaitForWindowExposed(board) ? board : nullptr;
}

} // namespace

// `check` is a plain function pointer, so every entry holds a copy that stays valid after this
// function returns. The list has 5 entries here, then What and How, 9 tips, About, Hints and Keys:
// 19 in all.
QList<std::pair<QString, Open>> everyWindow(Check check) {
    QList<std::pair<QString, Open>> all{
        {"start window",
         [check] {
             testkit::flow().showStartWindow();
             QVERIFY(QTest::qWaitForWindowExposed(testkit::flow().startWindow()));
             check(testkit::flow().startWindow());
         }},
        {"start window's What",
         [check] {
             testkit::flow().showStartWindow();
             onModal([] { testkit::flow().startWindow()->huhEntry()->trigger(); }, check);
         }},
        {"board 3:3", [check] { check(shownBoard(3)); }},
        {"board 9:9", [check] { check(shownBoard(9)); }},
        // Won by keys: a drag from the pile is a real one under X11, which waits for the
        // X server's pointer, and no event a test makes up ends it.
        {"win dialog",
         [check] {
             ui::BoardWindow* board = keyskit::openActive(3, 1);
             QVERIFY(board);
             QVERIFY(keyskit::keyAllButLast(board));
             QVERIFY(testkit::withModal([] { keyskit::key(Qt::Key_Return); },
                                        [check](QDialog* window) {
                                            // The check runs on the win dialog alone: another
                                            // dialog fails here. The quit button is clicked last,
                                            // because it ends the dialog the check still needs.
                                            auto* win = dynamic_cast<ui::WinDialog*>(window);
                                            QVERIFY(win);
                                            check(win);
                                            win->quitButton()->click();
                                        }));
         }},
    };
    // The returned entry outlives this call, so `open` and `check` are captured by value.
    const auto fromBoard = [check](std::function<void(ui::BoardWindow*)> open) -> Open {
        return [open, check] {
            ui::BoardWindow* board = shownBoard(6);
            QVERIFY(board);
            onModal([board, open] { open(board); }, check);
        };
    };
    all.append({"What", fromBoard([](ui::BoardWindow* b) { ui::openWhat(b, b->highDouble()); })});
    all.append({"How", fromBoard([](ui::BoardWindow* b) { ui::openHow(b, b->highDouble()); })});
    for (int tip = 1; tip <= 9; ++tip)
        all.append({QString("Tip %1").arg(tip), fromBoard([tip](ui::BoardWindow* b) {
                        ui::openTip(b, tip, b->highDouble());
                    })});
    all.append({"About", fromBoard([](ui::BoardWindow* b) { ui::openAbout(b); })});
    all.append({"Hints", fromBoard([](ui::BoardWindow* b) { ui::openHints(b); })});
    all.append({"Keys", fromBoard([](ui::BoardWindow* b) { ui::openKeys(b); })});
    return all;
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QListWidget*>(w) || qobject_cast<const QMenuBar*>(w);
}

void controlsInside(QWidget* window) {
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName() == "hiddenButton" || !isControl(w) ||
            w->window() != window)
            continue;
        // A control may sit in nested containers, so its corner is mapped to the window's
        // coordinates first. In a window 400 wide, a button 80 wide at x 330 reaches 409, past the
        // last column 399, and fails.
        const QRect inWindow(w->mapTo(window, QPoint()), w->size());
        QVERIFY2(
            window->rect().contains(inWindow),
            qPrintable(QString("%1 %2 of %3 at %4,%5 %6x%7 in %8 x %9")
                           .arg(w->metaObject()->className(), w->objectName(), window->objectName())
                           .arg(inWindow.x())
                           .arg(inWindow.y())
                           .arg(inWindow.width())
                           .arg(inWindow.height())
                           .arg(window->width())
                           .arg(window->height())));
    }
}

} // namespace quorrel::windowskit
