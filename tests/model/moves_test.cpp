#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

using namespace quorrel;
using quorrel::test::SameBytes;
using quorrel::test::ZeroGame;

// Every test here plays on the constant-0 3:3 board (see model_test_kit.h):
//   0 3 2 2 1
//   0 3 3 2 3
//   1 1 0 0 0
//   2 1 3 2 1
// Numbers: 0:0 1, 0:1 2, 0:2 3, 0:3 4, 1:1 5, 1:2 6, 1:3 7, 2:2 8, 2:3 9, 3:3 10.

namespace {
BarRef V(const ModQuorrel& m, Int r, Int c) {
    return {Family::Vertical, m.VBarIndex(r, c)};
}
BarRef H(const ModQuorrel& m, Int r, Int c) {
    return {Family::Horizontal, m.HBarIndex(r, c)};
}

std::string Name(BarRef b) {
    std::string name(1, b.family == Family::Vertical ? 'V' : 'H');
    name += std::to_string(b.index);
    return name;
}
} // namespace

TEST(Moves, NewGameStartsOpenWithTheWholeSetInThePile) {
    for (Int n : {3, 9}) {
        SCOPED_TRACE(n);
        ModQuorrel m;
        quorrel::test::NewGame(m, n, 5);
        for (Family f : {Family::Vertical, Family::Horizontal})
            for (Int i = 0; i < m.NumBars(f); ++i)
                ASSERT_EQ(m.State({f, i}), m.IsBorder({f, i}) ? BarBorder : BarOpen) << i;
        for (Int d = 1; d <= m.NumDominoes; ++d)
            ASSERT_EQ(m.InPile[d], FlagTrue) << d;
        for (Int c = 0; c < m.NumCells(); ++c)
            ASSERT_EQ(m.CellCovered[c], FlagFalse) << c;
        EXPECT_EQ(m.DominoesLeft, m.NumDominoes);
        EXPECT_FALSE(m.Won());

        // A new game over a played one starts from exactly the same state.
        const ModQuorrel fresh = m;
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
    ModQuorrel m;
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
    ModQuorrel m;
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
        const ModQuorrel before = m;
        const MoveResult placed = m.DropOnBar(c.joint.family, c.joint.index, c.domino);
        ASSERT_EQ(placed.kind, MoveKind::Placed);
        EXPECT_EQ(placed.domino, c.domino);
        EXPECT_EQ(placed.bar, c.joint);
        EXPECT_EQ(placed.across(), c.joint.family == Family::Vertical);
        EXPECT_EQ(placed.cells, c.cells);
        EXPECT_EQ(placed.sides, c.sides);
        EXPECT_FALSE(placed.won);
        EXPECT_EQ(m.InPile[c.domino], FlagFalse);
        EXPECT_EQ(m.DominoesLeft, before.DominoesLeft - 1);
        EXPECT_EQ(m.CellCovered[c.cells[0]], FlagTrue);
        EXPECT_EQ(m.CellCovered[c.cells[1]], FlagTrue);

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
    ModQuorrel m;
    ZeroGame(m);
    ASSERT_TRUE(m.ToggleWall(Family::Horizontal, m.HBarIndex(3, 2)));
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(3, 2)));
    const ModQuorrel walled = m;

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
    ModQuorrel m;
    ZeroGame(m);
    const Int joint = m.VBarIndex(3, 1);
    const MoveResult marked = m.ClickBar(Family::Vertical, joint);
    EXPECT_EQ(marked.kind, MoveKind::WallMarked);
    EXPECT_EQ(marked.bar, V(m, 3, 1));
    EXPECT_EQ(m.VBarState[joint], BarWall);
    EXPECT_FALSE(m.BarFits(Family::Vertical, joint, 5));

    const ModQuorrel walled = m;
    EXPECT_FALSE(m.PlaceAcross(joint, 5));
    EXPECT_FALSE(m.DropOnSquare(m.CellIndex(3, 1), 5, 39, 20, 40, 40));
    EXPECT_TRUE(SameBytes(m, walled));

    EXPECT_EQ(m.ClickBar(Family::Vertical, joint).kind, MoveKind::WallRemoved);
    EXPECT_EQ(m.VBarState[joint], BarOpen);
    EXPECT_TRUE(m.PlaceAcross(joint, 5));
    // A click on the joint takes the domino back; a click on a locked bar does nothing.
    const ModQuorrel placed = m;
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
    ModQuorrel m;
    ZeroGame(m);
    const BarRef places[] = {V(m, 1, 2), V(m, 2, 3), V(m, 2, 4), V(m, 4, 3), H(m, 1, 3)};
    for (const BarRef& here : places) {
        SCOPED_TRACE(Name(here));
        const ModQuorrel before = m;
        const MoveResult placed = m.DropOnBar(here.family, here.index, 9);
        ASSERT_EQ(placed.kind, MoveKind::Placed);
        EXPECT_EQ(placed.bar, here);
        EXPECT_EQ(m.State(here), BarJoint);
        for (const BarRef& other : places) {
            if (other == here)
                continue;
            const ModQuorrel now = m;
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
TEST(Moves, MovesOutsideTheirRulesChangeNothing) {
    ModQuorrel m;
    ZeroGame(m);
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(3, 1), 5));
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(2, 3), 9));
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(1, 3)));
    m.VBarDomino[m.VBarIndex(1, 0)] = 4;
    m.HBarDomino[m.HBarIndex(4, 5)] = 2;

    const Int locked = m.VBarIndex(3, 2);
    const Int wall = m.VBarIndex(1, 3);
    const Int joint = m.VBarIndex(3, 1);
    const Int nvb = m.NumVBars();
    const Int nhb = m.NumHBars();
    const Int covered = m.CellIndex(3, 2);
    // The same index in the other family is no joint.
    ASSERT_NE(m.HBarState[joint], BarJoint);
    struct Case {
        const char* what;
        std::function<MoveResult(ModQuorrel&)> move;
    };
    const Case cases[] = {
        {"wall on a locked bar",
         [&](ModQuorrel& q) { return q.ToggleWall(Family::Vertical, locked); }},
        {"wall on a joint", [&](ModQuorrel& q) { return q.ToggleWall(Family::Vertical, joint); }},
        {"wall on a border", [&](ModQuorrel& q) { return q.ToggleWall(Family::Horizontal, 0); }},
        {"wall below the range", [&](ModQuorrel& q) { return q.ToggleWall(Family::Vertical, -1); }},
        {"wall past the verticals",
         [&](ModQuorrel& q) { return q.ToggleWall(Family::Vertical, nvb); }},
        {"wall past the horizontals",
         [&](ModQuorrel& q) { return q.ToggleWall(Family::Horizontal, nhb); }},
        {"wall far off", [&](ModQuorrel& q) { return q.ToggleWall(Family::Horizontal, 32767); }},
        {"click a locked bar", [&](ModQuorrel& q) { return q.ClickBar(Family::Vertical, locked); }},
        {"click off the board",
         [&](ModQuorrel& q) { return q.ClickBar(Family::Horizontal, -32768); }},
        {"across the wrong domino",
         [&](ModQuorrel& q) { return q.PlaceAcross(m.VBarIndex(1, 1), 9); }},
        {"across a wall", [&](ModQuorrel& q) { return q.PlaceAcross(wall, 8); }},
        {"across a joint", [&](ModQuorrel& q) { return q.PlaceAcross(joint, 5); }},
        {"across a locked bar", [&](ModQuorrel& q) { return q.PlaceAcross(locked, 2); }},
        {"across a border with a stale number",
         [&](ModQuorrel& q) { return q.PlaceAcross(m.VBarIndex(1, 0), 4); }},
        {"across a domino already placed",
         [&](ModQuorrel& q) { return q.PlaceAcross(m.VBarIndex(4, 3), 9); }},
        {"across domino 0", [&](ModQuorrel& q) { return q.PlaceAcross(m.VBarIndex(1, 1), 0); }},
        {"across domino past the set",
         [&](ModQuorrel& q) { return q.PlaceAcross(m.VBarIndex(1, 1), 11); }},
        {"across a negative domino",
         [&](ModQuorrel& q) { return q.PlaceAcross(m.VBarIndex(1, 1), -1); }},
        {"across off the board", [&](ModQuorrel& q) { return q.PlaceAcross(nvb, 4); }},
        {"down the wrong domino", [&](ModQuorrel& q) { return q.PlaceDown(m.HBarIndex(1, 1), 2); }},
        {"down a locked bar", [&](ModQuorrel& q) { return q.PlaceDown(m.HBarIndex(1, 3), 9); }},
        {"down a border with a stale number",
         [&](ModQuorrel& q) { return q.PlaceDown(m.HBarIndex(4, 5), 2); }},
        {"down below the range", [&](ModQuorrel& q) { return q.PlaceDown(-1, 1); }},
        {"down off the board", [&](ModQuorrel& q) { return q.PlaceDown(nhb, 1); }},
        {"take back an open bar",
         [&](ModQuorrel& q) { return q.TakeBackAcross(m.VBarIndex(4, 3)); }},
        {"take back a wall", [&](ModQuorrel& q) { return q.TakeBackAcross(wall); }},
        {"take back a locked bar", [&](ModQuorrel& q) { return q.TakeBackAcross(locked); }},
        {"take back down where the joint is across",
         [&](ModQuorrel& q) { return q.TakeBackDown(joint); }},
        {"take back off the board", [&](ModQuorrel& q) { return q.TakeBackAcross(nvb); }},
        {"take back down off the board", [&](ModQuorrel& q) { return q.TakeBackDown(-1); }},
        {"drop on a bar, already placed",
         [&](ModQuorrel& q) { return q.DropOnBar(Family::Vertical, m.VBarIndex(1, 2), 9); }},
        {"drop on a covered square",
         [&](ModQuorrel& q) { return q.DropOnSquare(covered, 6, 20, 20, 40, 40); }},
        {"drop where no side fits",
         [&](ModQuorrel& q) { return q.DropOnSquare(m.CellIndex(1, 1), 10, 20, 20, 40, 40); }},
        {"drop a domino already placed",
         [&](ModQuorrel& q) { return q.DropOnSquare(m.CellIndex(4, 3), 9, 39, 20, 40, 40); }},
        {"drop before the first square",
         [&](ModQuorrel& q) { return q.DropOnSquare(-1, 4, 20, 20, 40, 40); }},
        {"drop past the last square",
         [&](ModQuorrel& q) { return q.DropOnSquare(m.NumCells(), 4, 20, 20, 40, 40); }},
        {"drop a domino past the set",
         [&](ModQuorrel& q) { return q.DropOnSquare(m.CellIndex(1, 1), 11, 20, 20, 40, 40); }},
    };
    for (const Case& c : cases) {
        ModQuorrel q = m;
        const MoveResult result = c.move(q);
        EXPECT_FALSE(result) << c.what;
        EXPECT_EQ(result.kind, MoveKind::None) << c.what;
        EXPECT_TRUE(SameBytes(q, m)) << c.what;
    }
}

// A drop on a square tries its sides nearest first, ties going left, top, bottom, right;
// the domino always covers the square it was dropped on.
TEST(Moves, DropOnSquareTakesTheNearestSideThatFits) {
    struct Case {
        const char* what;
        Int row, col, domino;
        int x, y, sx, sy;
        std::function<void(ModQuorrel&)> before; // may be empty
        bool across;
        Int jointRow, jointCol; // the joint as the VBarIndex or HBarIndex arguments
    };
    const auto wallRightOf24 = [](ModQuorrel& m) {
        ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(2, 4)));
    };
    const auto lockRightOf24 = [](ModQuorrel& m) {
        ASSERT_TRUE(m.PlaceDown(m.HBarIndex(2, 5), 4)); // 3 over 0 on (2,5)-(3,5)
    };
    const Case cases[] = {
        {"middle, left and right fit: left", 2, 4, 9, 20, 20, 40, 40, {}, true, 2, 3},
        {"nearer the right", 2, 4, 9, 30, 20, 40, 40, {}, true, 2, 4},
        {"wall on the nearer side", 2, 4, 9, 30, 20, 40, 40, wallRightOf24, true, 2, 3},
        {"nearer side locked by a domino", 2, 4, 9, 30, 20, 40, 40, lockRightOf24, true, 2, 3},
        {"middle, top and bottom fit: top", 3, 4, 3, 20, 20, 40, 40, {}, false, 2, 4},
        {"nearer the bottom", 3, 4, 3, 20, 30, 40, 40, {}, false, 3, 4},
        {"middle, top and right fit: top", 2, 2, 10, 20, 20, 40, 40, {}, false, 1, 2},
        {"at the right edge", 2, 2, 10, 39, 20, 40, 40, {}, true, 2, 2},
        {"middle, left and bottom fit: left", 1, 3, 9, 20, 20, 40, 40, {}, true, 1, 2},
        {"on the top edge, top is the border", 1, 3, 9, 20, 0, 40, 40, {}, true, 1, 2},
        {"bottom right corner, only the farthest fits", 4, 5, 6, 38, 20, 40, 40, {}, true, 4, 4},
        {"first column at the left edge", 3, 1, 6, 2, 30, 40, 40, {}, false, 3, 1},
        {"first column, middle height", 3, 1, 5, 2, 20, 40, 40, {}, true, 3, 1},
        {"wide square, only the far side fits", 4, 5, 6, 30, 10, 60, 20, {}, true, 4, 4},
        {"tall square, only the far side fits", 3, 1, 6, 10, 30, 20, 60, {}, false, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModQuorrel m;
        ZeroGame(m);
        if (c.before)
            c.before(m);
        const Int cell = m.CellIndex(c.row, c.col);
        const MoveResult r = m.DropOnSquare(cell, c.domino, c.x, c.y, c.sx, c.sy);
        EXPECT_EQ(r.kind, MoveKind::Placed);
        if (!r)
            continue;
        EXPECT_EQ(r.domino, c.domino);
        EXPECT_EQ(r.bar, c.across ? V(m, c.jointRow, c.jointCol) : H(m, c.jointRow, c.jointCol));
        EXPECT_NE(std::find(r.cells.begin(), r.cells.end(), cell), r.cells.end());
    }
}

TEST(Moves, RingShowsWhereEachHalfOfTheDominoCouldGo) {
    ModQuorrel m;
    ZeroGame(m);
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(3, 1), 5)); // covers two 1s
    struct Case {
        Int row, col, domino;
        Ring ring;
    };
    for (const Case& c : {
             Case{1, 1, 4, Ring::Low},  // 0 of 0:3
             Case{1, 2, 4, Ring::High}, // 3 of 0:3
             Case{1, 3, 4, Ring::None}, // 2 is on neither half
             Case{1, 1, 1, Ring::Low},  // a double only ever shows the low ring
             Case{2, 2, 10, Ring::Low}, // 3 of 3:3
             Case{4, 2, 5, Ring::Low},  // free 1 for 1:1
             Case{3, 2, 5, Ring::None}, // covered square
             Case{3, 1, 2, Ring::None}, // covered square, even though 1 is on 0:1
             Case{1, 5, 7, Ring::Low},  // 1 of 1:3
             Case{2, 5, 7, Ring::High}, // 3 of 1:3
         })
        EXPECT_EQ(m.RingFor(m.CellIndex(c.row, c.col), c.domino), c.ring)
            << c.row << ',' << c.col << " domino " << c.domino;
    for (Int domino : {0, 11, -1})
        EXPECT_EQ(m.RingFor(0, domino), Ring::None) << domino;
    for (Int cell : {-1, 20})
        EXPECT_EQ(m.RingFor(cell, 4), Ring::None) << cell;
}
