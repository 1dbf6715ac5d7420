// The ways out of a board: winning and each choice of the win dialog, New Puzzle, Exit and
// its keys, the window manager's close request, and the keys that must do nothing.
#include "BoardKit.h"
#include "ModalKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "Game.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using quorrel::testkit::withModal;
using quorrel::testkit::settle;

namespace {
// Passed through the int column "choice", as the data rows cast it. Quit has no case of its own in
// winningOpensTheWinDialog: the default branches there handle it.
enum Choice { Same, Change, Quit };
// Passed through the int column "way"; CloseRequest is what the default branch of
// exitEndsTheProgram handles.
enum Way { ExitButton, Escape, AltX, CloseRequest };
} // namespace

// Each test opens a board with openBoard() and then reads the outcome from testkit::flow(), which
// tells which windows exist and whether the program was asked to end. The boards are held in
// QPointers because leaving one deletes it: the pointer turns null by itself, so a test can check
// the deletion without touching a dead window.
class BoardFlowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, failed ones too, so no row
    // starts with the windows of the one before.
    void cleanup() { reset(); }

    // Plays a whole game through real drops; the last one opens the win dialog over the
    // finished board, and whatever the player chooses there unloads the board.
    void winningOpensTheWinDialog_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("choice");
        QTest::newRow("3:3, Same Size") << 3 << int(Same);
        QTest::newRow("3:3, Change Size") << 3 << int(Change);
        QTest::newRow("3:3, Quit") << 3 << int(Quit);
        QTest::newRow("9:9, Same Size") << 9 << int(Same);
    }
    void winningOpensTheWinDialog() {
        QFETCH(int, n);
        QFETCH(int, choice);
        // Always the first choice: a puzzle known in advance.
        QPointer<BoardWindow> board = openBoard(n, [] { return 0.0; });
        const BoardState& m = game();
        // Taken now because this board is gone by the time its successor is measured against it.
        const QSize outer = board->frameGeometry().size();

        // An empty result means that the play got stuck; the check below must come before any use
        // of *last.
        const std::optional<BarRef> last = playkit::playAllButLast(board);
        QVERIFY(last);
        // A double-three set has 10 dominoes, so on the 3:3 rows nine are laid by now; on 9:9 it
        // is 54 of 55.
        QCOMPARE(m.DominoesLeft, Int(1));

        // Read while the bar is still open, for the callback to find the domino's pile label after
        // the drop.
        const Int lastDomino = m.BarDomino(*last);
        bool sawDialog = false;
        bool boardFinished = false;
        // The callback runs while the dialog is up. It only records what it sees in flags: a
        // failing QVERIFY in there would return from the lambda alone, before a button is clicked,
        // and leave the dialog waiting.
        const bool won = playkit::playLast(board, *last, [&](WinDialog* dialog) {
            sawDialog = dialog == testkit::flow().winDialog() && board && board->isVisible();
            if (sawDialog) {
                // The whole last placement is on show behind the dialog.
                const Int cell = cellsOf(m, *last)[0];
                // One half of the domino is enough to tell the face. A vertical bar is crossed by
                // a domino lying across, a horizontal one by a domino lying down, hence the two
                // kinds of face.
                const int pips = m.CellValue(cell);
                boardFinished = !board->pileLabel(lastDomino)->isVisible() &&
                                bar(board, *last)->color() == Blue &&
                                showsFace(board->square(cell), last->family == Family::Vertical
                                                                    ? acrossFace(pips)
                                                                    : downFace(pips));
            }
            // Picked through the dialog that was handed in, so the click still happens when
            // sawDialog is false and the drop can finish.
            QPushButton* button = choice == Same     ? dialog->sameSizeButton()
                                  : choice == Change ? dialog->changeSizeButton()
                                                     : dialog->quitButton();
            QTest::mouseClick(button, Qt::LeftButton);
            // Deferred deletes run here as they may in any nested loop: the unloaded board
            // must still outlive the drop that is waiting for this dialog.
            settle();
        });

        QVERIFY(won);
        QVERIFY(sawDialog);
        QVERIFY(boardFinished);
        QVERIFY(!testkit::flow().winDialog());
        // Before settle() the board may be either deleted or merely hidden; after it, only deleted
        // will do.
        QVERIFY(!board || !board->isVisible());
        settle();
        QVERIFY(board.isNull());
        // The old board is gone, so everything here is asked of the flow anew and not of m.
        switch (choice) {
        case Same:
            QVERIFY(testkit::flow().board());
            QVERIFY(testkit::flow().board()->isVisible());
            QCOMPARE(testkit::flow().board()->frameGeometry().size(), outer);
            QCOMPARE(int(testkit::flow().board()->highDouble()), n);
            // None laid yet: the board that follows holds a new game and not the finished one.
            QCOMPARE(testkit::flow().board()->game().state().DominoesLeft,
                     testkit::flow().board()->game().state().NumDominoes);
            QVERIFY(!testkit::flow().startWindow());
            QVERIFY(!testkit::flow().endRequested());
            break;
        case Change:
            QVERIFY(!testkit::flow().board());
            QVERIFY(testkit::flow().startWindow() && testkit::flow().startWindow()->isVisible());
            QVERIFY(!testkit::flow().endRequested());
            break;
        default:
            QVERIFY(!testkit::flow().board());
            QVERIFY(!testkit::flow().startWindow());
            // Nothing may stay on screen, neither the dialog nor a window the checks above do not
            // name.
            QCOMPARE(testkit::visibleTopLevels(), 0);
            QVERIFY(testkit::flow().endRequested());
            break;
        }
    }

    void newPuzzleGoesBackToTheStartWindow() {
        QPointer<BoardWindow> board = openBoard(7);
        QTest::mouseClick(board->newPuzzleButton(), Qt::LeftButton);
        // The start window has to be there at once, while the old board's deletion may still be
        // pending until settle().
        QVERIFY(testkit::flow().startWindow() && testkit::flow().startWindow()->isVisible());
        QVERIFY(!testkit::flow().board());
        settle();
        QVERIFY(board.isNull());
        QVERIFY(!testkit::flow().endRequested());
    }

    void exitEndsTheProgram_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Exit button") << int(ExitButton);
        QTest::newRow("Esc") << int(Escape);
        QTest::newRow("Alt+X") << int(AltX);
        QTest::newRow("window manager close") << int(CloseRequest);
    }
    void exitEndsTheProgram() {
        QFETCH(int, way);
        QPointer<BoardWindow> board = openBoard(4);
        // Keyboard shortcuts such as Alt+X reach only the active window, so wait for the
        // activation before sending keys.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        // In the middle of a game, with rings on the board.
        QTest::mouseClick(board->pileLabel(3), Qt::RightButton);
        switch (way) {
        case ExitButton:
            QTest::mouseClick(board->exitButton(), Qt::LeftButton);
            break;
        case Escape:
            QTest::keyClick(board, Qt::Key_Escape);
            break;
        case AltX:
            QTest::keyClick(board, Qt::Key_X, Qt::AltModifier);
            break;
        default:
            // close() returns false when the window turns the close event down. The board goes by
            // way of the flow instead, which the checks after the switch confirm.
            QVERIFY(!board->close());
            break;
        }
        // An access key presses its button with a short animation.
        QTRY_VERIFY(testkit::flow().endRequested());
        QVERIFY(!testkit::flow().board());
        QVERIFY(!board || !board->isVisible());
        settle();
        QVERIFY(board.isNull());
    }

    // The hidden default button holds the focus: Enter and the space bar do nothing until
    // the player tabs to a visible button.
    void enterOnAFreshBoardDoesNothing() {
        QPointer<BoardWindow> board = openBoard(3);
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QCOMPARE(QApplication::focusWidget(), board->hiddenButton());
        // The focus widget is looked up for every key, so a key that moved the focus would send
        // the next one to where a player's would go.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(QApplication::focusWidget(), key);
        settle();
        QVERIFY(board && board->isVisible());
        QCOMPARE(testkit::flow().board(), board.data());
        QVERIFY(!testkit::flow().startWindow());
        QVERIFY(!testkit::flow().endRequested());
        QVERIFY(!QApplication::activeModalWidget());

        // The counterpart: one Tab away the same Return key does press a button, so the silence
        // above comes from where the focus was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->newPuzzleButton());
        QTest::keyClick(board->newPuzzleButton(), Qt::Key_Return);
        QVERIFY(testkit::flow().startWindow());
        QVERIFY(!testkit::flow().board());
    }

    void hintsShowsItsMessage() {
        QPointer<BoardWindow> board = openBoard(3);
        QString text, title;
        // Starts as a value other than the expected NoIcon, so the comparison below cannot pass
        // unless the handler has run.
        QMessageBox::Icon icon = QMessageBox::Warning;
        int buttons = 0;
        bool boardBlocked = false;
        const bool came = withModal([&] { board->menuEntry(BoardWindow::Entry::Hints)->trigger(); },
                                    [&](QDialog* modal) {
                                        // The box is dismissed at the end of this handler, so
                                        // whatever is compared later is copied out first.
                                        auto* box = qobject_cast<QMessageBox*>(modal);
                                        QVERIFY(box);
                                        text = box->text();
                                        title = box->windowTitle();
                                        icon = box->icon();
                                        buttons = int(box->buttons().size());
                                        // A modal box whose parent is the board keeps input from
                                        // the board until it is answered.
                                        boardBlocked =
                                            box->parentWidget() == board && box->isModal();
                                        box->button(QMessageBox::Ok)->click();
                                    });
        QVERIFY(came);
        QCOMPARE(text, QString("Maybe in version 3..."));
        QCOMPARE(title, QString("Hints"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, 1);
        QVERIFY(boardBlocked);
        settle();
        QVERIFY(board && board->isVisible());
        QVERIFY(!testkit::flow().endRequested());
    }
};

// Supplies main() with a QApplication. The moc file included below is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(BoardFlowTest)
#include "board_flow_test.moc"
