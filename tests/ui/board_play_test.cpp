// Playing on the board: dragging pile dominoes onto bars and squares, clicking bars, and
// what the window repaints after each move.
#include "BoardKit.h"

#include "Bar.h"
#include "FrmDomMain.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "DominoMime.h"
#include "ModQuorrel.h"

#include <QDrag>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {
BarRef V(Int i) {
    return {Family::Vertical, i};
}

// An interior bar that is open and whose domino is still in the pile.
BarRef openBar(Family family) {
    const ModQuorrel& m = game();
    for (Int i = 0; i < m.NumBars(family); ++i) {
        const BarRef ref{family, i};
        if (!m.IsBorder(ref) && m.State(ref) == BarOpen && m.InPile[m.BarDomino(ref)] == FlagTrue)
            return ref;
    }
    return {};
}

// Everything that a placement across or down `joint` must have repainted.
void verifyPlaced(FrmDomMain* board, BarRef joint, Int domino) {
    const ModQuorrel& m = game();
    QCOMPARE(m.State(joint), BarJoint);
    QVERIFY(!board->pileLabel(domino)->isVisible());
    const bool across = joint.family == Family::Vertical;
    const Int row = across ? m.VBarRow(joint.index) : m.HBarRow(joint.index);
    const Int col = across ? m.VBarCol(joint.index) : m.HBarCol(joint.index);
    const Int cells[2] = {m.CellIndex(row, col),
                          across ? m.CellIndex(row, Int(col + 1)) : m.CellIndex(Int(row + 1), col)};
    for (Int cell : cells) {
        const int pips = m.CellValue(cell);
        QVERIFY(showsFace(board->square(cell), across ? acrossFace(pips) : downFace(pips)));
        QVERIFY(!board->square(cell)->isEnabled());
        // The outline: black, in front, locked.
        for (Side side : {Left, Top, Bottom, Right}) {
            const BarRef ref = sideOf(cell, side);
            if (ref == joint) continue;
            Bar* b = bar(board, ref);
            QCOMPARE(b->color(), Black);
            QVERIFY(!b->isEnabled());
        }
    }
    Bar* middle = bar(board, joint);
    QCOMPARE(middle->color(), Blue);
    QVERIFY(middle->isEnabled());
    QVERIFY(blackBarsOnTop(board));
}

struct Snapshot {
    std::vector<Int> vbars, hbars;
    Int left;
    explicit Snapshot(const ModQuorrel& m)
        : vbars(m.VBarState, m.VBarState + m.NumVBars()),
          hbars(m.HBarState, m.HBarState + m.NumHBars()), left(m.DominoesLeft) {}
    bool operator==(const Snapshot&) const = default;
};
} // namespace

class BoardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The drag starts on the press itself and carries the domino number with the id of
    // the drag; the right button starts none.
    void leftPressDragsTheDomino() {
        FrmDomMain* board = openBoard(6);
        PileLabel* label = board->pileLabel(20);
        const std::unique_ptr<QMimeData> data = dragData(label);
        QVERIFY(data->hasFormat(DominoMimeType));
        QCOMPARE(pileDragOf(data.get()).domino, Int(20));
        QVERIFY(!pileDragOf(data.get()).id.isEmpty());
        QVERIFY(pileDragOf(dragData(label).get()).id != pileDragOf(data.get()).id);

        QTest::mousePress(label, Qt::RightButton);
        QVERIFY(!label->findChild<QDrag*>());
        QTest::mouseRelease(label, Qt::RightButton);
    }

    void dropOnABarPlacesAcrossIt_data() {
        QTest::addColumn<int>("family");
        QTest::newRow("vertical bar: across") << int(Family::Vertical);
        QTest::newRow("horizontal bar: down") << int(Family::Horizontal);
    }
    void dropOnABarPlacesAcrossIt() {
        QFETCH(int, family);
        FrmDomMain* board = openBoard(6);
        const BarRef joint = openBar(Family(family));
        QVERIFY(joint.index >= 0);
        const Int domino = game().BarDomino(joint);
        // The drop point plays no part on a bar.
        QVERIFY(dropDomino(board, domino, bar(board, joint), QPoint(1, 1)));
        verifyPlaced(board, joint, domino);
        QCOMPARE(game().DominoesLeft, Int(game().NumDominoes - 1));
    }

    // Drops that must leave the game exactly as it was.
    void dropThatFitsNowherePlacesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("wrong domino on an open bar") << "wrong";
        QTest::newRow("on a wall") << "wall";
        QTest::newRow("on a border bar") << "border";
        QTest::newRow("on a joint") << "joint";
        QTest::newRow("on a locked side") << "side";
        QTest::newRow("on a covered square") << "covered";
        QTest::newRow("on a pile label") << "label";
        QTest::newRow("on the background") << "client";
        QTest::newRow("on a button") << "button";
    }
    void dropThatFitsNowherePlacesNothing() {
        QFETCH(QString, target);
        FrmDomMain* board = openBoard(6);
        const ModQuorrel& m = game();
        // A placed domino gives a joint, locked sides and covered squares to aim at.
        const BarRef placed = openBar(Family::Vertical);
        QVERIFY(dropDomino(board, m.BarDomino(placed), bar(board, placed), {3, 20}));
        const BarRef open = openBar(Family::Horizontal);
        const Int fitting = m.BarDomino(open);
        Int other = 1;
        while (other == fitting || m.InPile[other] != FlagTrue)
            ++other;
        QWidget* onto = nullptr;
        Int domino = fitting;
        QPoint at(3, 3);
        if (target == "wrong") {
            onto = bar(board, open);
            domino = other;
        } else if (target == "wall") {
            QTest::mouseClick(bar(board, open), Qt::LeftButton);
            QCOMPARE(m.State(open), BarWall);
            onto = bar(board, open);
        } else if (target == "border") {
            onto = board->bar({Family::Vertical, 0});
        } else if (target == "joint") {
            onto = bar(board, placed);
        } else if (target == "side") {
            onto = bar(board, V(Int(placed.index + 1)));
        } else if (target == "covered") {
            onto = square(board, m.VBarRow(placed.index), m.VBarCol(placed.index));
            at = QPoint(16, 16);
        } else if (target == "label") {
            onto = board->pileLabel(fitting);
        } else if (target == "client") {
            onto = board->client;
            at = QPoint(5, 5);
        } else {
            onto = board->CmdNew;
        }
        const Snapshot before(m);
        const std::unique_ptr<QMimeData> data = dragData(board->pileLabel(domino));
        drop(onto, *data, at);
        QVERIFY(Snapshot(m) == before);
        QVERIFY(board->pileLabel(domino)->isVisible());
    }

    // A drop on a square takes the nearest side that fits; the cases pick squares whose
    // fitting sides make the choice visible.
    void dropOnASquareTakesTheNearestFittingSide_data() {
        QTest::addColumn<QList<int>>("fitting");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("firstColumn");
        QTest::newRow("middle, left and right fit: left first")
            << QList<int>{Left, Right} << QPoint(16, 16) << int(Left) << false;
        QTest::newRow("middle, top and bottom fit: top first")
            << QList<int>{Top, Bottom} << QPoint(16, 16) << int(Top) << false;
        QTest::newRow("near the right edge, left and right fit")
            << QList<int>{Left, Right} << QPoint(29, 15) << int(Right) << false;
        QTest::newRow("near the bottom edge, only the top fits")
            << QList<int>{Top} << QPoint(15, 31) << int(Top) << false;
        QTest::newRow("first column, at the left border")
            << QList<int>{Right} << QPoint(0, 16) << int(Right) << true;
        QTest::newRow("first column, near the border, bottom fits")
            << QList<int>{Bottom} << QPoint(1, 20) << int(Bottom) << true;
    }
    void dropOnASquareTakesTheNearestFittingSide() {
        QFETCH(QList<int>, fitting);
        QFETCH(QPoint, at);
        QFETCH(int, expected);
        QFETCH(bool, firstColumn);
        std::vector<Side> sides;
        for (int s : fitting)
            sides.push_back(Side(s));
        // Big boards have every kind of neighbourhood somewhere.
        FrmDomMain* board = nullptr;
        Fit fit;
        for (unsigned seed = 1; seed < 40 && fit.cell < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            fit = findFit(sides, firstColumn);
        }
        QVERIFY2(fit.cell >= 0, "no board with such a square");
        QVERIFY(dropDomino(board, fit.domino, board->square(fit.cell), at));
        verifyPlaced(board, sideOf(fit.cell, Side(expected)), fit.domino);
    }

    // A wall on the nearest side turns the domino to the next side that fits.
    void wallSendsTheDominoToAFartherSide() {
        FrmDomMain* board = nullptr;
        Fit fit;
        for (unsigned seed = 1; seed < 40 && fit.cell < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            fit = findFit({Left, Right});
        }
        QVERIFY(fit.cell >= 0);
        QTest::mouseClick(bar(board, sideOf(fit.cell, Left)), Qt::LeftButton);
        QVERIFY(dropDomino(board, fit.domino, board->square(fit.cell), QPoint(2, 16)));
        verifyPlaced(board, sideOf(fit.cell, Right), fit.domino);
        QCOMPARE(game().State(sideOf(fit.cell, Left)), Int(BarWall + BarLockStep));
    }

    // Only a drag that began on this board's own pile drops on it. Another copy of the
    // game sends the same type with numbers of its own board (its 1:1 of 3:3 is number 5
    // like 0:4 here), another widget may drag the type too, and a drag of an earlier board
    // is not this board's: each is refused like a drop on the background, on a bar and on
    // a square where the board's own 0:4 fits.
    void dropsOfOtherDragsAreRefused_data() {
        QTest::addColumn<QString>("from");
        for (const char* from : {"another copy of the game", "another widget", "an earlier board"})
            QTest::newRow(from) << QString(from);
    }
    void dropsOfOtherDragsAreRefused() {
        QFETCH(QString, from);
        std::unique_ptr<QMimeData> data;
        if (from == "another copy of the game") {
            data.reset(dominoMimeData(5, newDragId()));
        } else if (from == "another widget") {
            QWidget other;
            auto* drag = new QDrag(&other);
            drag->setMimeData(dominoMimeData(5));
            drag->exec(Qt::MoveAction);
            data = std::make_unique<QMimeData>();
            data->setData(DominoMimeType, drag->mimeData()->data(DominoMimeType));
        } else {
            data = dragData(openBoard(6, seededRandom(2))->pileLabel(5));
            reset();
        }
        FrmDomMain* board = openBoard(6);
        const ModQuorrel& m = game();
        QCOMPARE(m.PipsOf[5][0], Int(0));
        QCOMPARE(m.PipsOf[5][1], Int(4));
        BarRef joint;
        for (Family family : {Family::Vertical, Family::Horizontal})
            for (Int i = 0; i < m.NumBars(family) && joint.index < 0; ++i)
                if (!m.IsBorder({family, i}) && m.BarDomino({family, i}) == 5) joint = {family, i};
        QVERIFY(joint.index >= 0);
        // The left or upper square of the joint, at the middle of its side on the joint.
        const bool across = joint.family == Family::Vertical;
        const Int first = across ? m.CellIndex(m.VBarRow(joint.index), m.VBarCol(joint.index))
                                 : m.CellIndex(m.HBarRow(joint.index), m.HBarCol(joint.index));
        const QPoint at = across ? QPoint(31, 16) : QPoint(16, 31);
        const Snapshot before(m);
        QVERIFY(!drop(bar(board, joint), *data, {3, 3}));
        QVERIFY(!drop(board->square(first), *data, at));
        QVERIFY(Snapshot(m) == before);
        QVERIFY(board->pileLabel(5)->isVisible());
        QCOMPARE(bar(board, joint)->color(), Silver);
        // The board's own drag of 0:4 goes there.
        QVERIFY(dropDomino(board, 5, board->square(first), at));
        verifyPlaced(board, joint, 5);
    }

    void clickingABarMarksAndRemovesAWall() {
        FrmDomMain* board = openBoard(5);
        const BarRef ref = openBar(Family::Horizontal);
        Bar* b = bar(board, ref);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(game().State(ref), BarWall);
        QCOMPARE(b->color(), Black);
        QVERIFY(blackBarsOnTop(board));
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(game().State(ref), BarOpen);
        QCOMPARE(b->color(), Silver);
        QVERIFY(blackBarsOnTop(board));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(game().State(ref), BarWall);
        // Only the left button clicks, and only a press and release on the bar.
        QTest::mouseClick(b, Qt::RightButton);
        QCOMPARE(game().State(ref), BarWall);
    }

    // A double-click, delivered to the window as the platform delivers one (press,
    // release, press, double-click, release), acts as a single click.
    void doubleClickIsOneClick_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("open bar: a wall") << int(BarOpen) << int(BarWall);
        QTest::newRow("wall: open again") << int(BarWall) << int(BarOpen);
        QTest::newRow("joint: taken back, no wall") << int(BarJoint) << int(BarOpen);
    }
    void doubleClickIsOneClick() {
        QFETCH(int, before);
        QFETCH(int, after);
        FrmDomMain* board = openBoard(5);
        const ModQuorrel& m = game();
        const BarRef ref = openBar(Family::Vertical);
        const Int domino = m.BarDomino(ref);
        Bar* b = bar(board, ref);
        if (before == BarWall) QTest::mouseClick(b, Qt::LeftButton);
        if (before == BarJoint) QVERIFY(dropDomino(board, domino, b, {3, 3}));
        QCOMPARE(int(m.State(ref)), before);
        QTest::mouseDClick(board->windowHandle(), Qt::LeftButton, {},
                           b->mapTo(board, b->rect().center()));
        QCOMPARE(int(m.State(ref)), after);
        QCOMPARE(b->color(), after == BarWall ? Black : Silver);
        QCOMPARE(m.InPile[domino], FlagTrue);
        QVERIFY(board->pileLabel(domino)->isVisible());
    }

    void lockedAndBorderBarsIgnoreClicks() {
        FrmDomMain* board = openBoard(5);
        const ModQuorrel& m = game();
        const BarRef joint = openBar(Family::Vertical);
        QVERIFY(dropDomino(board, m.BarDomino(joint), bar(board, joint), {3, 3}));
        const Snapshot before(m);
        QTest::mouseClick(board->bar({Family::Vertical, 0}), Qt::LeftButton);
        QTest::mouseClick(board->bar({Family::Horizontal, 0}), Qt::LeftButton);
        QTest::mouseClick(bar(board, V(Int(joint.index + 1))), Qt::LeftButton);
        QVERIFY(Snapshot(m) == before);
    }

    // Taking a domino back shows it in the pile again, digits on its squares, and brings
    // back the walls it bordered.
    void clickOnAJointTakesTheDominoBack() {
        FrmDomMain* board = openBoard(6);
        const ModQuorrel& m = game();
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
        const QPoint labelAt = board->pileLabel(domino)->pos();
        QVERIFY(dropDomino(board, domino, bar(board, joint), {20, 3}));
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
        QCOMPARE(bar(board, wall)->color(), Black);
        QVERIFY(bar(board, wall)->isEnabled());
        QVERIFY(blackBarsOnTop(board));
        QCOMPARE(bar(board, open)->color(), Silver);
        QVERIFY(bar(board, open)->isEnabled());
        QCOMPARE(m.DominoesLeft, m.NumDominoes);
    }

    // A side shared with a neighbouring domino stays locked when one of them goes back.
    void sharedSideStaysLockedOnTakeBack() {
        FrmDomMain* board = nullptr;
        BarRef first, second;
        for (unsigned seed = 1; seed < 40 && second.index < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            const ModQuorrel& m = game();
            // Two dominoes side by side across (row, col)-(row, col+1) and (row+1, ...).
            for (Int row = 1; row < m.NumRows && second.index < 0; ++row)
                for (Int col = 1; col < m.NumCols && second.index < 0; ++col) {
                    const BarRef a{Family::Vertical, m.VBarIndex(row, col)};
                    const BarRef b{Family::Vertical, m.VBarIndex(Int(row + 1), col)};
                    if (m.BarDomino(a) != m.BarDomino(b)) {
                        first = a;
                        second = b;
                    }
                }
        }
        QVERIFY(second.index >= 0);
        const ModQuorrel& m = game();
        QVERIFY(dropDomino(board, m.BarDomino(first), bar(board, first), {3, 3}));
        QVERIFY(dropDomino(board, m.BarDomino(second), bar(board, second), {3, 3}));
        const BarRef shared{Family::Horizontal,
                            m.HBarIndex(m.VBarRow(first.index), m.VBarCol(first.index))};
        QTest::mouseClick(bar(board, first), Qt::LeftButton);
        QCOMPARE(m.State(shared), BarLockStep);
        QCOMPARE(bar(board, shared)->color(), Black);
        QVERIFY(!bar(board, shared)->isEnabled());
    }
};

QTEST_MAIN(BoardPlayTest)
#include "board_play_test.moc"
