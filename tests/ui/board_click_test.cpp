// Clicking bars: walls marked and removed, double-clicks, locked and border bars, and
// taking a domino back by its joint.
#include "BoardKit.h"
#include "PlayKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "BoardState.h"
#include "DominoMime.h"

#include <QDrag>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::playkit;

namespace {
BarRef V(Int i) {
    return {Family::Vertical, i};
}
} // namespace

// Each test brings one bar to a known state with real clicks and drops, sends it mouse input, then
// checks the game's state and the widgets that show it side by side. Bars come from openBar or
// from a search of the board rather than from fixed positions.
class BoardClickTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and after every data row, so each row opens its own board and no wall
    // or placed domino carries over.
    void cleanup() { reset(); }

    void clickingABarMarksAndRemovesAWall() {
        BoardWindow* board = openBoard(5);
        const BarRef ref = openBar(Family::Horizontal);
        Bar* b = bar(board, ref);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(game().State(ref), BarWall);
        QCOMPARE(b->color(), Black);
        QVERIFY(blackBarsOnTop(board));
        // A wall has to stay enabled: Qt gives a disabled widget no mouse clicks, so the next
        // click could not remove it.
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(game().State(ref), BarOpen);
        QCOMPARE(b->color(), Silver);
        QVERIFY(blackBarsOnTop(board));
        QTest::mouseClick(b, Qt::LeftButton);
        // The bar is left as a wall for the right click below; had that click counted, the bar
        // would turn open.
        QCOMPARE(game().State(ref), BarWall);
        // Only the left button clicks, and only a press and release on the bar.
        QTest::mouseClick(b, Qt::RightButton);
        QCOMPARE(game().State(ref), BarWall);
    }

    // A double-click, delivered to the window as the platform delivers one (press,
    // release, press, double-click, release), acts as a single click.
    void doubleClickIsOneClick_data() {
        // States travel as int, so that the columns need no metatype of their own and both sides
        // of each QCOMPARE have the same type.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("open bar: a wall") << int(BarOpen) << int(BarWall);
        QTest::newRow("wall: open again") << int(BarWall) << int(BarOpen);
        // Two separate clicks would first take the domino back and then mark a wall, so BarOpen
        // here shows that the second press did nothing.
        QTest::newRow("joint: taken back, no wall") << int(BarJoint) << int(BarOpen);
    }
    void doubleClickIsOneClick() {
        QFETCH(int, before);
        QFETCH(int, after);
        BoardWindow* board = openBoard(5);
        const BoardState& m = game();
        const BarRef ref = openBar(Family::Vertical);
        const Int domino = m.BarDomino(ref);
        Bar* b = bar(board, ref);
        if (before == BarWall) QTest::mouseClick(b, Qt::LeftButton);
        if (before == BarJoint) QVERIFY(dropDomino(board, domino, b, {3, 3}));
        // Proves that the setup click or drop took effect; for an open bar neither ran.
        QCOMPARE(int(m.State(ref)), before);
        // Sent to the window and not to the bar, so Qt itself picks the widget under the point;
        // the position is therefore mapped to the board's coordinates.
        QTest::mouseDClick(board->windowHandle(), Qt::LeftButton, {},
                           b->mapTo(board, b->rect().center()));
        QCOMPARE(int(m.State(ref)), after);
        QCOMPARE(b->color(), after == BarWall ? Black : Silver);
        // Holds for all three rows: in the first two the domino never left the pile, in the third
        // it must have come back.
        QVERIFY(m.InPile[domino]);
        QVERIFY(board->pileLabel(domino)->isVisible());
    }

    // A click is a press and a release on the bar, as on a push button: a release that
    // lands off the bar does nothing, wherever it lands, and one that comes back onto the
    // bar clicks.
    void releaseOffTheBarIsNoClick_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("after");
        QTest::newRow("open bar, on the square beside") << int(BarOpen) << "square" << int(BarOpen);
        QTest::newRow("open bar, on the background")
            << int(BarOpen) << "background" << int(BarOpen);
        QTest::newRow("open bar, outside the window") << int(BarOpen) << "outside" << int(BarOpen);
        QTest::newRow("wall, on the square beside") << int(BarWall) << "square" << int(BarWall);
        QTest::newRow("joint, on the square beside") << int(BarJoint) << "square" << int(BarJoint);
        QTest::newRow("open bar, off and back on it") << int(BarOpen) << "back" << int(BarWall);
    }
    void releaseOffTheBarIsNoClick() {
        QFETCH(int, before);
        QFETCH(QString, release);
        QFETCH(int, after);
        BoardWindow* board = openBoard(5);
        const BoardState& m = game();
        const BarRef ref = openBar(Family::Horizontal);
        Bar* b = bar(board, ref);
        if (before == BarWall) QTest::mouseClick(b, Qt::LeftButton);
        if (before == BarJoint) QVERIFY(dropDomino(board, m.BarDomino(ref), b, {3, 3}));
        QCOMPARE(int(m.State(ref)), before);
        // Taken after the setup and before the press, so that only a change made by the gesture
        // itself shows in the comparison.
        const PlayState played(m);

        const QPoint on = b->mapTo(board, b->rect().center());
        Square* beside = board->square(cellsOf(m, ref)[0]);
        const QPoint square = beside->mapTo(board, beside->rect().center());
        // The point outside has x = -20, left of the window's edge at half its height. "back"
        // matches none of the named places and falls through to the bar's own centre.
        const QPoint off = release == "square"       ? square
                           : release == "background" ? board->client()->mapTo(board, QPoint(2, 2))
                           : release == "outside"    ? QPoint(-20, board->height() / 2)
                                                     : on;
        // Without this the rows that expect no change could pass merely because the press landed
        // on another widget.
        QVERIFY(board->childAt(on) == b);
        QWindow* window = board->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        // Every row first leaves the bar for the square, so "back" really goes off and returns
        // before the release.
        QTest::mouseMove(window, square);
        QTest::mouseMove(window, off);
        QTest::mouseRelease(window, Qt::LeftButton, {}, off);
        QCOMPARE(int(m.State(ref)), after);
        // The whole play state is compared, which also catches a release that acts on the square
        // or background it lands on. The "back" row is left out, since it must make a wall.
        if (after == before) QVERIFY(PlayState(m) == played);
        QCOMPARE(b->color(), after == BarOpen ? Silver : after == BarWall ? Black : Blue);
    }

    void lockedAndBorderBarsIgnoreClicks() {
        BoardWindow* board = openBoard(5);
        const BoardState& m = game();
        const BarRef joint = openBar(Family::Vertical);
        QVERIFY(dropDomino(board, m.BarDomino(joint), bar(board, joint), {3, 3}));
        // Taken once the domino lies on the board, because its sides are locked only from then on.
        const PlayState before(m);
        QTest::mouseClick(board->bar({Family::Vertical, 0}), Qt::LeftButton);
        QTest::mouseClick(board->bar({Family::Horizontal, 0}), Qt::LeftButton);
        QTest::mouseClick(bar(board, V(Int(joint.index + 1))), Qt::LeftButton);
        QVERIFY(PlayState(m) == before);
    }

    // Taking a domino back shows it in the pile again, digits on its squares, and brings
    // back the walls it bordered.
    void clickOnAJointTakesTheDominoBack() {
        BoardWindow* board = openBoard(6);
        const BoardState& m = game();
        const BarRef joint = openBar(Family::Horizontal);
        const Int domino = m.BarDomino(joint);
        const Int row = m.HBarRow(joint.index);
        const Int col = m.HBarCol(joint.index);
        const Int upper = m.CellIndex(row, col);
        // A wall on the left of the upper square, an open bar on the right of the lower.
        const BarRef wall = sideOf(upper, col > 1 ? Left : Right);
        const BarRef open = sideOf(m.CellIndex(Int(row + 1), col), col > 1 ? Left : Right);
        QCOMPARE(m.State(wall), BarOpen);
        QTest::mouseClick(bar(board, wall), Qt::LeftButton);
        // Read while the label is still in the pile, to check later that the domino returns to the
        // same place.
        const QPoint labelAt = board->pileLabel(domino)->pos();
        QVERIFY(dropDomino(board, domino, bar(board, joint), {20, 3}));
        // Makes sure the domino was really placed; otherwise the checks after the click could pass
        // on a board that never changed.
        verifyPlaced(board, joint, domino);

        QTest::mouseClick(bar(board, joint), Qt::LeftButton);
        QVERIFY(board->pileLabel(domino)->isVisible());
        QCOMPARE(board->pileLabel(domino)->pos(), labelAt);
        for (Int cell : {upper, m.CellIndex(Int(row + 1), col)}) {
            QVERIFY(board->square(cell)->isEnabled());
            QVERIFY(showsFace(board->square(cell), digitFace(m.CellValue(cell))));
        }
        QCOMPARE(bar(board, joint)->color(), Silver);
        QVERIFY(bar(board, joint)->isEnabled());
        // The placement locked both sides, yet each returns to what it was: the wall black, the
        // untouched bar silver, and both clickable again.
        QCOMPARE(bar(board, wall)->color(), Black);
        QVERIFY(bar(board, wall)->isEnabled());
        QVERIFY(blackBarsOnTop(board));
        QCOMPARE(bar(board, open)->color(), Silver);
        QVERIFY(bar(board, open)->isEnabled());
        QCOMPARE(m.DominoesLeft, m.NumDominoes);
    }

    // A side shared with a neighbouring domino stays locked when one of them goes back.
    void sharedSideStaysLockedOnTakeBack() {
        BoardWindow* board = nullptr;
        BarRef first, second;
        // Tries seeds 1 to 39 until a board has a fitting pair. A negative index in second means
        // none is found yet; it is set after first, so once it is valid both are.
        for (unsigned seed = 1; seed < 40 && second.index < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            const BoardState& m = game();
            // Two dominoes side by side across (row, col)-(row, col+1) and (row+1, ...).
            for (Int row = 1; row < m.NumRows && second.index < 0; ++row)
                for (Int col = 1; col < m.NumCols && second.index < 0; ++col) {
                    // Row stops before the last because b lies one row lower, and col before the
                    // last because the vertical bar there is the right border.
                    const BarRef a{Family::Vertical, m.VBarIndex(row, col)};
                    const BarRef b{Family::Vertical, m.VBarIndex(Int(row + 1), col)};
                    // Equal numbers in both rows, such as 3 5 over 3 5, would be the same domino,
                    // which cannot be placed twice.
                    if (m.BarDomino(a) != m.BarDomino(b)) {
                        first = a;
                        second = b;
                    }
                }
        }
        QVERIFY(second.index >= 0);
        const BoardState& m = game();
        QVERIFY(dropDomino(board, m.BarDomino(first), bar(board, first), {3, 3}));
        QVERIFY(dropDomino(board, m.BarDomino(second), bar(board, second), {3, 3}));
        // The bar below the left square of first, which is also above the left square of second.
        // With first at row 2, column 3, it lies between rows 2 and 3 in column 3.
        const BarRef shared{Family::Horizontal,
                            m.HBarIndex(m.VBarRow(first.index), m.VBarCol(first.index))};
        QTest::mouseClick(bar(board, first), Qt::LeftButton);
        // Each placed neighbour adds one lock step, so the side went from open to one step, then
        // two, and is back at one. It opens only when second goes too.
        QCOMPARE(m.State(shared), BarLockStep);
        QCOMPARE(bar(board, shared)->color(), Black);
        QVERIFY(!bar(board, shared)->isEnabled());
    }
};

QTEST_MAIN(BoardClickTest)
#include "board_click_test.moc"
