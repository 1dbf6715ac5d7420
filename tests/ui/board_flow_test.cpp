// The ways out of a board: winning and each choice of the win dialog, New Puzzle, Exit and
// its keys, the window manager's close request, and the keys that must do nothing.
#include "BoardKit.h"
#include "ModalKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using quorrel::testkit::withModal;
using quorrel::testkit::settle;

namespace {
enum Choice { Same, Change, Quit };
enum Way { ExitButton, Escape, AltX, CloseRequest };
} // namespace

class BoardFlowTest : public QObject {
    Q_OBJECT

private slots:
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
        QPointer<FrmDomMain> board = openBoard(n, [] { return 0.0; });
        const ModQuorrel& m = game();
        const QSize outer = board->frameGeometry().size();

        const std::optional<BarRef> last = playkit::playAllButLast(board);
        QVERIFY(last);
        QCOMPARE(m.DominoesLeft, Int(1));

        const Int lastDomino = m.BarDomino(*last);
        bool sawDialog = false;
        bool boardFinished = false;
        const bool won = playkit::playLast(board, *last, [&](FrmWinDom* dialog) {
            sawDialog = dialog == Forms::win() && board && board->isVisible();
            if (sawDialog) {
                // The whole last placement is on show behind the dialog.
                const Int cell = cellsOf(m, *last)[0];
                const int pips = m.CellValue(cell);
                boardFinished = !board->pileLabel(lastDomino)->isVisible() &&
                                bar(board, *last)->color() == Blue &&
                                showsFace(board->square(cell), last->family == Family::Vertical
                                                                    ? acrossFace(pips)
                                                                    : downFace(pips));
            }
            QPushButton* button = choice == Same     ? dialog->CmdSame
                                  : choice == Change ? dialog->CmdMenu
                                                     : dialog->CmdQuit;
            QTest::mouseClick(button, Qt::LeftButton);
            // Deferred deletes run here as they may in any nested loop: the unloaded board
            // must still outlive the drop that is waiting for this dialog.
            settle();
        });

        QVERIFY(won);
        QVERIFY(sawDialog);
        QVERIFY(boardFinished);
        QVERIFY(!Forms::win());
        QVERIFY(!board || !board->isVisible());
        settle();
        QVERIFY(board.isNull());
        switch (choice) {
        case Same:
            QVERIFY(Forms::board());
            QVERIFY(Forms::board()->isVisible());
            QCOMPARE(Forms::board()->frameGeometry().size(), outer);
            QCOMPARE(int(Forms::board()->highDouble()), n);
            QCOMPARE(Forms::board()->game().DominoesLeft, Forms::board()->game().NumDominoes);
            QVERIFY(!Forms::menu());
            QVERIFY(!Forms::endRequested());
            break;
        case Change:
            QVERIFY(!Forms::board());
            QVERIFY(Forms::menu() && Forms::menu()->isVisible());
            QVERIFY(!Forms::endRequested());
            break;
        default:
            QVERIFY(!Forms::board());
            QVERIFY(!Forms::menu());
            QCOMPARE(testkit::visibleTopLevels(), 0);
            QVERIFY(Forms::endRequested());
            break;
        }
    }

    void newPuzzleGoesBackToTheStartWindow() {
        QPointer<FrmDomMain> board = openBoard(7);
        QTest::mouseClick(board->CmdNew, Qt::LeftButton);
        QVERIFY(Forms::menu() && Forms::menu()->isVisible());
        QVERIFY(!Forms::board());
        settle();
        QVERIFY(board.isNull());
        QVERIFY(!Forms::endRequested());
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
        QPointer<FrmDomMain> board = openBoard(4);
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        // In the middle of a game, with rings on the board.
        QTest::mouseClick(board->pileLabel(3), Qt::RightButton);
        switch (way) {
        case ExitButton:
            QTest::mouseClick(board->CmdExit, Qt::LeftButton);
            break;
        case Escape:
            QTest::keyClick(board, Qt::Key_Escape);
            break;
        case AltX:
            QTest::keyClick(board, Qt::Key_X, Qt::AltModifier);
            break;
        default:
            QVERIFY(!board->close());
            break;
        }
        // An access key presses its button with a short animation.
        QTRY_VERIFY(Forms::endRequested());
        QVERIFY(!Forms::board());
        QVERIFY(!board || !board->isVisible());
        settle();
        QVERIFY(board.isNull());
    }

    // The hidden default button holds the focus: Enter and the space bar do nothing until
    // the player tabs to a visible button.
    void enterOnAFreshBoardDoesNothing() {
        QPointer<FrmDomMain> board = openBoard(3);
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QCOMPARE(QApplication::focusWidget(), board->CmdHidden);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(QApplication::focusWidget(), key);
        settle();
        QVERIFY(board && board->isVisible());
        QCOMPARE(Forms::board(), board.data());
        QVERIFY(!Forms::menu());
        QVERIFY(!Forms::endRequested());
        QVERIFY(!QApplication::activeModalWidget());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->CmdNew);
        QTest::keyClick(board->CmdNew, Qt::Key_Return);
        QVERIFY(Forms::menu());
        QVERIFY(!Forms::board());
    }

    void hintsShowsItsMessage() {
        QPointer<FrmDomMain> board = openBoard(3);
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::Warning;
        int buttons = 0;
        bool boardBlocked = false;
        const bool came = withModal([&] { board->menuEntry(FrmDomMain::Entry::Hints)->trigger(); }, [&](QDialog* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = int(box->buttons().size());
            boardBlocked = box->parentWidget() == board && box->isModal();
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
        QVERIFY(!Forms::endRequested());
    }
};

QTEST_MAIN(BoardFlowTest)
#include "board_flow_test.moc"
