// The game's history: every undo and redo gives back the exact state, over random play
// and a whole game, and a new puzzle starts with none.
#include "Game.h"
#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

using namespace quorrel;
using quorrel::test::SameBytes;

namespace {

PlayedMove Played(const MoveResult& result) {
    return {result.kind, result.bar, result.domino};
}

void NewGame(Game& game, std::uint64_t seed) {
    ClockRandom random(seed);
    game.generate(random, NoVisit{});
}

// The joints of one solution of the game's board, found on a copy of it.
std::vector<BarRef> Solution(const Game& game) {
    BoardState copy = game.state();
    quorrel::test::Solver solver(copy);
    std::vector<BarRef> joints;
    if (!solver.Run()) return joints;
    for (Family f : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < copy.NumBars(f); ++i)
            if (copy.State({f, i}) == BarJoint) joints.push_back({f, i});
    return joints;
}

// A click on a bar, a drop on a bar or on a square, biased towards moves that do something:
// half of them on a bar already played, to lift walls and dominoes as often as they are
// laid, and most drops with the domino the bar shows.
template <class Pick>
MoveResult RandomMove(Game& game, const std::vector<PlayedMove>& played, std::size_t at,
                      Pick& pick) {
    const BoardState& m = game.state();
    const bool revisit = at > 0 && pick(0, 1) > 0;
    const std::size_t earlier = std::size_t(pick(0, std::max(int(at) - 1, 0)));
    const Family anyFamily = pick(0, 1) ? Family::Vertical : Family::Horizontal;
    const Int anyBar = Int(pick(-1, m.NumBars(anyFamily)));
    const Family f = revisit ? played[earlier].bar.family : anyFamily;
    const Int bar = revisit ? played[earlier].bar.index : anyBar;
    const Int fitting = m.ValidBar({f, bar}) ? m.BarDomino({f, bar}) : Int(1);
    const bool fits = pick(0, 9) > 0;
    const Int other = Int(pick(-1, m.NumDominoes + 1));
    const Int domino = fits ? fitting : other;
    const int how = pick(0, 2);
    const Int cell = Int(pick(-1, m.NumCells()));
    const int sx = pick(10, 60);
    const int sy = pick(10, 60);
    const int x = pick(0, sx);
    const int y = pick(0, sy);
    if (how == 0) return game.clickBar(f, bar);
    if (how == 1) return game.dropOnBar(f, bar, domino);
    return game.dropOnSquare(cell, domino, x, y, sx, sy);
}

} // namespace

// Random moves, undos and redos against a line of whole-state snapshots: an undo must give
// back exactly the state before the move it takes back, a redo exactly the state after it,
// a refused move leaves the history alone and a new move forgets what was undone.
TEST(GameHistory, RandomPlayUndoesAndRedoesToTheExactState) {
    for (Int n : {3, 6, 9}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << n << ':' << n << " seed " << seed);
            Game game(n);
            NewGame(game, seed);
            const BoardState& m = game.state();
            std::mt19937 rng(unsigned(seed * 100 + std::uint64_t(n)));
            auto pick = [&](int lo, int hi) {
                return std::uniform_int_distribution<int>(lo, hi)(rng);
            };
            std::vector<BoardState> line{m}; // line[k]: the state after k moves
            std::vector<PlayedMove> played;  // played[k]: the move from line[k] to line[k + 1]
            std::size_t at = 0;              // where on the line the board stands
            int undone[5] = {}, redone[5] = {}, cleared = 0;
            int what = 0, streak = 0; // actions come in runs of one kind, to go deep both ways
            for (int action = 0; action < 1000; ++action) {
                SCOPED_TRACE(testing::Message() << "action " << action);
                const BoardState before = m;
                if (streak-- == 0) {
                    what = pick(0, 9);
                    streak = pick(0, 5);
                }
                if (what < 6) {
                    const MoveResult result = RandomMove(game, played, at, pick);
                    if (result) {
                        cleared += at + 1 < line.size() ? 1 : 0;
                        line.resize(at + 1);
                        played.resize(at);
                        line.push_back(m);
                        played.push_back(Played(result));
                        ++at;
                    } else {
                        ASSERT_TRUE(SameBytes(m, before));
                    }
                } else {
                    const bool back = what < 8;
                    const bool none = back ? at == 0 : at + 1 == line.size();
                    const HistoryStep step = back ? game.undo() : game.redo();
                    if (none) {
                        ASSERT_EQ(step.outcome, HistoryOutcome::Empty);
                        ASSERT_TRUE(SameBytes(m, before));
                    } else {
                        ASSERT_EQ(step.outcome, HistoryOutcome::Done);
                        ASSERT_EQ(step.move, played[back ? at - 1 : at]);
                        ASSERT_EQ(step.change.kind,
                                  back ? opposite(step.move.kind) : step.move.kind);
                        ASSERT_EQ(step.change.bar, step.move.bar);
                        // An undone take-back may win as well as a redone placement.
                        ASSERT_EQ(step.change.won, game.won());
                        at = back ? at - 1 : at + 1;
                        ASSERT_TRUE(SameBytes(m, line[at]));
                        ++(back ? undone : redone)[int(step.move.kind)];
                    }
                }
                const auto split = played.begin() + std::ptrdiff_t(at);
                ASSERT_EQ(game.movesMade(), std::vector<PlayedMove>(played.begin(), split));
                ASSERT_EQ(
                    game.movesUndone(),
                    std::vector<PlayedMove>(played.rbegin(), std::make_reverse_iterator(split)));
                ASSERT_EQ(game.canUndo(), at > 0);
                ASSERT_EQ(game.canRedo(), at + 1 < line.size());
            }
            // The walk undid and redid every kind of move, and cut the redo list short.
            for (MoveKind kind : {MoveKind::WallMarked, MoveKind::WallRemoved, MoveKind::Placed,
                                  MoveKind::TakenBack}) {
                EXPECT_GT(undone[int(kind)], 0) << int(kind);
                EXPECT_GT(redone[int(kind)], 0) << int(kind);
            }
            EXPECT_GT(cleared, 0);
        }
    }
}

// A whole game of walls, placements and a take-back, undone back to the new puzzle and
// redone to the win: only the last placement, made or redone, says won.
TEST(GameHistory, WholeGameUndoesToTheStartAndRedoesToTheWin) {
    for (Int n : {3, 6, 9}) {
        SCOPED_TRACE(testing::Message() << n << ':' << n);
        Game game(n);
        NewGame(game, 7);
        const BoardState& m = game.state();
        const BoardState fresh = m;
        const std::vector<BarRef> joints = Solution(game);
        ASSERT_EQ(joints.size(), std::size_t(m.NumDominoes));
        MoveResult last;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const BarRef j = joints[i];
            if (i % 3 == 0) { // a wall on some open bar that the solution leaves open
                for (Int b = 0; b < m.NumHBars(); ++b) {
                    const BarRef wall{Family::Horizontal, b};
                    if (m.State(wall) == BarOpen &&
                        std::find(joints.begin(), joints.end(), wall) == joints.end()) {
                        ASSERT_EQ(game.clickBar(wall.family, b).kind, MoveKind::WallMarked);
                        break;
                    }
                }
            }
            last = game.dropOnBar(j.family, j.index, m.BarDomino(j));
            ASSERT_EQ(last.kind, MoveKind::Placed);
            if (i == 1) { // taken back and laid again
                ASSERT_EQ(game.clickBar(j.family, j.index).kind, MoveKind::TakenBack);
                last = game.dropOnBar(j.family, j.index, m.BarDomino(j));
            }
            ASSERT_EQ(last.won, i + 1 == joints.size());
        }
        ASSERT_TRUE(game.won());
        const BoardState won = m;

        // The last placement undone: its domino is back in the pile, and its redo wins again.
        const HistoryStep back = game.undo();
        ASSERT_TRUE(back);
        EXPECT_EQ(back.change.kind, MoveKind::TakenBack);
        EXPECT_EQ(back.change.domino, last.domino);
        EXPECT_TRUE(m.InPile[last.domino]);
        EXPECT_EQ(m.DominoesLeft, 1);
        EXPECT_FALSE(game.won());
        const HistoryStep again = game.redo();
        ASSERT_TRUE(again);
        EXPECT_TRUE(again.change.won);
        EXPECT_TRUE(game.won());
        EXPECT_FALSE(m.InPile[last.domino]);

        const std::size_t moves = game.movesMade().size();
        for (std::size_t k = 0; k < moves; ++k) {
            const HistoryStep step = game.undo();
            ASSERT_TRUE(step) << k;
            ASSERT_FALSE(step.change.won) << k;
        }
        EXPECT_TRUE(SameBytes(m, fresh));
        EXPECT_EQ(m.DominoesLeft, m.NumDominoes);
        EXPECT_EQ(game.undo().outcome, HistoryOutcome::Empty);
        for (std::size_t k = 0; k < moves; ++k) {
            const HistoryStep step = game.redo();
            ASSERT_TRUE(step) << k;
            ASSERT_EQ(step.change.won, k + 1 == moves) << k;
        }
        EXPECT_TRUE(SameBytes(m, won));
        EXPECT_EQ(game.redo().outcome, HistoryOutcome::Empty);
    }
}

// A new puzzle is a new game: the state of a fresh one, and nothing to undo or redo, however
// much history the last one had.
TEST(GameHistory, GenerateStartsWithAnEmptyHistory) {
    Game fresh(6);
    NewGame(fresh, 11);
    Game game(6);
    NewGame(game, 3);
    const std::vector<BarRef> joints = Solution(game);
    ASSERT_GE(joints.size(), 2u);
    for (const BarRef& j : {joints[0], joints[1]})
        ASSERT_TRUE(game.dropOnBar(j.family, j.index, game.state().BarDomino(j)));
    Int open = 0;
    while (game.state().VBarState[open] != BarOpen)
        ++open;
    ASSERT_EQ(game.clickBar(Family::Vertical, open).kind, MoveKind::WallMarked);
    ASSERT_TRUE(game.undo());
    ASSERT_TRUE(game.canUndo() && game.canRedo());

    NewGame(game, 11);
    EXPECT_TRUE(SameBytes(game.state(), fresh.state()));
    EXPECT_TRUE(game.movesMade().empty());
    EXPECT_TRUE(game.movesUndone().empty());
    EXPECT_EQ(game.undo().outcome, HistoryOutcome::Empty);
    EXPECT_EQ(game.redo().outcome, HistoryOutcome::Empty);
    EXPECT_TRUE(SameBytes(game.state(), fresh.state()));
}
