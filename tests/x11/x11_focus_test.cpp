// Where the keyboard goes as windows open and close, on a real X server under the window
// manager QUORREL_WINDOW_MANAGER names (openbox, mutter, kwin, xfwm4 with its compositor,
// fluxbox), with keys pressed on the server's own keyboard through XTest and clicks made
// with its pointer, so that the window manager hands the focus around as it does for a player.
// Every window takes the keyboard as it opens, and once it has closed the keyboard is
// where it was before: on the board's cursor or on the button the player had tabbed to,
// and the next key works there. The test starts its own Xvfb and window manager; without
// them it is skipped, or fails where QUORREL_X11_REQUIRED is set, as in CI.
// With QUORREL_FOCUS_ON=wayland the game runs on Qt's Wayland platform under weston (with
// kwin-wayland and mutter-wayland, under KWin's and mutter's compositors), which takes the
// X server's keyboard as a compositor takes a real one; with sway, under sway, which takes its keys
// from wtype. There a window cannot tell where it stands on the screen, so no click is aimed at it;
// a drag is, where the window reports the pointer (not under sway, which has none).
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"
#include "X11Kit.h"
#include "XTestDisplay.h"
#include "XTestHands.h"
#include "XTestKeys.h"

#include "BoardKit.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"

#include "BoardState.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cstdio>
#include <optional>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
// Keys by their place on the keyboard (X keycodes of the US layout the server starts with).
enum Key : unsigned {
    Escape = 9,
    Digit1 = 10,
    Tab = 23,
    T = 28,
    Return = 36,
    A = 38,
    H = 43,
    K = 45,
    Shift = 50,
    N = 57,
    Alt = 64,
    F1 = 67,
    Left = 113,
    Right = 114,
    Down = 116,
};

struct Stroke {
    unsigned key;
    std::vector<unsigned> held;
};
using Strokes = std::vector<Stroke>;

// Not keys: a click with the server's pointer on the board's Hints entry, and a pile
// domino dragged with it to where it belongs on the board.
enum Gesture : unsigned { Click = 0, Drag = 1 };
const Strokes ClickHints{{Click, {}}};
const Strokes DragADomino{{Drag, {}}};

// QUORREL_FOCUS_ON: "wayland" for weston, "kwin-wayland" and "mutter-wayland" for KWin's
// and mutter's compositors, "sway".
QByteArray compositor() {
    return qgetenv("QUORREL_FOCUS_ON");
}
bool onWayland() {
    return !compositor().isEmpty();
}

// The rows a compositor can walk: on Wayland a window cannot tell where it stands on the
// screen, so no click is aimed there; a drag is, by the window's report of the pointer,
// except under sway, which takes no pointer from the X server.
bool walked(const Strokes& open) {
    if (!onWayland()) return true;
    if (open.front().key == Click) return false;
    return open.front().key != Drag || compositor() != "sway";
}

x11::XTestKeys* keyboard = nullptr;
monkeykit::Hands* pointer = nullptr;

// What names a window in the table: its object name, or a message box's title.
QString nameOf(const QWidget* window) {
    if (!window) return {};
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

// Where the window's inside stands on a Wayland compositor's screen, which the window is
// not told: the server's pointer sweeps the screen until the window reports it under it.
// weston moves its pointer by the server's pointer's moves, so the sweep starts with both
// pushed into the top-left corner.
std::optional<QPoint> insideOnScreen(QWidget* window, _XDisplay* display) {
    struct Report : QObject {
        std::optional<QPointF> at;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseMove)
                at = static_cast<QMouseEvent*>(event)->position();
            return false;
        }
    } report;
    window->windowHandle()->installEventFilter(&report);
    const QSize screen = window->screen()->size();
    constexpr int Step = 40;
    XTestFakeMotionEvent(display, -1, screen.width() - 1, screen.height() - 1, CurrentTime);
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    for (int y = Step / 2; y < screen.height() && !report.at; y += Step)
        for (int x = Step / 2; x < screen.width() && !report.at; x += Step) {
            // Twice: the first move into a window only tells it the pointer came.
            XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
            XTestFakeMotionEvent(display, -1, x + 1, y, CurrentTime);
            XSync(display, False);
            QTest::qWait(4);
            if (!report.at) continue;
            // Once it is there, read where: mutter tells a window of the pointer once a frame,
            // so the report may be of a move before.
            report.at.reset();
            const QPoint here(x + 2, y + 1);
            XTestFakeMotionEvent(display, -1, here.x(), here.y(), CurrentTime);
            XSync(display, False);
            QTest::qWait(300);
            if (report.at) return here - report.at->toPoint();
        }
    return std::nullopt;
}

// Drags a domino of the pile to a joint of the solution with the server's pointer, one
// whose squares are not the board's cursor's, and waits for it to land.
void dragADomino() {
    BoardWindow* board = testkit::flow().board();
    const BoardState& m = boardkit::game();
    const QWidget* cursor = board->cursorTarget();
    for (const BarRef joint : boardkit::solution()) {
        const Int domino = m.BarDomino(joint);
        const auto cells = boardkit::cellsOf(m, joint);
        if (!m.InPile[domino] || board->square(cells[0]) == cursor ||
            board->square(cells[1]) == cursor)
            continue;
        PileLabel* label = board->pileLabel(domino);
        QWidget* bar = keyskit::barWidget(board, joint);
        if (onWayland()) {
            _XDisplay* display = x11::openXTestDisplay();
            QVERIFY(display);
            const std::optional<QPoint> inside = insideOnScreen(board, display);
            QVERIFY2(inside, "the board never saw the pointer");
            const QPoint from = *inside + label->mapTo(board, label->rect().center());
            const QPoint to = *inside + bar->mapTo(board, bar->rect().center());
            // At a player's pace: mutter tells a window of the pointer once a frame.
            XTestFakeMotionEvent(display, -1, from.x(), from.y(), CurrentTime);
            XTestFakeButtonEvent(display, 1, True, 150);
            constexpr int Steps = 8;
            for (int i = 1; i <= Steps; ++i) {
                const QPoint p = from + (to - from) * i / Steps;
                XTestFakeMotionEvent(display, -1, p.x(), p.y(), 40);
            }
            XTestFakeButtonEvent(display, 1, False, 150);
            XFlush(display);
            QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 5000);
            XCloseDisplay(display);
        } else {
            pointer->dragPile(label, bar, bar->rect().center());
            QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 5000);
        }
        return;
    }
    QFAIL("no domino left to drag");
}

void strike(const Strokes& strokes) {
    for (const Stroke& s : strokes) {
        if (s.key == Drag) {
            dragADomino();
        } else if (s.key == Click) {
            BoardWindow* board = testkit::flow().board();
            QMenuBar* bar = board->menuBar();
            pointer->click(
                bar, Qt::LeftButton,
                bar->actionGeometry(board->menuEntry(BoardWindow::Entry::Hints)).center());
        } else {
            // Held as long as a player's finger holds it: weston grants a menu's grab only
            // for the latest key event, and KWin's compositor gives the keyboard back to the
            // board after a menu closed by Esc only on the next key event, the Esc's release.
            constexpr int HoldMs = 120;
            keyboard->tap(s.key, s.held, HoldMs);
        }
        // One at a time, as a player's: a menu opens before the next key comes.
        QTest::qWait(150);
    }
}

// The window has the keyboard: it is the active one and a control of it has the focus.
bool hasTheKeys(const QWidget* window) {
    return QTest::qWaitFor(
        [window] {
            const QWidget* focus = QApplication::focusWidget();
            return QApplication::activeWindow() == window && focus && focus->window() == window;
        },
        8000);
}

QString focusText() {
    const QWidget* focus = QApplication::focusWidget();
    return QString("active %1, focus on %2 (%3)")
        .arg(nameOf(QApplication::activeWindow()), focus ? focus->objectName() : QString("nothing"),
             focus ? focus->metaObject()->className() : "");
}

// Opens modal windows with `open`: each of `windows` in turn must come and have the
// keyboard; Enter pages on from each but the last, which `close` closes. Returns once the
// last has gone.
bool throughModal(const Strokes& open, const QStringList& windows, const Strokes& close) {
    testkit::ModalScript script;
    int came = 0;
    for (qsizetype i = 0; i < windows.size(); ++i)
        script << [&, i](QDialog* modal) {
            came = int(i) + 1;
            const QString& window = windows[i];
            QCOMPARE(nameOf(modal), window);
            QVERIFY2(hasTheKeys(modal), qPrintable(window + " has not the keys: " + focusText()));
            strike(i + 1 < windows.size() ? Strokes{{Return, {}}} : close);
            QVERIFY2(QTest::qWaitFor([modal] { return !modal->isVisible(); }, 8000),
                     qPrintable(window + " did not close"));
        };
    script.run([&] {
        strike(open);
        (void)QTest::qWaitFor(
            [&] { return came == windows.size() && !QApplication::activeModalWidget(); }, 15000);
    });
    if (came < windows.size())
        QTest::qFail(qPrintable(windows.value(came) + " never came: " + focusText()), __FILE__,
                     __LINE__);
    return came == windows.size() && !QTest::currentTestFailed();
}

BoardWindow* boardWithTheKeys() {
    if (!testkit::flow().board()) {
        if (!testkit::flow().startWindow()) testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        if (!hasTheKeys(start)) return nullptr;
        strike({{Return, {}}});
    }
    BoardWindow* board = testkit::flow().board();
    return board && hasTheKeys(board) ? board : nullptr;
}
} // namespace

Q_DECLARE_METATYPE(Strokes)

class X11FocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY2(hasTheKeys(start), qPrintable(focusText()));
        QCOMPARE(QApplication::focusWidget(), start->sizeList());
    }

    // Each window the board opens, from its keys, its menu by keys, or a click, then
    // closed by keys; with the keyboard on the board's cursor or on New Puzzle before.
    void keysComeBackWhereTheyWere_data() {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<Strokes>("open");
        QTest::addColumn<QStringList>("windows"); // none: a menu only
        QTest::addColumn<Strokes>("close");
        const struct {
            const char* name;
            Strokes open;
            QStringList windows;
            Strokes close;
        } rows[] = {
            {"F1, What, Esc", {{F1, {}}}, {"WhatWindow"}, {{Escape, {}}}},
            {"Help menu, What, Esc", {{H, {Alt}}, {Return, {}}}, {"WhatWindow"}, {{Escape, {}}}},
            {"Help menu, How, Esc",
             {{H, {Alt}}, {Down, {}}, {Return, {}}},
             {"HowWindow"},
             {{Escape, {}}}},
            {"What, Enter to How, Esc", {{F1, {}}}, {"WhatWindow", "HowWindow"}, {{Escape, {}}}},
            {"Tips menu, Tip 1, Esc",
             {{H, {Alt}}, {T, {}}, {Digit1, {}}},
             {"TipWindow1"},
             {{Escape, {}}}},
            {"Hints by the menu bar, OK",
             {{H, {Alt}}, {Right, {}}, {Return, {}}},
             {"Hints"},
             {{Return, {}}}},
            {"Hints by the menu bar, Esc",
             {{H, {Alt}}, {Right, {}}, {Return, {}}},
             {"Hints"},
             {{Escape, {}}}},
            {"Hints clicked, Esc", ClickHints, {"Hints"}, {{Escape, {}}}},
            {"About, Enter", {{A, {Alt}}}, {"AboutWindow"}, {{Return, {}}}},
            {"Keys, Esc", {{K, {}}}, {"Keys"}, {{Escape, {}}}},
            {"Help menu, one Esc", {{H, {Alt}}}, {}, {{Escape, {}}}},
            {"Tips menu, two Esc", {{H, {Alt}}, {T, {}}}, {}, {{Escape, {}}, {Escape, {}}}},
            {"a pile domino dragged onto the board", DragADomino, {}, {}},
        };
        for (bool onButton : {false, true})
            for (const auto& row : rows)
                if (walked(row.open))
                    QTest::addRow("%s, from %s", row.name, onButton ? "New Puzzle" : "the cursor")
                        << onButton << row.open << row.windows << row.close;
    }
    void keysComeBackWhereTheyWere() {
        QFETCH(bool, onButton);
        QFETCH(Strokes, open);
        QFETCH(QStringList, windows);
        QFETCH(Strokes, close);
        BoardWindow* board = boardWithTheKeys();
        QVERIFY2(board, qPrintable(focusText()));
        if (onButton) {
            for (int i = 0; i < 4 && QApplication::focusWidget() != board->newPuzzleButton(); ++i)
                strike({{Tab, {}}});
            QCOMPARE(QApplication::focusWidget(), board->newPuzzleButton());
        } else {
            if (!board->cursorTarget()) strike({{Right, {}}});
            QVERIFY(board->cursorTarget());
        }
        QWidget* before = QApplication::focusWidget();
        QWidget* cursor = board->cursorTarget();

        if (windows.isEmpty()) {
            strike(open);
            strike(close);
        } else {
            QVERIFY(throughModal(open, windows, close));
        }
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return !QApplication::activeModalWidget() &&
                                QApplication::activeWindow() == board &&
                                QApplication::focusWidget() == before &&
                                board->cursorTarget() == cursor;
                     },
                     8000),
                 qPrintable("the keys did not come back: " + focusText()));
        // And they work there: the cursor moves, Tab goes on to Exit.
        if (onButton) {
            strike({{Tab, {}}});
            QTRY_COMPARE(QApplication::focusWidget(), board->exitButton());
            strike({{Tab, {Shift}}});
            QTRY_COMPARE(QApplication::focusWidget(), board->newPuzzleButton());
        } else {
            strike({{Right, {}}});
            QTRY_VERIFY(board->cursorTarget() && board->cursorTarget() != cursor);
            strike({{Left, {}}});
            QTRY_COMPARE(board->cursorTarget(), cursor);
        }
    }

    // The start window New Puzzle opens takes the keyboard; so do the reduced What over
    // it, and the board it opens, and the keys come back to the list.
    void startWindowTakesTheKeys() {
        BoardWindow* board = boardWithTheKeys();
        QVERIFY2(board, qPrintable(focusText()));
        strike({{N, {Alt}}});
        QTRY_VERIFY(testkit::flow().startWindow());
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY2(hasTheKeys(start), qPrintable(focusText()));
        QCOMPARE(QApplication::focusWidget(), start->sizeList());
        QVERIFY(throughModal({{F1, {}}}, {"WhatWindow"}, {{Escape, {}}}));
        QVERIFY2(hasTheKeys(start), qPrintable(focusText()));
        QCOMPARE(QApplication::focusWidget(), start->sizeList());
        strike({{Return, {}}});
        QTRY_VERIFY(testkit::flow().board());
        QVERIFY2(hasTheKeys(testkit::flow().board()), qPrintable(focusText()));
        QCOMPARE(QApplication::focusWidget(), testkit::flow().board()->hiddenButton());
    }

    // The win dialog takes the keyboard, and the board that Same Size opens after it.
    void winDialogAndTheNextBoardTakeTheKeys() {
        BoardWindow* board = boardWithTheKeys();
        QVERIFY2(board, qPrintable(focusText()));
        strike({{Right, {}}});
        QVERIFY(keyskit::keyAllButLast(board));
        QVERIFY(throughModal({{Return, {}}}, {"WinDialog"}, {{Return, {}}}));
        QTRY_VERIFY(testkit::flow().board() && testkit::flow().board() != board);
        QVERIFY2(hasTheKeys(testkit::flow().board()), qPrintable(focusText()));
    }
};

int main(int argc, char** argv) {
    const x11kit::WindowManager manager = x11kit::windowManagerFromEnvironment();
    x11kit::Session session;
    const QByteArray on = compositor();
    const QString why = on == "kwin-wayland"     ? session.startKWinWayland({1600, 1000})
                        : on == "sway"           ? session.startSway({1600, 1000})
                        : on == "mutter-wayland" ? session.startMutterWayland({1600, 1000})
                        : onWayland()            ? session.startWeston({1600, 1000})
                                                 : session.start({1600, 1000}, manager);
    if (!why.isEmpty()) return x11kit::skip(why);
    if (onWayland()) {
        if (const QString why = x11kit::useQtWaylandPlatform(); !why.isEmpty())
            return x11kit::skip(why);
    }
    QApplication app(argc, argv);
    if (!onWayland() && !x11kit::Session::waitForWindowManager()) {
        std::printf("FAIL: %s framed no window\n", qPrintable(x11kit::nameOf(manager)));
        return 1;
    }
    const std::unique_ptr<x11::XTestKeys> keys =
        on == "sway" ? x11::wtypeKeys() : x11::XTestKeys::open();
    const std::unique_ptr<monkeykit::Hands> hands = x11::xtestHands();
    if (!keys || !hands) return x11kit::skip("the X server has no XTest");
    keyboard = keys.get();
    pointer = hands.get();
    X11FocusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_focus_test.moc"
