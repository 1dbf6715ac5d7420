// Locating a pile domino: rings on every free square that shows one of its numbers, read
// back from the pixels the squares paint, and their erasure by the timer.
#include "BoardKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "TestKit.h"

#include "BoardState.h"

#include <cmath>

#include <QTimer>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {
const QColor BlueRing(0, 0, 255);
const QColor RedRing(255, 0, 0);

enum class Seen { Plain, Blue, Red, Other };

// Reads a square the way the player does. The ring runs 14 to 16 pixels from the middle,
// so it covers the middle of each edge and leaves the corners and the centre to the face.
Seen seen(Square* square) {
    const QImage shot = square->grab().toImage();
    const QImage face = Face(square->face()).toImage();
    const QColor top = shot.pixelColor(16, 1);
    const QPoint band[] = {{16, 1}, {1, 16}, {30, 16}, {16, 30}};
    for (const QPoint& p : {QPoint(0, 0), QPoint(31, 31), QPoint(16, 16), QPoint(8, 24)})
        if (shot.pixelColor(p) != face.pixelColor(p)) return Seen::Other;
    bool ringed = true;
    for (const QPoint& p : band)
        ringed = ringed && shot.pixelColor(p) == top;
    if (ringed && top == BlueRing) return Seen::Blue;
    if (ringed && top == RedRing) return Seen::Red;
    return shot.convertToFormat(QImage::Format_RGB32) == face.convertToFormat(QImage::Format_RGB32)
               ? Seen::Plain
               : Seen::Other;
}

// What every free square must show after locating the domino low:high.
void verifyRings(BoardWindow* board, Int domino) {
    const BoardState& m = game();
    const Int low = m.PipsOf[domino][0];
    const Int high = m.PipsOf[domino][1];
    for (Int cell = 0; cell < m.NumCells(); ++cell) {
        if (m.CellCovered[cell]) continue;
        const Int v = m.CellValue(cell);
        const Seen expected = v == low ? Seen::Blue : v == high ? Seen::Red : Seen::Plain;
        QCOMPARE(board->square(cell)->face(), digitFace(v));
        QCOMPARE(int(seen(board->square(cell))), int(expected));
    }
}

void rightClick(QWidget* w) {
    QTest::mouseClick(w, Qt::RightButton);
}

void fireTimer(BoardWindow* board) {
    QVERIFY(board->ringTimer()->isActive());
    QCOMPARE(board->ringTimer()->interval(), 8000);
    QVERIFY(QMetaObject::invokeMethod(board->ringTimer(), "timeout"));
}

BarRef firstOpenBar() {
    const BoardState& m = game();
    for (Int v = 0; v < m.NumVBars(); ++v)
        if (!m.IsBorder({Family::Vertical, v})) return {Family::Vertical, v};
    return {};
}
} // namespace

class BoardLocateTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    void ringsMarkWhereTheNumbersStand_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("3:4, blue threes and red fours") << 3 << 4;
        QTest::newRow("0:6, the highest pip") << 0 << 6;
        QTest::newRow("double 2:2, blue only") << 2 << 2;
    }
    void ringsMarkWhereTheNumbersStand() {
        QFETCH(int, low);
        QFETCH(int, high);
        BoardWindow* board = openBoard(6);
        const Int domino = game().DominoOf[low][high];
        QVERIFY(!board->ringTimer()->isActive());
        rightClick(board->pileLabel(domino));
        verifyRings(board, domino);
        QVERIFY(board->ringTimer()->isActive());
        QCOMPARE(board->ringTimer()->remainingTime() > 7000, true);
        // Locating changes nothing in the game.
        QCOMPARE(game().DominoesLeft, game().NumDominoes);
        QVERIFY(board->pileLabel(domino)->isVisible());
    }

    void aLeftClickDoesNotLocate() {
        BoardWindow* board = openBoard(4);
        QTest::mouseClick(board->pileLabel(5), Qt::LeftButton);
        QVERIFY(!board->ringTimer()->isActive());
        for (Int c = 0; Square* s = board->square(c); ++c)
            QCOMPARE(int(seen(s)), int(Seen::Plain));
    }

    // A right button pressed on a label and let go off it is a click taken back: no ring.
    // The label keeps the mouse while the button is down, so the release comes to it,
    // from a point outside it.
    void aRightClickReleasedOffTheLabelDoesNotLocate_data() {
        QTest::addColumn<QPoint>("off"); // from the label's bottom-right corner
        QTest::newRow("just right of it") << QPoint(1, -5);
        QTest::newRow("just below it") << QPoint(-5, 1);
        QTest::newRow("far up and left") << QPoint(-200, -100);
    }
    void aRightClickReleasedOffTheLabelDoesNotLocate() {
        QFETCH(QPoint, off);
        BoardWindow* board = openBoard(4);
        PileLabel* label = board->pileLabel(5);
        const QPoint corner = label->rect().bottomRight();
        QTest::mousePress(label, Qt::RightButton, {}, label->rect().center());
        QTest::mouseRelease(label, Qt::RightButton, {}, corner + off);
        QVERIFY(!board->ringTimer()->isActive());
        for (Int c = 0; Square* s = board->square(c); ++c)
            QCOMPARE(int(seen(s)), int(Seen::Plain));
    }

    // A second click repaints from scratch and starts the eight seconds again.
    void anotherClickRenewsTheRings_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("another domino") << 2 << 17;
        QTest::newRow("the same domino") << 9 << 9;
    }
    void anotherClickRenewsTheRings() {
        QFETCH(int, first);
        QFETCH(int, second);
        BoardWindow* board = openBoard(5);
        rightClick(board->pileLabel(first));
        QTest::qWait(60);
        const int left = board->ringTimer()->remainingTime();
        rightClick(board->pileLabel(second));
        verifyRings(board, Int(second));
        QVERIFY(board->ringTimer()->remainingTime() > left);
    }

    void timerErasesEveryRing() {
        BoardWindow* board = openBoard(6);
        rightClick(board->pileLabel(12));
        fireTimer(board);
        QVERIFY(!board->ringTimer()->isActive());
        for (Int c = 0; Square* s = board->square(c); ++c)
            QCOMPARE(int(seen(s)), int(Seen::Plain));
    }

    // Covered squares keep their pips: never ringed, never reset. A square placed on while
    // ringed shows its pips alone, and one that goes back shows its plain digit.
    void coveredSquaresAreLeftAlone() {
        BoardWindow* board = openBoard(6);
        const BoardState& m = game();
        const BarRef joint = firstOpenBar();
        const Int domino = m.VBarDomino[joint.index];
        const Int left = m.CellIndex(m.VBarRow(joint.index), m.VBarCol(joint.index));
        const Int right = Int(left + 1);

        rightClick(board->pileLabel(domino));
        QVERIFY(seen(board->square(left)) != Seen::Plain);
        QVERIFY(dropDomino(board, domino, bar(board, joint), {3, 3}));
        for (Int cell : {left, right})
            QVERIFY(showsFace(board->square(cell), acrossFace(m.CellValue(cell))));

        // Rings for a domino that shares both numbers with the placed one.
        Int other = 1;
        while (other == domino || !m.InPile[other] ||
               (m.PipsOf[other][0] != m.CellValue(left) && m.PipsOf[other][1] != m.CellValue(left)))
            ++other;
        rightClick(board->pileLabel(other));
        verifyRings(board, other);
        QVERIFY(showsFace(board->square(left), acrossFace(m.CellValue(left))));
        fireTimer(board);
        QVERIFY(showsFace(board->square(left), acrossFace(m.CellValue(left))));
        QVERIFY(showsFace(board->square(right), acrossFace(m.CellValue(right))));

        rightClick(board->pileLabel(other));
        QTest::mouseClick(bar(board, joint), Qt::LeftButton);
        for (Int cell : {left, right})
            QCOMPARE(int(seen(board->square(cell))), int(Seen::Plain));
    }

    void unloadingStopsTheTimer() {
        BoardWindow* board = openBoard(3);
        QPointer<QTimer> timer = board->ringTimer();
        rightClick(board->pileLabel(1));
        QVERIFY(timer->isActive());
        testkit::flow().unloadBoard();
        QVERIFY(!timer || !timer->isActive());
    }

    // The rings are centred on the square's middle and solid from 13.5 to 16.5 pixels out
    // (one-pixel circles of radius 14 to 16), and drawn unsmoothed: every pixel is either
    // the face's own or the pure ring colour, never a blend of the two.
    void ringsArePureAndSolid() {
        BoardWindow* board = openBoard(3);
        QCOMPARE(board->ringCentre(), 240);
        const BoardState& m = game();
        rightClick(board->pileLabel(m.DominoOf[0][1]));
        int ringed[2] = {0, 0};
        for (Int cell = 0; cell < m.NumCells(); ++cell) {
            const Int v = m.CellValue(cell);
            if (v > 1) continue;
            ++ringed[v];
            const QColor colour = v == 0 ? BlueRing : RedRing;
            const QImage shot = board->square(cell)->grab().toImage();
            const QImage face = Face(digitFace(v)).toImage();
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
                    const QColor wanted = d >= 13.5 && d <= 16.5 ? colour : face.pixelColor(x, y);
                    if (shot.pixelColor(x, y) != wanted)
                        QFAIL(qPrintable(QString("square %1, pixel (%2, %3), %4 px out: %5, not %6")
                                             .arg(cell).arg(x).arg(y).arg(d)
                                             .arg(shot.pixelColor(x, y).name(), wanted.name())));
                }
            }
        }
        // On 3:3 each number stands on 5 of the 20 squares.
        QCOMPARE(ringed[0], 5);
        QCOMPARE(ringed[1], 5);
    }
};

QTEST_MAIN(BoardLocateTest)
#include "board_locate_test.moc"
