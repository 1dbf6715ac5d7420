#include "Game.h"

namespace quorrel {

namespace {
// A whole game of the largest set, walls included, fits without a reallocation.
constexpr std::size_t ExpectedMoves = 512;
} // namespace

Game::Game(Int highDouble) {
    state_.FillDominoTables(highDouble);
    state_.ComputeSizes();
    state_.ResetPlay();
    done_.reserve(ExpectedMoves);
    undone_.reserve(ExpectedMoves);
}

MoveResult Game::record(const MoveResult& result) {
    if (result) {
        done_.push_back({result.kind, result.bar, result.domino});
        undone_.clear();
    }
    return result;
}

MoveResult Game::clickBar(Family family, Int bar) {
    return record(state_.ClickBar(family, bar));
}

MoveResult Game::dropOnBar(Family family, Int bar, Int domino) {
    return record(state_.DropOnBar(family, bar, domino));
}

MoveResult Game::dropOnSquare(Int cell, Int domino, int x, int y, int sx, int sy) {
    return record(state_.DropOnSquare(cell, domino, x, y, sx, sy));
}

MoveResult Game::replay(const PlayedMove& move, bool backwards) {
    const BarRef bar = move.bar;
    if (!state_.ValidBar(bar)) return {};
    const Int now = state_.State(bar);
    switch (backwards ? opposite(move.kind) : move.kind) {
    case MoveKind::WallMarked:
        return now == BarOpen ? state_.ToggleWall(bar.family, bar.index) : MoveResult{};
    case MoveKind::WallRemoved:
        return now == BarWall ? state_.ToggleWall(bar.family, bar.index) : MoveResult{};
    case MoveKind::Placed:
        // Refused unless the bar is open, shows this domino, and the domino is in the pile.
        return state_.DropOnBar(bar.family, bar.index, move.domino);
    case MoveKind::TakenBack:
        if (now != BarJoint || state_.BarDomino(bar) != move.domino) return {};
        return bar.family == Family::Vertical ? state_.TakeBackAcross(bar.index)
                                              : state_.TakeBackDown(bar.index);
    case MoveKind::None:
        break;
    }
    return {};
}

HistoryStep Game::step(std::vector<PlayedMove>& from, std::vector<PlayedMove>& to, bool backwards) {
    if (from.empty()) return {};
    const PlayedMove move = from.back();
    // The replay's result goes straight into the step: filled in field by field and copied,
    // an undo cost a quarter more than the move it replays.
    HistoryStep result{HistoryOutcome::Mismatch, move, replay(move, backwards)};
    // Left where it is: the history says what was played, and nothing was changed.
    if (!result.change) return result;
    result.outcome = HistoryOutcome::Done;
    from.pop_back();
    to.push_back(move);
    return result;
}

HistoryStep Game::undo() {
    return step(done_, undone_, true);
}

HistoryStep Game::redo() {
    return step(undone_, done_, false);
}

} // namespace quorrel
