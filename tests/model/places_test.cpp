// What a player asks of the board: where a domino can still go, where one lies, what fits
// beside a square and how many walls stand.
#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorrel;
using quorrel::test::H;
using quorrel::test::V;
using quorrel::test::ZeroGame;

// The constant-0 3:3 board (model_test_kit.h):
//   0 3 2 2 1
//   0 3 3 2 3
//   1 1 0 0 0
//   2 1 3 2 1
// Numbers: 0:0 1, 0:1 2, 0:2 3, 0:3 4, 1:1 5, 1:2 6, 1:3 7, 2:2 8, 2:3 9, 3:3 10.
namespace {
constexpr Int D23 = 9;
constexpr Int D33 = 10;
} // namespace

TEST(Places, EveryOpenPairInReadingOrderAndNoneOnceLockedWalledOrPlaced) {
    BoardState m;
    ZeroGame(m);
    EXPECT_EQ(m.PlacesFor(D23),
              (std::vector<BarRef>{V(m, 1, 2), H(m, 1, 3), V(m, 2, 3), V(m, 2, 4), V(m, 4, 3)}));
    EXPECT_EQ(m.PlacesFor(D33), (std::vector<BarRef>{H(m, 1, 2), V(m, 2, 2)}));

    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(1, 2), D23));
    // On the board it can go nowhere; 3:3 loses the pair that 2:3 now borders.
    EXPECT_TRUE(m.PlacesFor(D23).empty());
    EXPECT_EQ(m.PlacesFor(D33), (std::vector<BarRef>{V(m, 2, 2)}));
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(2, 2)));
    EXPECT_TRUE(m.PlacesFor(D33).empty());
    EXPECT_TRUE(m.PlacesFor(0).empty());
}

TEST(Places, JointOfADominoAndOfTheSquaresItCovers) {
    BoardState m;
    ZeroGame(m);
    EXPECT_EQ(m.JointOf(D23).index, -1);
    EXPECT_EQ(m.JointAt(m.CellIndex(1, 3)).index, -1);
    ASSERT_TRUE(m.PlaceDown(m.HBarIndex(1, 3), D23));
    EXPECT_EQ(m.JointOf(D23), H(m, 1, 3));
    EXPECT_EQ(m.JointAt(m.CellIndex(1, 3)), H(m, 1, 3));
    EXPECT_EQ(m.JointAt(m.CellIndex(2, 3)), H(m, 1, 3));
    // A neighbour's bar toward it is locked, not a joint.
    EXPECT_EQ(m.JointAt(m.CellIndex(2, 2)).index, -1);
    ASSERT_TRUE(m.TakeBackDown(m.HBarIndex(1, 3)));
    EXPECT_EQ(m.JointOf(D23).index, -1);
}

TEST(Places, FitsAroundASquareAreItsOpenSidesWithAPileDomino) {
    BoardState m;
    ZeroGame(m);
    // (2, 3) shows 3: left 3:3, top 2:3, bottom 0:3, right 2:3.
    EXPECT_EQ(m.FitsAround(m.CellIndex(2, 3)),
              (std::vector<BarRef>{V(m, 2, 2), H(m, 1, 3), H(m, 2, 3), V(m, 2, 3)}));
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(1, 2), D23));
    // The top is locked now and 2:3 is on the board, so the right takes nothing either.
    EXPECT_EQ(m.FitsAround(m.CellIndex(2, 3)), (std::vector<BarRef>{V(m, 2, 2), H(m, 2, 3)}));
    // A corner square has no border side among them; a covered one has none at all.
    EXPECT_EQ(m.FitsAround(m.CellIndex(1, 1)), (std::vector<BarRef>{H(m, 1, 1)}));
    EXPECT_TRUE(m.FitsAround(m.CellIndex(1, 2)).empty());
}

TEST(Places, WallsCountedAlsoWhenADominoBesideLocksThem) {
    BoardState m;
    ZeroGame(m);
    EXPECT_EQ(m.WallCount(), 0);
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(1, 1)));
    ASSERT_TRUE(m.ToggleWall(Family::Horizontal, m.HBarIndex(1, 3)));
    EXPECT_EQ(m.WallCount(), 2);
    // 2:3 across (1, 2)-(1, 3) borders both walls: locked, still walls.
    ASSERT_TRUE(m.PlaceAcross(m.VBarIndex(1, 2), D23));
    EXPECT_EQ(m.WallCount(), 2);
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(3, 1)));
    ASSERT_TRUE(m.ToggleWall(Family::Vertical, m.VBarIndex(3, 1)));
    EXPECT_EQ(m.WallCount(), 2);
}
