#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace quorrel;
using quorrel::test::SameBytes;

namespace {

// What must hold between any two moves, whatever was played.
testing::AssertionResult Consistent(const BoardState& m) {
    int covered = 0;
    for (Int cell = 0; cell < m.NumCells(); ++cell) {
        const Int r = m.CellRow(cell);
        const Int c = m.CellCol(cell);
        const Int around[4] = {
            m.VBarState[m.VBarIndex(r, Int(c - 1))], m.VBarState[m.VBarIndex(r, c)],
            m.HBarState[m.HBarIndex(Int(r - 1), c)], m.HBarState[m.HBarIndex(r, c)]};
        int joints = 0, locked = 0;
        for (Int s : around) {
            joints += s == BarJoint ? 1 : 0;
            locked += IsLocked(s) ? 1 : 0;
        }
        const bool isCovered = m.CellCovered[cell];
        if (isCovered != (joints == 1) || joints > 1)
            return testing::AssertionFailure() << "square " << cell << " covered " << isCovered
                                               << " with " << joints << " joints";
        if (isCovered && locked != 3)
            return testing::AssertionFailure()
                   << "covered square " << cell << " has " << locked << " locked sides";
        covered += isCovered ? 1 : 0;
    }

    // Each bar's code is its base (open, wall, joint, border) plus 4 per covered square
    // beside it that is not its own domino.
    int joints = 0;
    std::set<Int> onBoard;
    for (Family f : {Family::Vertical, Family::Horizontal}) {
        for (Int i = 0; i < m.NumBars(f); ++i) {
            const BarRef bar{f, i};
            const Int s = m.State(bar);
            Int a = -1, b = -1; // the squares on either side, -1 off the board
            if (f == Family::Vertical) {
                const Int r = m.VBarRow(i), c = m.VBarCol(i);
                a = c > 0 ? m.CellIndex(r, c) : Int(-1);
                b = c < m.NumCols ? m.CellIndex(r, Int(c + 1)) : Int(-1);
            } else {
                const Int r = m.HBarRow(i), c = m.HBarCol(i);
                a = r > 0 ? m.CellIndex(r, c) : Int(-1);
                b = r < m.NumRows ? m.CellIndex(Int(r + 1), c) : Int(-1);
            }
            const int beside =
                (a >= 0 && m.CellCovered[a] ? 1 : 0) + (b >= 0 && m.CellCovered[b] ? 1 : 0);
            const bool border = m.IsBorder(bar);
            // Codes a bar can reach: interior 0, 1, 2, 4, 5, 8, 9; border 4, 8.
            const unsigned allowed = border ? 0b1'0001'0000u : 0b11'0011'0111u;
            if (s < 0 || s > 9 || !(allowed >> s & 1u))
                return testing::AssertionFailure() << "bar " << i << " reads " << s;
            if (s == BarJoint) {
                ++joints;
                if (beside != 2)
                    return testing::AssertionFailure() << "joint " << i << " over free squares";
                const Int d = m.BarDomino(bar);
                if (!m.ValidDomino(d) || m.InPile[d] || !onBoard.insert(d).second)
                    return testing::AssertionFailure() << "joint " << i << " holds " << d;
            } else if (s / BarLockStep - (border ? 1 : 0) != beside) {
                return testing::AssertionFailure() << "bar " << i << " reads " << s << " beside "
                                                   << beside << " covered squares";
            }
        }
    }

    int inPile = 0;
    for (Int d = 1; d <= m.NumDominoes; ++d) {
        inPile += m.InPile[d] ? 1 : 0;
    }
    if (m.DominoesLeft != inPile || covered != 2 * (m.NumDominoes - m.DominoesLeft) ||
        joints != m.NumDominoes - m.DominoesLeft)
        return testing::AssertionFailure() << "left " << m.DominoesLeft << ", in pile " << inPile
                                           << ", covered " << covered << ", joints " << joints;
    return testing::AssertionSuccess();
}

} // namespace

// Any full placement wins, and only the placement that empties the pile says so: the
// 10th on 3:3, the 55th on 9:9. One module plays every size in turn, small after large.
TEST(Game, LastPlacementWinsTheGame) {
    BoardState m;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        for (Int n : {9, 3, 7, 4, 8, 5, 6}) {
            SCOPED_TRACE(testing::Message() << n << ':' << n << " seed " << seed);
            quorrel::test::NewGame(m, n, seed);
            quorrel::test::Solver solver(m);
            ASSERT_TRUE(solver.Run());
            ASSERT_TRUE(m.Won());
            ASSERT_TRUE(Consistent(m));
            const auto& placements = solver.placements;
            for (std::size_t i = 0; i + 1 < placements.size(); ++i)
                ASSERT_FALSE(placements[i].won) << "placement " << i + 1;
            EXPECT_TRUE(placements.back().won);
            EXPECT_EQ(m.DominoesLeft, 0);

            // Taking the last one back reopens the game; putting it back wins again.
            const MoveResult last = placements.back();
            ASSERT_TRUE(m.ClickBar(last.bar.family, last.bar.index));
            EXPECT_FALSE(m.Won());
            EXPECT_EQ(m.DominoesLeft, 1);
            const MoveResult again = m.DropOnBar(last.bar.family, last.bar.index, last.domino);
            EXPECT_TRUE(again.won);
        }
    }
}

// Random play, biased towards moves that do something, with the board checked after
// every move. A move that reports nothing must have changed nothing, and the reverse.
TEST(Game, RandomPlayKeepsTheBoardConsistent) {
    for (Int n : {3, 6, 9}) {
        for (std::uint64_t seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE(testing::Message() << n << ':' << n << " seed " << seed);
            BoardState m;
            quorrel::test::NewGame(m, n, seed);
            std::mt19937 rng(unsigned(seed * 100 + std::uint64_t(n)));
            auto pick = [&](int lo, int hi) {
                return std::uniform_int_distribution<int>(lo, hi)(rng);
            };
            int placed = 0;
            for (int move = 0; move < 3000; ++move) {
                const Family f = pick(0, 1) ? Family::Vertical : Family::Horizontal;
                const Int bar = Int(pick(-1, m.NumBars(f)));
                const Int fitting = m.ValidBar({f, bar}) ? m.BarDomino({f, bar}) : Int(1);
                const Int domino = pick(0, 9) ? fitting : Int(pick(-1, m.NumDominoes + 1));
                const BoardState before = m;
                MoveResult result;
                switch (pick(0, 3)) {
                case 0: result = m.ClickBar(f, bar); break;
                case 1: result = m.DropOnBar(f, bar, domino); break;
                case 2: {
                    // One draw a line: a call's arguments come in the order the compiler
                    // chooses, and a seed must give the same game under every compiler.
                    const int sx = pick(10, 60), sy = pick(10, 60);
                    const Int cell = Int(pick(-1, m.NumCells()));
                    const int x = pick(0, sx), y = pick(0, sy);
                    result = m.DropOnSquare(cell, domino, x, y, sx, sy);
                    break;
                }
                default:
                    result = f == Family::Vertical ? m.TakeBackAcross(bar) : m.TakeBackDown(bar);
                    break;
                }
                ASSERT_EQ(bool(result), !SameBytes(m, before)) << "move " << move;
                ASSERT_TRUE(Consistent(m)) << "move " << move;
                ASSERT_EQ(result.won, result.kind == MoveKind::Placed && m.Won());
                placed += result.kind == MoveKind::Placed ? 1 : 0;
                if (result.kind == MoveKind::Placed || result.kind == MoveKind::TakenBack) {
                    ASSERT_EQ(m.State(result.bar),
                              result.kind == MoveKind::Placed ? BarJoint : BarOpen);
                    ASSERT_EQ(m.InPile[result.domino],
                              result.kind == MoveKind::Placed ? false : true);
                    ASSERT_EQ(m.BarDomino(result.bar), result.domino);
                }
            }
            // The walk got somewhere: seeds place 87 to 140 dominoes, so half of the
            // fewest leaves room for any other draw of the same odds.
            EXPECT_GT(placed, 40);
        }
    }
}
