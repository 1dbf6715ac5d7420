// A drop on a square, by the side nearest the drop point that fits, and the locate rings
// that show where each half of a domino could go.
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

// Every test here plays, as the other move tests do, on the constant-0 3:3 board (see
// model_test_kit.h):
//   0 3 2 2 1
//   0 3 3 2 3
//   1 1 0 0 0
//   2 1 3 2 1
// Numbers: 0:0 1, 0:1 2, 0:2 3, 0:3 4, 1:1 5, 1:2 6, 1:3 7, 2:2 8, 2:3 9, 3:3 10.


TEST(Moves, DropOnSquareTakesTheNearestSideThatFits) {
    struct Case {
        const char* what;
        Int row, col, domino;
        int x, y, sx, sy;
        std::function<void(BoardState&)> before; // may be empty
        bool across;
        Int jointRow, jointCol; // the joint as the VBarIndex or HBarIndex arguments
    };
    const auto wallRightOf24 = [](BoardState& m) {
        ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(2, 4)));
    };
    const auto lockRightOf24 = [](BoardState& m) {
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
        BoardState m;
        ZeroGame(m);
        if (c.before) c.before(m);
        const Int cell = m.CellIndex(c.row, c.col);
        const MoveResult r = m.DropOnSquare(cell, c.domino, c.x, c.y, c.sx, c.sy);
        EXPECT_EQ(r.kind, MoveKind::Placed);
        if (!r) continue;
        EXPECT_EQ(r.domino, c.domino);
        EXPECT_EQ(r.bar, c.across ? V(m, c.jointRow, c.jointCol) : H(m, c.jointRow, c.jointCol));
        EXPECT_NE(std::find(r.cells.begin(), r.cells.end(), cell), r.cells.end());
    }
}

TEST(Moves, RingShowsWhereEachHalfOfTheDominoCouldGo) {
    BoardState m;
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
