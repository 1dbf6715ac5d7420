// Undo and redo on the board: each kind of move taken back and made again, from whichever
// control holds the focus, what a screen reader hears of it, and a history that ends with
// its board.
#include "BoardKit.h"
#include "KeysKit.h"
#include "MirrorKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "Game.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using quorrel::keyskit::key;

namespace {
void undo() {
    key(Qt::Key_Z, Qt::ControlModifier);
}
void redo(bool byY) {
    if (byY)
        key(Qt::Key_Y, Qt::ControlModifier);
    else
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// The move a row of the table makes on `ref`, by the mouse.
enum class Kind { WallMarked, WallRemoved, Placed, TakenBack };

void prepare(BoardWindow* board, Kind kind, BarRef ref) {
    const BoardState& m = game();
    if (kind == Kind::WallRemoved) QTest::mouseClick(bar(board, ref), Qt::LeftButton);
    if (kind == Kind::TakenBack)
        QVERIFY(dropDomino(board, m.BarDomino(ref), bar(board, ref), {2, 2}));
}

void play(BoardWindow* board, Kind kind, BarRef ref) {
    if (kind == Kind::Placed)
        QVERIFY(dropDomino(board, game().BarDomino(ref), bar(board, ref), {2, 2}));
    else
        QTest::mouseClick(bar(board, ref), Qt::LeftButton);
}
} // namespace

class BoardUndoTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // Each kind of move, taken back and made again: the whole state comes back, the board
    // shows it, and a screen reader hears each step once, with what and where.
    void undoAndRedoEachMove_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("byY");
        QTest::addColumn<QString>("undone");
        QTest::addColumn<QString>("redone");
        const QString bar = "bar between row 1 column 1 and row 1 column 2";
        const QString squares = "row 1 columns 1 and 2";
        QTest::newRow("wall marked") << int(Kind::WallMarked) << false << false
                                     << "undone: wall at " + bar << "redone: wall at " + bar;
        QTest::newRow("wall removed")
            << int(Kind::WallRemoved) << false << true << "undone: wall removed at " + bar
            << "redone: wall removed at " + bar;
        QTest::newRow("placed") << int(Kind::Placed) << false << false
                                << "undone: placed %1 at " + squares + ", 10 dominoes left"
                                << "redone: placed %1 at " + squares + ", 9 dominoes left";
        QTest::newRow("placed down")
            << int(Kind::Placed) << true << true
            << "undone: placed %1 at rows 1 and 2 column 1, 10 dominoes left"
            << "redone: placed %1 at rows 1 and 2 column 1, 9 dominoes left";
        QTest::newRow("taken back") << int(Kind::TakenBack) << false << true
                                    << "undone: taken back %1 at " + squares + ", 9 dominoes left"
                                    << "redone: taken back %1 at " + squares + ", 10 dominoes left";
    }
    void undoAndRedoEachMove() {
        QFETCH(int, kind);
        QFETCH(bool, down);
        QFETCH(bool, byY);
        QFETCH(QString, undone);
        QFETCH(QString, redone);
        BoardWindow* board = keyskit::openActive(3, 1);
        QVERIFY(board);
        const BoardState& m = game();
        const BarRef ref = down ? BarRef{Family::Horizontal, m.HBarIndex(1, 1)}
                                : BarRef{Family::Vertical, m.VBarIndex(1, 1)};
        const QString domino =
            QString("%1:%2").arg(m.PipsOf[m.BarDomino(ref)][0]).arg(m.PipsOf[m.BarDomino(ref)][1]);
        prepare(board, Kind(kind), ref);
        const BoardState before = m;
        play(board, Kind(kind), ref);
        const BoardState after = m;
        QVERIFY(!SameBytes(before, after));

        for (int round = 0; round < 2; ++round) {
            const int said = sayings(board);
            undo();
            QVERIFY(SameBytes(m, before));
            QCOMPARE(mirrorkit::boardFault(board, 0), QString());
            QCOMPARE(sayings(board), said + 1);
            QCOMPARE(news(board), undone.arg(domino));

            redo(byY);
            QVERIFY(SameBytes(m, after));
            QCOMPARE(mirrorkit::boardFault(board, 0), QString());
            QCOMPARE(sayings(board), said + 2);
            QCOMPARE(news(board), redone.arg(domino));
        }
    }

    // The keys reach the board whichever of its controls holds the focus, the keyboard's
    // cursor shown or not.
    void keysWorkWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("hidden button") << "hiddenButton";
        QTest::newRow("cursor shown") << "cursor";
        QTest::newRow("New Puzzle") << "newPuzzleButton";
        QTest::newRow("Exit") << "exitButton";
    }
    void keysWorkWhereverTheFocusIs() {
        QFETCH(QString, focus);
        BoardWindow* board = keyskit::openActive(4, 2);
        QVERIFY(board);
        const BoardState& m = game();
        const BarRef ref = playkit::openBar(Family::Horizontal);
        QTest::mouseClick(bar(board, ref), Qt::LeftButton);
        QCOMPARE(m.State(ref), BarWall);
        if (focus == "cursor") {
            key(Qt::Key_Right);
            QVERIFY(board->cursorTarget());
        } else {
            testkit::child<QPushButton>(board, focus)->setFocus();
        }
        undo();
        QCOMPARE(m.State(ref), BarOpen);
        redo(false);
        QCOMPARE(m.State(ref), BarWall);
        redo(true);
        QCOMPARE(news(board), QString("nothing to redo"));
        QCOMPARE(m.State(ref), BarWall);
    }

    // Nothing to take back or make again: said so, and nothing changes. A new move forgets
    // what was undone.
    void emptyHistoryChangesNothing() {
        BoardWindow* board = keyskit::openActive(3, 3);
        QVERIFY(board);
        const BoardState& m = game();
        const BoardState fresh = m;
        undo();
        QCOMPARE(news(board), QString("nothing to undo"));
        redo(false);
        QCOMPARE(news(board), QString("nothing to redo"));
        QVERIFY(SameBytes(m, fresh));

        const BarRef a = playkit::openBar(Family::Vertical);
        QTest::mouseClick(bar(board, a), Qt::LeftButton);
        undo();
        const BarRef b = playkit::openBar(Family::Horizontal);
        QTest::mouseClick(bar(board, b), Qt::LeftButton);
        const BoardState withB = m;
        redo(true);
        QCOMPARE(news(board), QString("nothing to redo"));
        QVERIFY(SameBytes(m, withB));
        QCOMPARE(m.State(a), BarOpen);
    }

    // An undone placement puts the domino back in the pile in its own place, and a redone
    // one takes it out again; the keyboard's cursor in the pile moves off a domino that goes.
    void undonePlacementReturnsToItsPlaceInThePile() {
        BoardWindow* board = keyskit::openActive(5, 4);
        QVERIFY(board);
        const BoardState& m = game();
        const BarRef joint = playkit::openBar(Family::Vertical);
        const Int domino = m.BarDomino(joint);
        PileLabel* label = board->pileLabel(domino);
        const QRect place = label->geometry();
        QVERIFY(dropDomino(board, domino, bar(board, joint), {2, 2}));
        QVERIFY(label->isHidden());
        undo();
        QVERIFY(label->isVisible());
        QCOMPARE(label->geometry(), place);
        QVERIFY(m.InPile[domino]);

        // Into the pile, onto that domino, and redo the placement under the cursor.
        key(Qt::Key_P);
        for (int i = 0; i < m.NumDominoes && board->cursorTarget() != label; ++i)
            key(Qt::Key_Right);
        QCOMPARE(board->cursorTarget(), label);
        redo(false);
        QVERIFY(label->isHidden());
        QVERIFY(board->cursorTarget() != label);
        QCOMPARE(mirrorkit::boardFault(board, 0), QString());
    }

    // The history ends with its board: New Puzzle and Same Size both start from nothing.
    void historyEndsWithItsBoard() {
        QPointer<BoardWindow> board = keyskit::openActive(3, 5);
        QVERIFY(board);
        QTest::mouseClick(bar(board, playkit::openBar(Family::Vertical)), Qt::LeftButton);
        QVERIFY(board->game().canUndo());
        QTest::mouseClick(board->newPuzzleButton(), Qt::LeftButton);
        testkit::settle();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start);
        start->sizeList()->setCurrentRow(0);
        QTest::mouseClick(start->createPuzzleButton(), Qt::LeftButton);
        testkit::settle();
        BoardWindow* next = testkit::flow().board();
        QVERIFY(next && board.isNull());
        QVERIFY(!next->game().canUndo());

        QPointer<BoardWindow> won = next;
        QVERIFY(playkit::winBoard(next, [](WinDialog* dialog) {
            QTest::mouseClick(dialog->sameSizeButton(), Qt::LeftButton);
        }));
        testkit::settle();
        QVERIFY(won.isNull());
        BoardWindow* again = testkit::flow().board();
        QVERIFY(again);
        QVERIFY(!again->game().canUndo() && !again->game().canRedo());
    }
};

QTEST_MAIN(BoardUndoTest)
#include "board_undo_test.moc"
