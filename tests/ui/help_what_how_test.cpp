// The What window, its reduced form from the start window, and the How window.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "HelpWindows.h"
#include "StartWindow.h"
#include "TestKit.h"
#include "WinDialog.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::helpkit;
using quorrel::testkit::ModalScript;

namespace {
// Opens the What window, its reduced form or the How window by a form name and checks frame,
// controls, fonts and wording. The function returned here does the opening only when inspect()
// calls it, so the owner it holds by pointer must still be alive then. The data-driven tests use
// it with a plain owner, while the last two go through the real start window, board and win dialog
// to see which form each of them opens. Any form name other than "What" and "Reduced" opens How.
std::function<void()> opener(QWidget* owner, const QString& form) {
    return [owner, form] {
        if (form == "What")
            ui::openWhat(owner, 6);
        else if (form == "Reduced")
            ui::openReducedWhat(owner);
        else
            ui::openHow(owner, 6);
    };
}

// A single line break stays inside its paragraph, and a text without a blank line comes back as
// one part.
QStringList paragraphs(const QString& text) {
    return text.split("\n\n");
}
} // namespace

class HelpWhatHowTest : public QObject {
    Q_OBJECT

private slots:
    void window_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QStringList>("tabCycle");
        QTest::newRow("What") << "What"
                              << "WhatWindow"
                              << "What's going on" << QSize(533, 326)
                              << QStringList{"howButton", "closeButton", "howButton"};
        // Both What forms share the object name, caption and size. They differ in the focus cycle:
        // with the How button hidden, one Tab from Close leads back to Close.
        QTest::newRow("reduced What")
            << "Reduced"
            << "WhatWindow"
            << "What's going on" << QSize(533, 326) << QStringList{"closeButton", "closeButton"};
        QTest::newRow("How") << "How"
                             << "HowWindow"
                             << "How to use the program" << QSize(535, 481)
                             << QStringList{"tipsButton", "closeButton", "whatButton",
                                            "tipsButton"};
    }
    void window() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, outer);
        QFETCH(QStringList, tabCycle);
        OwnerWindow owner;
        inspect(opener(&owner, form), [&](QDialog* w) {
            QCOMPARE(w->objectName(), name);
            QCOMPARE(w->windowTitle(), caption);
            const Qt::WindowFlags flags = w->windowFlags();
            QVERIFY(flags & Qt::WindowTitleHint);
            // The mask is zero only if the close, minimize and maximize hints are all absent, so
            // the title bar offers no buttons and the window is left through its own controls or
            // keys.
            QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            // The expected size is that of the whole window with its frame, not of the client
            // area.
            QCOMPARE(w->frameGeometry(), centredOnScreen(w, outer));
            // The first name in the cycle is also the button that Enter presses, so one list
            // checks both.
            QPushButton* first = button(w, tabCycle.front());
            QVERIFY(first->isDefault());
            QCOMPARE(focusCycle(w, int(tabCycle.size()) - 1), tabCycle);
        });
    }

    // Twips at 15 a pixel; every control fully inside the client area, body text not cut off.
    void controls_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("What whatBody_") << "What"
                                        << "bodyLabel" << QRect(8, 48, 513, 145);
        QTest::newRow("What closingLineLabel") << "What"
                                               << "closingLineLabel" << QRect(8, 216, 513, 41);
        QTest::newRow("What howButton") << "What"
                                        << "howButton" << QRect(232, 267, 81, 33);
        QTest::newRow("What closeButton_") << "What"
                                           << "closeButton" << QRect(424, 267, 81, 33);
        QTest::newRow("reduced whatBody_") << "Reduced"
                                           << "bodyLabel" << QRect(8, 48, 513, 145);
        // Without the How button, Close moves to the middle: (533 - 81) / 2 = 226, against x = 424
        // in the full form.
        QTest::newRow("reduced closeButton centred") << "Reduced"
                                                     << "closeButton" << QRect(226, 267, 81, 33);
        QTest::newRow("How bodyLabel") << "How"
                                       << "bodyLabel" << QRect(16, 40, 505, 369);
        QTest::newRow("How whatButton_") << "How"
                                         << "whatButton" << QRect(24, 424, 97, 33);
        // The middle button of three is centred as well: (535 - 81) / 2 = 227.
        QTest::newRow("How tipsButton") << "How"
                                        << "tipsButton" << QRect(227, 424, 81, 33);
        QTest::newRow("How closeButton_") << "How"
                                          << "closeButton" << QRect(440, 424, 81, 33);
    }
    void controls() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        OwnerWindow owner;
        inspect(opener(&owner, form), [&](QDialog* w) {
            auto* widget = w->findChild<QWidget*>(control);
            // The pointer is tested first, so a wrong control name fails here before anything is
            // read through it.
            QVERIFY(widget && widget->isVisible());
            QCOMPARE(widget->geometry(), geometry);
            QVERIFY(w->rect().contains(widget->geometry()));
            // The rows mix buttons and labels. The casts pick the checks that fit, and the one
            // that does not match gives null and is skipped.
            if (auto* b = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(b->font().family(), QString("Arial"));
                QCOMPARE(b->font().pointSizeF(), 9.75);
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                QVERIFY(label->wordWrap());
                // The label paints no background of its own, so the window's shows through behind
                // the text.
                QVERIFY(!label->autoFillBackground());
                QCOMPARE(label->font().family(), QString("Times New Roman"));
                QCOMPARE(label->font().pointSizeF(), 9.75);
                QVERIFY(label->alignment() & Qt::AlignTop);
                // The wrapped text must need no more height than the label has; for the What body
                // that is 145 pixels at a width of 513.
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), "text cut off");
            }
        });
    }

    void heading_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("What") << "What" << QPoint(158, 24);
        QTest::newRow("How") << "How" << QPoint(164, 16);
    }
    void heading() {
        QFETCH(QString, form);
        QFETCH(QPoint, at);
        OwnerWindow owner;
        inspect(opener(&owner, form), [&](QDialog* w) {
            auto* heading = w->findChild<QLabel*>("headingLabel");
            QVERIFY(heading);
            QCOMPARE(heading->text(), QString("Welcome to Quorrel"));
            QCOMPARE(heading->pos(), at);
            // The label is exactly as large as its text needs, so its position alone decides where
            // the heading stands.
            QCOMPARE(heading->size(), heading->sizeHint());
            QCOMPARE(heading->font().family(), QString("Times New Roman"));
            QCOMPARE(heading->font().pointSizeF(), 12.0);
            QVERIFY(heading->font().bold());
            QVERIFY(!heading->autoFillBackground());
        });
    }

    void texts() {
        OwnerWindow owner;
        inspect(opener(&owner, "What"), [](QDialog* w) {
            const QString what = w->findChild<QLabel*>("bodyLabel")->text();
            QCOMPARE(paragraphs(what).size(), 3);
            QVERIFY(what.contains("LOGIC"));
            QVERIFY(!what.endsWith('\n'));
            const QString closing = w->findChild<QLabel*>("closingLineLabel")->text();
            // The closing line starts with exactly two spaces: two must be there and a third must
            // not.
            QVERIFY(closing.startsWith("  ") && !closing.startsWith("   "));
            QVERIFY(!closing.contains('\n'));
        });
        inspect(opener(&owner, "How"), [](QDialog* w) {
            const QString how = w->findChild<QLabel*>("bodyLabel")->text();
            const QStringList parts = paragraphs(how);
            // This count also guards the indexing below, since a failed QCOMPARE returns from the
            // lambda before parts[2] is read.
            QCOMPARE(parts.size(), 7);
            QVERIFY(parts[0].contains("(or right-click?)"));
            QVERIFY(parts[2].contains("3:4"));
            // A run of three line breaks would still split into the right number of parts, with
            // one of them starting with a break, so it is ruled out separately.
            QVERIFY(!how.endsWith('\n') && !how.contains("\n\n\n"));
        });
    }

    void cleanup() { boardkit::reset(); }

    // The start window's "Huh ... ?" opens the reduced form, which hides its way to the
    // How window; the board's menu later opens the full form again.
    void reducedFormIsNotKept() {
        // The reduced form is opened from the real start window here, so the test also covers the
        // menu entry and the parent it passes on.
        testkit::flow().showStartWindow();
        ui::StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start);
        inspect([start] { start->huhEntry()->trigger(); },
                [start](QDialog* w) {
                    QCOMPARE(w->parentWidget(), start);
                    QPushButton* how = button(w, "howButton");
                    // Hidden and disabled are checked apart, because a button that is merely
                    // hidden could still be enabled.
                    QVERIFY(!how->isVisible());
                    QVERIFY(!how->isEnabled());
                    QVERIFY(!w->findChild<QLabel*>("closingLineLabel")->isVisible());
                    QVERIFY(button(w, "closeButton")->isDefault());
                    // Close must hold the focus from the start, since the How button that comes
                    // first in the full form is hidden.
                    QCOMPARE(QApplication::focusWidget(), button(w, "closeButton"));
                    // A hidden button takes no clicks either.
                    QTest::mouseClick(how, Qt::LeftButton);
                    QVERIFY(w->isVisible());
                });
        // Closing the help must leave the very same start window in place, still visible, and not
        // a newly built one.
        QCOMPARE(testkit::flow().startWindow(), start);
        QVERIFY(start->isVisible());

        ui::BoardWindow* board = boardkit::openBoard(3);
        // The full form is opened after the reduced one in the same run, so anything the reduced
        // form had left hidden or moved would show up here.
        inspect([board] { board->menuEntry(ui::BoardWindow::Entry::What)->trigger(); },
                [](QDialog* w) {
                    QVERIFY(button(w, "howButton")->isVisible());
                    QVERIFY(w->findChild<QLabel*>("closingLineLabel")->isVisible());
                    // 424 is the full form's place for Close; 226 would mean that the centred
                    // layout had been kept.
                    QCOMPARE(button(w, "closeButton")->x(), 424);
                });
    }

    // F1 opens what the window's own menu opens: the reduced What window over the start
    // window, the full one over the board; and the full one over the win dialog.
    void f1OpensWhat() {
        testkit::flow().showStartWindow();
        ui::StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start);
        start->activateWindow();
        // Qt matches shortcuts that belong to a window only while that window is active, so the
        // key is sent once activation has really happened.
        QVERIFY(QTest::qWaitForWindowActive(start));
        // Set inside the lambda, so the check after inspect() proves that the window came up and
        // the lambda ran.
        bool opened = false;
        // The key goes to the size list and not to the window itself, so F1 has to work from a
        // child widget too.
        inspect([start] { QTest::keyClick(start->sizeList(), Qt::Key_F1); },
                [&](QDialog* w) {
                    opened = true;
                    QCOMPARE(w->parentWidget(), start);
                    QCOMPARE(w->objectName(), QString("WhatWindow"));
                    QVERIFY(!button(w, "howButton")->isVisible());
                });
        QVERIFY(opened);

        ui::BoardWindow* board = boardkit::openBoard(3);
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        // The state is noted before the key press and compared after the help has closed, because
        // asking for help must not alter the puzzle.
        const QByteArray before = puzzleState(board);
        opened = false;
        inspect([board] { QTest::keyClick(board, Qt::Key_F1); },
                [&](QDialog* w) {
                    opened = true;
                    QCOMPARE(w->parentWidget(), board);
                    QCOMPARE(w->objectName(), QString("WhatWindow"));
                    QVERIFY(button(w, "howButton")->isVisible());
                });
        QVERIFY(opened);
        QCOMPARE(puzzleState(board), before);

        // The win dialog: the full What window over it, then back to the dialog.
        bool sawWhat = false;
        // These flags are filled inside the two steps and tested once the script has ended.
        bool dialogBack = false;
        ModalScript script;
        // The second step has to run while this key press is still being handled. Only when it has
        // closed the What window can the next line find the win dialog visible and once more the
        // active modal window.
        script << [&](QDialog* win) {
            QCOMPARE(win->objectName(), QString("WinDialog"));
            QTest::keyClick(win, Qt::Key_F1);
            dialogBack = win->isVisible() && QApplication::activeModalWidget() == win;
            // The dialog has to be closed here, or the call that showed it would not come to its
            // end.
            win->reject();
        };
        script << [&](QDialog* what) {
            // The result goes into a flag because a failing QVERIFY would return before reject()
            // and leave the What window open over the dialog.
            sawWhat = what->objectName() == "WhatWindow" &&
                      what->parentWidget() == testkit::flow().winDialog() &&
                      button(what, "howButton")->isVisible();
            what->reject();
        };
        // Two steps must have run: one for the win dialog and one for the What window above it.
        QCOMPARE(script.run([board] { testkit::flow().showWinDialog(board); }), 2);
        QVERIFY(sawWhat);
        QVERIFY(dialogBack);
    }
};

QTEST_MAIN(HelpWhatHowTest)
#include "help_what_how_test.moc"
