#pragma once

#include "BoardState.h"
#include "Move.h"
#include "Types.h"

#include <cstdint>
#include <vector>

namespace quorrel {

// A move as the history keeps it: enough to take it back and to make it again.
struct PlayedMove {
    MoveKind kind = MoveKind::None;
    BarRef bar; // the toggled bar, or the joint
    Int domino = 0;
    friend bool operator==(const PlayedMove&, const PlayedMove&) = default;
};

// How an undo or a redo went.
enum class HistoryOutcome : std::uint8_t {
    Done,
    Empty,    // nothing to undo, or nothing to redo
    Mismatch, // the board no longer shows what the history says; nothing was changed
};

struct HistoryStep {
    HistoryOutcome outcome = HistoryOutcome::Empty;
    PlayedMove move;   // the move undone or redone, as it was first made
    MoveResult change; // what the board changed, to repaint: an undone placement is a take-back
    explicit operator bool() const { return outcome == HistoryOutcome::Done; }
};

// One game on one board: its state, the moves made on it and their history. Every move goes
// through here and says what it changed. The history is as deep as the game; a new move
// forgets what was undone.
class Game {
public:
    // A board for the double-`highDouble` set, sized, with no puzzle on it yet.
    explicit Game(Int highDouble);

    // Lays out a new puzzle: `random()` gives uniform numbers in [0, 1), `visited(row, col)`
    // is told of every step of the generator's walks. Play starts afresh, with no history.
    // Returns the number of attempts the tiling took.
    template <class Random, class Visit> int generate(Random&& random, Visit&& visited) {
        const int attempts = state_.Generate(random, visited);
        state_.ComputeBarDominoes();
        state_.ResetPlay();
        done_.clear();
        undone_.clear();
        return attempts;
    }

    const BoardState& state() const { return state_; }
    Int highDouble() const { return state_.HighDouble; }
    bool won() const { return state_.Won(); }

    // The player's moves; see BoardState for what each does.
    MoveResult clickBar(Family family, Int bar);
    MoveResult dropOnBar(Family family, Int bar, Int domino);
    MoveResult dropOnSquare(Int cell, Int domino, int x, int y, int sx, int sy);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // Takes back the last move made, or makes the last one undone again.
    HistoryStep undo();
    HistoryStep redo();
    // The moves made, oldest first, and those undone, the next to redo last.
    const std::vector<PlayedMove>& movesMade() const { return done_; }
    const std::vector<PlayedMove>& movesUndone() const { return undone_; }

private:
    MoveResult record(const MoveResult& result);
    // Makes `move`, or its opposite, only where the board still shows what it expects.
    MoveResult replay(const PlayedMove& move, bool backwards);
    HistoryStep step(std::vector<PlayedMove>& from, std::vector<PlayedMove>& to, bool backwards);

    BoardState state_;
    std::vector<PlayedMove> done_;
    std::vector<PlayedMove> undone_;

    // The tests' way to put the board out of step with its history.
    friend struct GameTestAccess;
};

} // namespace quorrel
