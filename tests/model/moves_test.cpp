#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

using namespace quorrel;
using quorrel::test::SameBytes;
using quorrel::test::H;
using quorrel::test::V;
using quorrel::test::ZeroGame;

// Every test here plays on the constant-0 3:3 board (see model_test_kit.h):
//   0 3 2 2 1
//   0 3 3 2 3
//   1 1 0 0 0
//   2 1 3 2 1
// Numbers: 0:0 1, 0:1 2, 0:2 3, 0:3 4, 1:1 5, 1:2 6, 1:3 7, 2:2 8, 2:3 9, 3:3 10.


namespace {
std::string Name(BarRef b) {
    std::string name(1, b.family == Family::Vertical ? 'V' : 'H');
    name += std::to_string(b.index);
    return name;
}
} // namespace

TEST(Moves, NewGameStartsOpenWithTheWholeSetInThePile) {
    for (Int n : {3, 9}) {
        SCOPED_TRACE(n);
        BoardState m;
        quorrel::test::NewGame(m, n, 5);
        for (Family f : {Family::Vertical, Family::Horizontal})
            for (Int i = 0; i < m.NumBars(f); ++i)
                ASSERT_EQ(m.State({f, i}), m.IsBorder({f, i}) ? BarBorder : BarOpen) << i;
        for (Int d = 1; d <= m.NumDominoes; ++d)
            ASSERT_TRUE(m.InPile[d]) << d;
        for (Int c = 0; c < m.NumCells(); ++c)
            ASSERT_FALSE(m.CellCovered[c]) << c;
        EXPECT_EQ(m.DominoesLeft, m.NumDominoes);
        EXPECT_FALSE(m.Won());

        // A new game over a played one starts from exactly the same state.
        const BoardState fresh = m;
        quorrel::test::Solver solver{m};
        ASSERT_TRUE(solver.Run());
        const BarRef first = solver.placements.front().bar;
        ASSERT_TRUE(m.ClickBar(first.family, first.index)); // take it back
        ASSERT_TRUE(m.ClickBar(first.family, first.index)); // and wall it
        m.ResetPlay();
        EXPECT_TRUE(SameBytes(m, fresh));
    }
}

TEST(Moves, BarDominoesComeFromTheTwoSquares) {
    BoardState m;
    ZeroGame(m);
    // Every place domino 9 (2:3) fits, either way round, and nowhere else.
    std::set<std::string> fits;
    for (Family f : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < m.NumBars(f); ++i)
            if (m.BarFits(f, i, 9))
                fits.insert(Name({f, i}));
    EXPECT_EQ(fits, (std::set<std::string>{Name(V(m, 1, 2)), Name(V(m, 2, 3)), Name(V(m, 2, 4)),
                                           Name(V(m, 4, 3)), Name(H(m, 1, 3))}));
    EXPECT_EQ(m.VBarDomino[m.VBarIndex(3, 1)], 5);  // a double between two equal numbers
    EXPECT_EQ(m.HBarDomino[m.HBarIndex(3, 5)], 2);  // 0 over 1
    EXPECT_EQ(m.HBarDomino[m.HBarIndex(1, 2)], 10); // 3 over 3
}

// The result names the joint, the two squares (left or upper first) and the six sides in
// the order they change; the window repaints exactly those.
TEST(Moves, PlacementReportsWhatItTouched) {
    BoardState m;
    ZeroGame(m);
    struct Case {
        BarRef joint;
        Int domino;
        std::array<Int, 2> cells;
        std::array<BarRef, 6> sides;
    };
    const Case cases[] = {
        // Across 1:1 at (3,1)-(3,2): left end, right end, above left, above right, below left,
        // below right.
        {V(m, 3, 1),
         5,
         {m.CellIndex(3, 1), m.CellIndex(3, 2)},
         {V(m, 3, 0), V(m, 3, 2), H(m, 2, 1), H(m, 2, 2), H(m, 3, 1), H(m, 3, 2)}},
        // Down 3:3 at (1,2)-(2,2): top end, bottom end, left of upper, left of lower, right of
        // upper, right of lower.
        {H(m, 1, 2),
         10,
         {m.CellIndex(1, 2), m.CellIndex(2, 2)},
         {H(m, 0, 2), H(m, 2, 2), V(m, 1, 1), V(m, 2, 1), V(m, 1, 2), V(m, 2, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.joint));
        const BoardState before = m;
        const MoveResult placed = m.DropOnBar(c.joint.family, c.joint.index, c.domino);
        ASSERT_EQ(placed.kind, MoveKind::Placed);
        EXPECT_EQ(placed.domino, c.domino);
        EXPECT_EQ(placed.bar, c.joint);
        EXPECT_EQ(placed.across(), c.joint.family == Family::Vertical);
        EXPECT_EQ(placed.cells, c.cells);
        EXPECT_EQ(placed.sides, c.sides);
        EXPECT_FALSE(placed.won);
        EXPECT_FALSE(m.InPile[c.domino]);
        EXPECT_EQ(m.DominoesLeft, before.DominoesLeft - 1);
        EXPECT_TRUE(m.CellCovered[c.cells[0]]);
        EXPECT_TRUE(m.CellCovered[c.cells[1]]);

        const MoveResult back = c.joint.family == Family::Vertical ? m.TakeBackAcross(c.joint.index)
                                                                   : m.TakeBackDown(c.joint.index);
        ASSERT_EQ(back.kind, MoveKind::TakenBack);
        EXPECT_EQ(back.domino, c.domino);
        EXPECT_EQ(back.bar, c.joint);
        EXPECT_EQ(back.cells, c.cells);
        EXPECT_EQ(back.sides, c.sides);
        EXPECT_TRUE(SameBytes(m, before)) << "take-back must undo the placement exactly";
    }
}

// Two dominoes one above the other, 1:1 across (3,1)-(3,2) and 1:2 across (4,1)-(4,2),
// with walls on the bar between them at column 2 and right of the upper one.
TEST(Moves, BarCodesCountTheDominoesAroundThem) {
    BoardState m;
    ZeroGame(m);
    ASSERT_TRUE(m.ToggleWall(Family::Horizontal, m.HBarIndex(3, 2)));
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(3, 2)));
    const BoardState walled = m;

    const BarRef watched[] = {
        V(m, 3, 1), // upper joint
        V(m, 4, 1), // lower joint
        H(m, 3, 1), // between them, open
        H(m, 3, 2), // between them, wall
        V(m, 3, 2), // beside the upper one, wall
        H(m, 2, 1), // above the upper one, open
        V(m, 3, 0), // left border of the upper one
        H(m, 4, 1), // bottom border under the lower one
    };
    struct Step {
        const char* what;
        std::function<MoveResult()> move;
        Int codes[8];
    };
    const Step steps[] = {
        {"place upper",
         [&] { return m.PlaceAcross(m.VBarIndex(3, 1), 5); },
         {2, 0, 4, 5, 5, 4, 8, 4}},
        {"place lower",
         [&] { return m.PlaceAcross(m.VBarIndex(4, 1), 6); },
         {2, 2, 8, 9, 5, 4, 8, 8}},
        {"take back upper",
         [&] { return m.TakeBackAcross(m.VBarIndex(3, 1)); },
         {0, 2, 4, 5, 1, 0, 4, 8}},
        {"take back lower",
         [&] { return m.TakeBackAcross(m.VBarIndex(4, 1)); },
         {0, 0, 0, 1, 1, 0, 4, 4}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.move());
        for (std::size_t i = 0; i < std::size(watched); ++i)
            EXPECT_EQ(m.State(watched[i]), step.codes[i]) << Name(watched[i]);
    }
    EXPECT_TRUE(SameBytes(m, walled));
}

TEST(Moves, WallOnTheJointBlocksPlacementUntilRemoved) {
    BoardState m;
    ZeroGame(m);
    const Int joint = m.VBarIndex(3, 1);
    const MoveResult marked = m.ClickBar(Family::Vertical, joint);
    EXPECT_EQ(marked.kind, MoveKind::WallMarked);
    EXPECT_EQ(marked.bar, V(m, 3, 1));
    EXPECT_EQ(m.VBarState[joint], BarWall);
    EXPECT_FALSE(m.BarFits(Family::Vertical, joint, 5));

    const BoardState walled = m;
    EXPECT_FALSE(m.PlaceAcross(joint, 5));
    EXPECT_FALSE(m.DropOnSquare(m.CellIndex(3, 1), 5, 39, 20, 40, 40));
    EXPECT_TRUE(SameBytes(m, walled));

    EXPECT_EQ(m.ClickBar(Family::Vertical, joint).kind, MoveKind::WallRemoved);
    EXPECT_EQ(m.VBarState[joint], BarOpen);
    EXPECT_TRUE(m.PlaceAcross(joint, 5));
    // A click on the joint takes the domino back; a click on a locked bar does nothing.
    const BoardState placed = m;
    EXPECT_FALSE(m.ClickBar(Family::Vertical, m.VBarIndex(3, 2)));
    EXPECT_FALSE(m.ClickBar(Family::Vertical, m.VBarIndex(3, 0)));
    EXPECT_TRUE(SameBytes(m, placed));
    const MoveResult back = m.ClickBar(Family::Vertical, joint);
    EXPECT_EQ(back.kind, MoveKind::TakenBack);
    EXPECT_EQ(back.domino, 5);
    EXPECT_EQ(m.VBarState[joint], BarOpen);
}

// The player may lay a domino on any pair that shows its numbers, not only where the
// puzzle has it; it goes exactly where it is dropped, and only once.
TEST(Moves, SamePairCanStandWhereverItFits) {
    BoardState m;
    ZeroGame(m);
    const BarRef places[] = {V(m, 1, 2), V(m, 2, 3), V(m, 2, 4), V(m, 4, 3), H(m, 1, 3)};
    for (const BarRef& here : places) {
        SCOPED_TRACE(Name(here));
        const BoardState before = m;
        const MoveResult placed = m.DropOnBar(here.family, here.index, 9);
        ASSERT_EQ(placed.kind, MoveKind::Placed);
        EXPECT_EQ(placed.bar, here);
        EXPECT_EQ(m.State(here), BarJoint);
        for (const BarRef& other : places) {
            if (other == here)
                continue;
            const BoardState now = m;
            EXPECT_FALSE(m.DropOnBar(other.family, other.index, 9)) << Name(other);
            EXPECT_TRUE(SameBytes(m, now)) << Name(other);
        }
        EXPECT_TRUE(m.ClickBar(here.family, here.index));
        EXPECT_TRUE(SameBytes(m, before));
    }
}

// Moves outside their preconditions change nothing at all and report nothing. The board:
// 1:1 across (3,1)-(3,2), 2:3 across (2,3)-(2,4), a wall on the 2:2 bar at (1,3)-(1,4),
// and stale domino numbers on two border bars, as a larger game leaves behind.
