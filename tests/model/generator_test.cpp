#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using namespace quorrel;
using quorrel::test::Rows;
using quorrel::test::SetUpSizes;

namespace {
using Square = std::pair<int, int>;

// The order of squares an attempt steps through when nothing stops it: for each ring,
// one diagonal from each corner in turn.
std::vector<Square> FullWalkOrder(const BoardState& m) {
    std::vector<Square> order;
    auto diagonal = [&](int r, int c, int dr, int dc) {
        for (; r >= 1 && r <= m.NumRows && c >= 1 && c <= m.NumCols; r += dr, c += dc)
            order.emplace_back(r, c);
    };
    for (int i = 0; i <= m.HighDouble; ++i) {
        diagonal(i + 1, 1, -1, 1);
        diagonal(1, m.NumCols - i, 1, 1);
        diagonal(m.NumRows - i, m.NumCols, 1, -1);
        diagonal(m.NumRows, i + 1, -1, -1);
    }
    return order;
}

// Splits a visit log into attempts, each of which must be a prefix of the full walk.
// Returns the length of each attempt, or an empty list if the log does not fit.
std::vector<std::size_t> SplitIntoAttempts(const std::vector<Square>& log,
                                           const std::vector<Square>& full) {
    std::vector<std::size_t> attempts;
    std::size_t p = 0;
    for (const Square& v : log) {
        if (p < full.size() && v == full[p]) {
            ++p;
        } else if (v == full[0]) {
            attempts.push_back(p);
            p = 1;
        } else {
            return {};
        }
    }
    attempts.push_back(p);
    return attempts;
}

// A seeded source that keeps every number it hands out.
struct Recorder {
    ClockRandom random;
    std::vector<double> draws;
    double operator()() { return draws.emplace_back(random()); }
};

// A source that plays back fixed numbers, then a constant.
struct Script {
    std::vector<double> values;
    double after = 0.0;
    std::size_t used = 0;
    double operator()() { return used < values.size() ? values[used++] : (++used, after); }
};

Int DirectionTo(int dr, int dc) {
    if (dr == -1 && dc == 0)
        return DirUp;
    if (dr == 1 && dc == 0)
        return DirDown;
    if (dr == 0 && dc == 1)
        return DirRight;
    if (dr == 0 && dc == -1)
        return DirLeft;
    return DirNone;
}
} // namespace

TEST(Generator, ConstantSourcesGiveTheKnownBoards) {
    struct Case {
        double value;
        const char* board;
    };
    for (const Case& c : {Case{0.0, "0 3 2 2 1 / 0 3 3 2 3 / 1 1 0 0 0 / 2 1 3 2 1"},
                          Case{0.75, "2 2 3 3 2 / 2 1 1 1 1 / 3 0 3 2 0 / 1 0 3 0 0"}}) {
        BoardState m;
        m.FillDominoTables(3);
        m.ComputeSizes();
        EXPECT_EQ(m.Generate([&] { return c.value; }, NoVisit{}), 1) << c.value;
        EXPECT_EQ(Rows(m), c.board) << c.value;
    }
}

// A source may return the top of its range, 1 itself: each position drawn from the bag is
// still one of the dominoes left in it, so every size holds the whole set once.
TEST(Generator, DrawsOfExactlyOnePickTheLastDominoLeft) {
    for (Int n = 3; n <= 9; ++n) {
        SCOPED_TRACE(testing::Message() << n << ':' << n);
        BoardState m;
        SetUpSizes(m, n);
        Int link[MaxRows + 2][MaxCols + 2]{};
        m.Generate([] { return 1.0; }, [&](int r, int c) { link[r][c] = m.Grid[r][c][1]; });
        std::vector<int> placed(std::size_t(m.NumDominoes) + 1, 0);
        for (Int r = 1; r <= m.NumRows; ++r) {
            for (Int c = 1; c <= m.NumCols; ++c) {
                const Int v = m.Value(r, c);
                ASSERT_TRUE(v >= 0 && v <= n) << r << ',' << c;
                if (link[r][c] == DirRight)
                    ++placed[std::size_t(m.DominoOf[v][m.Value(r, Int(c + 1))])];
                if (link[r][c] == DirDown)
                    ++placed[std::size_t(m.DominoOf[v][m.Value(Int(r + 1), c)])];
            }
        }
        for (Int d = 1; d <= m.NumDominoes; ++d)
            EXPECT_EQ(placed[std::size_t(d)], 1) << "domino " << d;
    }
}

// Every number different (k times the golden ratio, from an offset, modulo 1), so that a
// draw taken out of turn, one too many or too few, or the position and orientation draws
// of a domino swapped all lay another board. Boards with one attempt and with restarts.
TEST(Generator, DistinctDrawsGiveExactlyTheirBoard) {
    struct Case {
        Int n;
        double offset;
        int attempts;
        std::size_t draws;
        const char* board;
    };
    const Case cases[] = {
        {3, 0.0, 1, 26, "2 3 1 0 2 / 2 2 0 0 3 / 1 1 0 3 1 / 1 2 0 3 3"},
        {3, 0.9, 2, 35, "1 0 3 1 2 / 0 1 3 0 0 / 3 0 2 2 2 / 3 1 1 3 2"},
        {6, 0.0, 1, 73,
         "2 3 5 5 5 1 2 4 / 3 5 6 3 0 4 1 1 / 4 4 5 0 1 6 1 5 / 1 2 3 3 0 4 0 0 / "
         "6 2 3 4 6 6 5 2 / 3 6 2 0 4 5 4 6 / 1 3 2 0 2 0 6 1"},
        {9, 0.0, 8, 397,
         "3 2 3 9 5 9 4 7 1 3 3 / 4 1 0 3 1 2 0 8 7 8 1 / 8 7 7 6 4 6 5 9 5 0 9 / "
         "1 6 6 3 6 3 0 2 5 2 8 / 5 8 6 8 5 0 4 1 6 9 9 / 9 9 8 8 7 8 7 4 2 4 3 / "
         "2 6 6 4 9 5 7 0 9 4 5 / 2 0 7 5 0 4 3 5 5 6 1 / 2 0 2 2 6 3 7 8 4 1 1 / "
         "0 7 0 1 1 4 9 3 7 2 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << ':' << c.n << " from " << c.offset);
        BoardState m;
        SetUpSizes(m, c.n);
        std::size_t drawn = 0;
        const auto distinct = [&] {
            return std::fmod(c.offset + double(drawn++) * 0.6180339887498949, 1.0);
        };
        EXPECT_EQ(m.Generate(distinct, NoVisit{}), c.attempts);
        EXPECT_EQ(drawn, c.draws);
        EXPECT_EQ(Rows(m), c.board);
    }
}

// Each attempt steps through the walks in order, every square twice; an abandoned attempt
// is a prefix of that and the next one starts over at (1,1). All sizes, one module reused
// from large to small so that stale rows and columns beyond the board are present.
TEST(Generator, VisitsFollowTheWalksAndRestartFromTheFirstSquare) {
    BoardState m;
    for (Int n : {9, 3, 8, 4, 7, 5, 6}) {
        SetUpSizes(m, n);
        const std::vector<Square> full = FullWalkOrder(m);
        int times[MaxRows + 2][MaxCols + 2]{};
        for (const auto& [r, c] : full)
            ++times[r][c];
        for (Int r = 1; r <= m.NumRows; ++r)
            for (Int c = 1; c <= m.NumCols; ++c)
                ASSERT_EQ(times[r][c], 2) << r << ',' << c;
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << n << ':' << n << " seed " << seed);
            std::vector<Square> log;
            const int attempts =
                m.Generate(ClockRandom(seed), [&](int r, int c) { log.emplace_back(r, c); });
            const std::vector<std::size_t> split = SplitIntoAttempts(log, full);
            ASSERT_FALSE(split.empty()) << "visit outside the walk order";
            ASSERT_EQ(split.size(), std::size_t(attempts));
            EXPECT_EQ(split.back(), full.size()) << "the last attempt must finish its walks";
            for (std::size_t a = 0; a + 1 < split.size(); ++a)
                EXPECT_LT(split[a], full.size()) << "attempt " << a + 1 << " was abandoned";
        }
    }
}

// Hand-picked numbers that make the first 3:3 attempt fail at its 15th visit, (1,3), then
// zeros. Starting over must clear the links and every walk setting, so the board is the
// constant-0 board exactly, even on a module that last held a 9:9 puzzle.
TEST(Generator, AbandonedAttemptLeavesNoTrace) {
    for (bool dirty : {false, true}) {
        SCOPED_TRACE(dirty ? "after a 9:9 puzzle" : "fresh module");
        BoardState m;
        if (dirty) {
            SetUpSizes(m, 9);
            m.Generate(ClockRandom(7), NoVisit{});
        }
        SetUpSizes(m, 3);
        Script script{{0.75, 0.75, 0, 0.75, 0, 0, 0.75}};
        std::vector<Square> log;
        std::size_t drawsAtRestart = 0;
        EXPECT_EQ(m.Generate(script,
                             [&](int r, int c) {
                                 if (log.size() == 15)
                                     drawsAtRestart = script.used;
                                 log.emplace_back(r, c);
                             }),
                  2);
        ASSERT_EQ(log.size(), 15u + 40u);
        EXPECT_EQ(log[14], Square(1, 3)) << "the failing visit: both neighbours taken";
        EXPECT_EQ(log[15], Square(1, 1)) << "the next attempt starts over";
        EXPECT_EQ(drawsAtRestart, script.values.size());
        EXPECT_EQ(Rows(m), quorrel::test::ZeroBoard);
    }
}

// Whatever the source did before the last attempt, the puzzle depends only on the
// numbers drawn from that attempt on; and the lay-out draws exactly two per domino
// after the last walk step.
TEST(Generator, PuzzleDependsOnlyOnTheDrawsOfTheLastAttempt) {
    int restarted = 0;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        BoardState m;
        SetUpSizes(m, 9);
        Recorder recorder{ClockRandom(seed), {}};
        std::size_t lastStart = 0, atLastVisit = 0;
        const int attempts = m.Generate(recorder, [&](int r, int c) {
            if (r == 1 && c == 1 && m.Grid[1][1][1] == 0) // (1,1) unlinked: an attempt begins
                lastStart = recorder.draws.size();
            atLastVisit = recorder.draws.size();
        });
        EXPECT_EQ(recorder.draws.size() - atLastVisit, 2u * std::size_t(m.NumDominoes));
        if (attempts == 1)
            continue;
        ++restarted;
        BoardState replay;
        SetUpSizes(replay, 9);
        Script tail{{recorder.draws.begin() + std::ptrdiff_t(lastStart), recorder.draws.end()}};
        tail.after = 0.5;
        EXPECT_EQ(replay.Generate(tail, NoVisit{}), 1);
        EXPECT_EQ(tail.used, tail.values.size());
        EXPECT_EQ(Rows(replay), Rows(m));
    }
    EXPECT_GT(restarted, 10);
}

// The walks must tile the board completely with pairs of neighbours, and the lay-out must
// put each domino of the set on exactly one pair. Links are recorded at each square's
// last visit, when its partner is final. One module serves every size in turn, so a
// smaller puzzle runs over tables a larger one left behind.
TEST(Generator, EveryBoardHoldsTheWholeSetOnce) {
    BoardState m;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        for (Int n : {9, 3, 6, 4, 8, 5, 7}) {
            SCOPED_TRACE(testing::Message() << n << ':' << n << " seed " << seed);
            SetUpSizes(m, n);
            const BoardState before = m;
            Int link[MaxRows + 2][MaxCols + 2]{};
            int visits[MaxRows + 2][MaxCols + 2]{};
            m.Generate(ClockRandom(seed * 31 + std::uint64_t(n)), [&](int r, int c) {
                link[r][c] = m.Grid[r][c][1];
                ++visits[r][c];
            });

            std::vector<int> placed(std::size_t(m.NumDominoes) + 1, 0);
            std::vector<int> pips(std::size_t(n) + 1, 0);
            for (int r = 0; r <= MaxRows + 1; ++r) {
                for (int c = 0; c <= MaxCols + 1; ++c) {
                    if (!m.OnBoard(Int(r), Int(c))) {
                        // Nothing off the board is touched.
                        ASSERT_EQ(m.Grid[r][c][0], before.Grid[r][c][0]) << r << ',' << c;
                        ASSERT_EQ(m.Grid[r][c][1], before.Grid[r][c][1]) << r << ',' << c;
                        continue;
                    }
                    ASSERT_GE(visits[r][c], 2) << r << ',' << c;
                    ASSERT_EQ(m.Grid[r][c][0], 1) << r << ',' << c;
                    const Int v = m.Value(Int(r), Int(c));
                    ASSERT_TRUE(v >= 0 && v <= n) << r << ',' << c;
                    ++pips[std::size_t(v)];
                    // Count each pair once, from its left or upper square.
                    if (link[r][c] != DirRight && link[r][c] != DirDown)
                        continue;
                    const int pr = link[r][c] == DirDown ? r + 1 : r;
                    const int pc = link[r][c] == DirRight ? c + 1 : c;
                    ASSERT_TRUE(m.OnBoard(Int(pr), Int(pc))) << r << ',' << c;
                    ASSERT_EQ(link[pr][pc], DirectionTo(r - pr, c - pc))
                        << "partner of " << r << ',' << c;
                    ++placed[std::size_t(m.DominoOf[v][m.Value(Int(pr), Int(pc))])];
                }
            }
            for (Int d = 1; d <= m.NumDominoes; ++d)
                ASSERT_EQ(placed[std::size_t(d)], 1) << "domino " << d;
            for (Int p = 0; p <= n; ++p)
                ASSERT_EQ(pips[std::size_t(p)], n + 2) << "pip " << p;
        }
    }
}

TEST(Generator, MostNineNinePuzzlesNeedMoreThanOneAttempt) {
    BoardState m;
    SetUpSizes(m, 9);
    int restarted = 0;
    const int puzzles = 2000;
    for (int seed = 0; seed < puzzles; ++seed) {
        restarted += m.Generate(ClockRandom(std::uint64_t(seed)), NoVisit{}) > 1 ? 1 : 0;
    }
    // About 56 %; the bounds sit five standard deviations away.
    EXPECT_GT(restarted, puzzles * 50 / 100);
    EXPECT_LT(restarted, puzzles * 62 / 100);
}
