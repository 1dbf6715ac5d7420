// Moves outside their rules: each leaves the whole module as it was.
#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

using namespace quorrel;
using quorrel::test::SameBytes;
using quorrel::test::ZeroGame;

// Every test here plays, as the other move tests do, on the constant-0 3:3 board (see
// model_test_kit.h):
//   0 3 2 2 1
//   0 3 3 2 3
//   1 1 0 0 0
//   2 1 3 2 1
// Numbers: 0:0 1, 0:1 2, 0:2 3, 0:3 4, 1:1 5, 1:2 6, 1:3 7, 2:2 8, 2:3 9, 3:3 10.

TEST(Moves, MovesOutsideTheirRulesChangeNothing) {
    BoardState m;
    ZeroGame(m);
    // Domino 5 is 1:1 and covers the two 1s at (3,1) and (3,2). This gives the cases a joint, a
    // covered square and locked bars around the pair.
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(3, 1), 5));
    // Covers the 3 and 2 at (2,3) and (2,4). The same pips lie side by side at (4,3) and (4,4), so
    // domino 9 can later be offered at a place that matches it although it is already used.
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(2, 3), 9));
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(1, 3)));
    // These two bars lie on the border, left of (1,1) and below (4,5). Each is given the number of
    // a domino not yet placed, and the cases offer that same number. A comparison of numbers alone
    // would let the move through, so the refusal has to come from the bar being a border.
    m.VBarDomino[m.VBarIndex(1, 0)] = 4;
    m.HBarDomino[m.HBarIndex(4, 5)] = 2;

    // Bar 14 lies between the covered 1 at (3,2) and the free 0 at (3,3). The case that places
    // across it offers domino 2, which is 0:1 and matches those pips, so only the lock stands in
    // the way.
    const Int locked = m.VBarIndex(3, 2);
    // Bar 3 separates two 2s, and the matching case offers 2:2, domino 8, which is still free. The
    // wall is what must stop it.
    const Int wall = m.VBarIndex(1, 3);
    const Int joint = m.VBarIndex(3, 1);
    // The counts serve as the first index past each family, 24 and 25 here. Since 24 is still a
    // valid horizontal bar, the range has to be checked against the right family.
    const Int nvb = m.NumVBars();
    const Int nhb = m.NumHBars();
    const Int covered = m.CellIndex(3, 2);
    // The same index in the other family is no joint.
    ASSERT_NE(m.HBarState[joint], BarJoint);
    struct Case {
        const char* what;
        // Each move acts on the board passed in as q. The captured m is used only to work out
        // indices, so it stays unchanged as the reference for the comparison below.
        std::function<MoveResult(BoardState&)> move;
    };
    const Case cases[] = {
        {"wall on a locked bar",
         [&](BoardState& q) { return q.ToggleWall(Family::Vertical, locked); }},
        {"wall on a joint", [&](BoardState& q) { return q.ToggleWall(Family::Vertical, joint); }},
        {"wall on a border", [&](BoardState& q) { return q.ToggleWall(Family::Horizontal, 0); }},
        {"wall below the range", [&](BoardState& q) { return q.ToggleWall(Family::Vertical, -1); }},
        {"wall past the verticals",
         [&](BoardState& q) { return q.ToggleWall(Family::Vertical, nvb); }},
        {"wall past the horizontals",
         [&](BoardState& q) { return q.ToggleWall(Family::Horizontal, nhb); }},
        {"wall far off", [&](BoardState& q) { return q.ToggleWall(Family::Horizontal, 32767); }},
        {"click a locked bar", [&](BoardState& q) { return q.ClickBar(Family::Vertical, locked); }},
        {"click off the board",
         [&](BoardState& q) { return q.ClickBar(Family::Horizontal, -32768); }},
        {"across the wrong domino",
         [&](BoardState& q) { return q.PlaceAcross(m.VBarIndex(1, 1), 9); }},
        {"across a wall", [&](BoardState& q) { return q.PlaceAcross(wall, 8); }},
        {"across a joint", [&](BoardState& q) { return q.PlaceAcross(joint, 5); }},
        {"across a locked bar", [&](BoardState& q) { return q.PlaceAcross(locked, 2); }},
        {"across a border with a stale number",
         [&](BoardState& q) { return q.PlaceAcross(m.VBarIndex(1, 0), 4); }},
        {"across a domino already placed",
         [&](BoardState& q) { return q.PlaceAcross(m.VBarIndex(4, 3), 9); }},
        {"across domino 0", [&](BoardState& q) { return q.PlaceAcross(m.VBarIndex(1, 1), 0); }},
        {"across domino past the set",
         [&](BoardState& q) { return q.PlaceAcross(m.VBarIndex(1, 1), 11); }},
        {"across a negative domino",
         [&](BoardState& q) { return q.PlaceAcross(m.VBarIndex(1, 1), -1); }},
        {"across off the board", [&](BoardState& q) { return q.PlaceAcross(nvb, 4); }},
        {"down the wrong domino", [&](BoardState& q) { return q.PlaceDown(m.HBarIndex(1, 1), 2); }},
        {"down a locked bar", [&](BoardState& q) { return q.PlaceDown(m.HBarIndex(1, 3), 9); }},
        {"down a border with a stale number",
         [&](BoardState& q) { return q.PlaceDown(m.HBarIndex(4, 5), 2); }},
        {"down below the range", [&](BoardState& q) { return q.PlaceDown(-1, 1); }},
        {"down off the board", [&](BoardState& q) { return q.PlaceDown(nhb, 1); }},
        {"take back an open bar",
         [&](BoardState& q) { return q.TakeBackAcross(m.VBarIndex(4, 3)); }},
        {"take back a wall", [&](BoardState& q) { return q.TakeBackAcross(wall); }},
        {"take back a locked bar", [&](BoardState& q) { return q.TakeBackAcross(locked); }},
        {"take back down where the joint is across",
         [&](BoardState& q) { return q.TakeBackDown(joint); }},
        {"take back off the board", [&](BoardState& q) { return q.TakeBackAcross(nvb); }},
        {"take back down off the board", [&](BoardState& q) { return q.TakeBackDown(-1); }},
        {"drop on a bar, already placed",
         [&](BoardState& q) { return q.DropOnBar(Family::Vertical, m.VBarIndex(1, 2), 9); }},
        {"drop on a covered square",
         [&](BoardState& q) { return q.DropOnSquare(covered, 6, 20, 20, 40, 40); }},
        {"drop where no side fits",
         [&](BoardState& q) { return q.DropOnSquare(m.CellIndex(1, 1), 10, 20, 20, 40, 40); }},
        {"drop a domino already placed",
         [&](BoardState& q) { return q.DropOnSquare(m.CellIndex(4, 3), 9, 39, 20, 40, 40); }},
        {"drop before the first square",
         [&](BoardState& q) { return q.DropOnSquare(-1, 4, 20, 20, 40, 40); }},
        {"drop past the last square",
         [&](BoardState& q) { return q.DropOnSquare(m.NumCells(), 4, 20, 20, 40, 40); }},
        {"drop a domino past the set",
         [&](BoardState& q) { return q.DropOnSquare(m.CellIndex(1, 1), 11, 20, 20, 40, 40); }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps a move that wrongly succeeds from changing the start
        // position of the cases after it.
        BoardState q = m;
        const MoveResult result = c.move(q);
        EXPECT_FALSE(result) << c.what;
        // The kind is checked as well as the truth value, because callers can read either one.
        EXPECT_EQ(result.kind, MoveKind::None) << c.what;
        // Comparing the whole state also catches a move that reports a refusal after it has
        // already written something, such as a bar state or a covered square.
        EXPECT_TRUE(SameBytes(q, m)) << c.what;
    }
}

// A drop on a square tries its sides nearest first, ties going left, top, bottom, right;
// the domino always covers the square it was dropped on.
