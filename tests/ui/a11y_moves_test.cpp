// What a screen reader hears change on the board: the names after every kind of move,
// and the presses that a reader's actions make on bars and pile dominoes.
#include "A11yKit.h"
#include "BoardKit.h"
#include "HelpKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::a11ykit;

namespace {
BarRef V(Int i) {
    return {Family::Vertical, i};
}
} // namespace

class A11yMovesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // A wall, a placement beside it, the take-back and the wall's removal: each changes
    // the names of what it touched to the right words, and no other name.
    void namesFollowEveryMove_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("onSquare");
        QTest::newRow("across, dropped on its bar") << int(Family::Vertical) << false;
        QTest::newRow("down, dropped on a square") << int(Family::Horizontal) << true;
    }
    void namesFollowEveryMove() {
        QFETCH(int, family);
        QFETCH(bool, onSquare);
        BoardWindow* board = openBoard(5, seededRandom(3));
        const BoardState& m = game();
        const auto [joint, wall] = plan(Family(family));
        QVERIFY(joint.index >= 0);
        const Int d = m.BarDomino(joint);
        const std::array<Int, 2> cells = cellsOf(game(), joint);

        Heard before = listen(board);
        QTest::mouseClick(bar(board, wall), Qt::LeftButton);
        Heard after = listen(board);
        verifyChange(before, after, {{bar(board, wall), QString("wall")}});

        before = after;
        if (onSquare) {
            // On the upper square, next to its lower side: the joint is the nearest side.
            QVERIFY(dropDomino(board, d, board->square(cells[0]), {16, 31}));
        } else {
            QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        }
        QCOMPARE(m.State(joint), BarJoint);
        after = listen(board);
        Heard placed{{bar(board, joint), "joint of " + domino(d)},
                     {board->square(cells[0]), squareName(cells[0], "covered")},
                     {board->square(cells[1]), squareName(cells[1], "covered")}};
        for (const BarRef& side : outline(joint))
            if (!m.IsBorder(side))
                placed[bar(board, side)] = QString(side == wall ? "wall, locked" : "locked");
        verifyChange(before, after, placed);
        // Out of sight, the domino still answers.
        QVERIFY(board->pileLabel(d)->isHidden());

        before = after;
        QTest::mouseClick(bar(board, joint), Qt::LeftButton);
        QCOMPARE(m.State(joint), BarOpen);
        // Sides back as they were before the placement.
        Heard takenBack{{bar(board, joint), QString("open")},
                        {board->square(cells[0]), squareName(cells[0], "free")},
                        {board->square(cells[1]), squareName(cells[1], "free")}};
        for (const BarRef& side : outline(joint))
            if (!m.IsBorder(side))
                takenBack[bar(board, side)] = QString(side == wall ? "wall" : "open");
        after = listen(board);
        verifyChange(before, after, takenBack);

        before = after;
        QTest::mouseClick(bar(board, wall), Qt::LeftButton);
        verifyChange(before, listen(board), {{bar(board, wall), QString("open")}});
    }

    // A bar between two placed dominoes stays locked when one of them goes back, and says so.
    void sharedSideStaysLocked() {
        BoardWindow* board = openBoard(5, seededRandom(3));
        const BoardState& m = game();
        const std::vector<BarRef> joints = solution();
        // Two dominoes of the solution that share a side.
        BarRef first, second, shared;
        for (std::size_t i = 0; i < joints.size() && shared.index < 0; ++i)
            for (std::size_t j = i + 1; j < joints.size() && shared.index < 0; ++j)
                for (const BarRef& a : outline(joints[i]))
                    for (const BarRef& b : outline(joints[j]))
                        if (a == b && !m.IsBorder(a)) {
                            first = joints[i];
                            second = joints[j];
                            shared = a;
                        }
        QVERIFY(shared.index >= 0);
        QVERIFY(dropDomino(board, m.BarDomino(first), bar(board, first), {2, 2}));
        QVERIFY(dropDomino(board, m.BarDomino(second), bar(board, second), {2, 2}));
        QCOMPARE(m.State(shared), Int(2 * BarLockStep));
        QCOMPARE(nameOf(bar(board, shared)), QString("locked"));
        QTest::mouseClick(bar(board, first), Qt::LeftButton);
        QCOMPARE(m.State(shared), BarLockStep);
        QCOMPARE(nameOf(bar(board, shared)), QString("locked"));
        QTest::mouseClick(bar(board, second), Qt::LeftButton);
        QCOMPARE(nameOf(bar(board, shared)), QString("open"));
    }

    // A screen reader's press on a bar is a click: wall, no wall, take-back; a locked bar
    // offers no press and ignores one.
    void pressingABarClicksIt() {
        BoardWindow* board = openBoard(4, seededRandom(5));
        const BoardState& m = game();
        const auto [joint, side] = plan(Family::Vertical);
        QVERIFY(joint.index >= 0);
        const auto press = [&](BarRef ref) {
            QAccessibleActionInterface* actions = accessible(bar(board, ref))->actionInterface();
            QVERIFY(actions);
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        const auto offered = [&](BarRef ref) {
            return accessible(bar(board, ref))->actionInterface()->actionNames();
        };
        QCOMPARE(offered(side), QStringList{QAccessibleActionInterface::pressAction()});
        press(side);
        QCOMPARE(m.State(side), BarWall);
        QCOMPARE(nameOf(bar(board, side)), QString("wall"));
        press(side);
        QCOMPARE(m.State(side), BarOpen);

        QVERIFY(dropDomino(board, m.BarDomino(joint), bar(board, joint), {2, 2}));
        QVERIFY(offered(side).isEmpty());
        press(side);
        QCOMPARE(m.State(side), BarLockStep);
        QVERIFY(offered(V(m.VBarIndex(1, 0))).isEmpty()); // a border bar
        press(joint);
        QCOMPARE(m.State(joint), BarOpen);
        QCOMPARE(m.DominoesLeft, m.NumDominoes);
        QCOMPARE(nameOf(bar(board, joint)), QString("open"));
    }

    // A pile domino's press rings its numbers, as a right click does; a placed one offers
    // none.
    void pressingAPileDominoLocatesIt() {
        BoardWindow* board = openBoard(3, seededRandom(4));
        QAccessibleActionInterface* actions = accessible(board->pileLabel(5))->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(board->ringTimer()->isActive());
        const BarRef joint = solution().front();
        const Int d = game().BarDomino(joint);
        QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        QVERIFY(accessible(board->pileLabel(d))->actionInterface()->actionNames().isEmpty());
    }

    // Rings change what the squares show, not what the game is.
    void locateChangesNoName() {
        BoardWindow* board = openBoard(4, seededRandom(2));
        const BarRef joint = solution().front();
        QVERIFY(dropDomino(board, game().BarDomino(joint), bar(board, joint), {2, 2}));
        const Heard before = listen(board);
        QTest::mouseClick(board->pileLabel(game().NumDominoes), Qt::RightButton);
        QVERIFY(board->ringTimer()->isActive());
        QCOMPARE(listen(board), before);
        QVERIFY(QMetaObject::invokeMethod(board->ringTimer(), "timeout"));
        QCOMPARE(listen(board), before);
    }
};

QTEST_MAIN(A11yMovesTest)
#include "a11y_moves_test.moc"
