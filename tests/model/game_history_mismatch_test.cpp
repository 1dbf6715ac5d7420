// Undo and redo where they cannot act: nothing to undo or redo, or a board that no longer
// shows what the history expects.
#include "Game.h"
#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quorrel;
using quorrel::test::SameBytes;

namespace quorrel {
// The board under a game, writable, to put it out of step with the history.
struct GameTestAccess {
    static BoardState& state(Game& game) { return game.state_; }
};
} // namespace quorrel

namespace {

// A game on the constant-0 board (model_test_kit.h).
Game ZeroBoardGame() {
    Game game(3);
    game.generate([] { return 0.0; }, NoVisit{});
    return game;
}

} // namespace

// Nothing to undo or redo: on a new game, and at either end of the history.
TEST(GameHistory, EmptyHistoryChangesNothing) {
    Game game = ZeroBoardGame();
    const BoardState& m = game.state();
    ASSERT_EQ(quorrel::test::Rows(m), quorrel::test::ZeroBoard);
    const BoardState fresh = m;
    for (const auto& step : {game.undo(), game.redo()}) {
        EXPECT_EQ(step.outcome, HistoryOutcome::Empty);
        EXPECT_FALSE(step);
        EXPECT_FALSE(step.change);
        EXPECT_EQ(step.move, PlayedMove{});
    }
    EXPECT_TRUE(SameBytes(m, fresh));
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.canRedo());

    ASSERT_TRUE(game.dropOnBar(Family::Vertical, m.VBarIndex(3, 1), 5));
    const BoardState placed = m;
    EXPECT_EQ(game.redo().outcome, HistoryOutcome::Empty);
    EXPECT_TRUE(SameBytes(m, placed));
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.undo().outcome, HistoryOutcome::Empty);
    EXPECT_TRUE(SameBytes(m, fresh));
    EXPECT_EQ(game.movesUndone().size(), 1u);
}

// When the board no longer shows what the history expects, an undo or a redo changes
// nothing and says so, and the history stays as it was: with the board put back in step,
// the same step goes through.
TEST(GameHistory, MismatchChangesNothingAndKeepsTheHistory) {
    // On the constant-0 board (model_test_kit.h): a wall right of (1,1), 1:1 across
    // (3,1)-(3,2); the tampering lays 0:0 down (1,1)-(2,1) or 1:1 down (3,2)-(4,2).
    const auto wall = [](Game& g) { g.clickBar(Family::Vertical, g.state().VBarIndex(1, 1)); };
    const auto place = [](Game& g) { g.dropOnBar(Family::Vertical, g.state().VBarIndex(3, 1), 5); };
    const auto lift = [](Game& g) { g.clickBar(Family::Vertical, g.state().VBarIndex(3, 1)); };
    const auto undo = [](Game& g) { g.undo(); };
    const auto toggle = [](BoardState& m) { m.ToggleWall(Family::Vertical, m.VBarIndex(1, 1)); };
    const auto wallJoint = [](BoardState& m) { m.ToggleWall(Family::Vertical, m.VBarIndex(3, 1)); };
    const auto takeBack = [](BoardState& m) { m.TakeBackAcross(m.VBarIndex(3, 1)); };
    using Play = std::function<void(Game&)>;
    struct Case {
        const char* what;
        std::vector<Play> play;
        std::function<void(BoardState&)> tamper;
        bool undo;
        MoveKind expected;
    };
    const Case cases[] = {
        {"wall undone, no longer a wall", {wall}, toggle, true, MoveKind::WallMarked},
        {"wall undone, under a domino's side",
         {wall},
         [](BoardState& m) { m.PlaceDown(m.HBarIndex(1, 1), 1); },
         true,
         MoveKind::WallMarked},
        {"wall removal undone, a wall again", {wall, wall}, toggle, true, MoveKind::WallRemoved},
        {"placement undone, joint gone", {place}, takeBack, true, MoveKind::Placed},
        {"take-back undone, bar walled", {place, lift}, wallJoint, true, MoveKind::TakenBack},
        {"take-back undone, domino laid elsewhere",
         {place, lift},
         [](BoardState& m) { m.PlaceDown(m.HBarIndex(3, 2), 5); },
         true,
         MoveKind::TakenBack},
        {"wall redone, a wall already", {wall, undo}, toggle, false, MoveKind::WallMarked},
        {"placement redone, bar walled", {place, undo}, wallJoint, false, MoveKind::Placed},
        {"take-back redone, joint gone", {place, lift, undo}, takeBack, false, MoveKind::TakenBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game = ZeroBoardGame();
        // A move beneath, 2:2 across (1,3)-(1,4), which must survive the refusal untouched.
        ASSERT_TRUE(game.dropOnBar(Family::Vertical, game.state().VBarIndex(1, 3), 8));
        for (const Play& p : c.play)
            p(game);
        const std::vector<PlayedMove> made = game.movesMade();
        const std::vector<PlayedMove> undone = game.movesUndone();
        BoardState& board = GameTestAccess::state(game);
        const BoardState inStep = board;
        c.tamper(board);
        ASSERT_FALSE(SameBytes(board, inStep)) << "the tampering changed nothing";
        const BoardState tampered = board;

        for (int tries = 0; tries < 2; ++tries) {
            const HistoryStep step = c.undo ? game.undo() : game.redo();
            EXPECT_EQ(step.outcome, HistoryOutcome::Mismatch);
            EXPECT_FALSE(step);
            EXPECT_FALSE(step.change);
            EXPECT_EQ(step.move.kind, c.expected);
            EXPECT_TRUE(SameBytes(board, tampered));
            EXPECT_EQ(game.movesMade(), made);
            EXPECT_EQ(game.movesUndone(), undone);
        }

        board = inStep;
        const HistoryStep step = c.undo ? game.undo() : game.redo();
        EXPECT_EQ(step.outcome, HistoryOutcome::Done);
        EXPECT_EQ(step.move.kind, c.expected);
        EXPECT_FALSE(SameBytes(board, inStep));
        EXPECT_EQ(game.movesMade().size(), c.undo ? made.size() - 1 : made.size() + 1);
    }
}
