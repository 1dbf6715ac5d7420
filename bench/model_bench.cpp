// Costs of the model's hot paths: making a puzzle, and a single placement or take-back, or
// an undo or redo of one (the board repaints after each, so a move must be far below a frame).

#include "BoardState.h"
#include "Game.h"
#include "RandomSource.h"

#include <benchmark/benchmark.h>

using namespace quorrel;

namespace {

void SetUpSizes(BoardState& m, Int highDouble) {
    m.FillDominoTables(highDouble);
    m.ComputeSizes();
}

// One puzzle per iteration, restarts included, as the game makes them.
void BM_Generate(benchmark::State& state) {
    BoardState m;
    SetUpSizes(m, Int(state.range(0)));
    ClockRandom random(12345);
    long attempts = 0;
    for (auto _ : state) {
        attempts += m.Generate(random, NoVisit{});
        benchmark::DoNotOptimize(m.Grid);
    }
    state.counters["attempts"] =
        benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Generate)->Arg(3)->Arg(6)->Arg(9);

// Everything a new game costs the model: the puzzle, the bar dominoes and the reset.
void BM_NewGame(benchmark::State& state) {
    BoardState m;
    SetUpSizes(m, Int(state.range(0)));
    ClockRandom random(12345);
    for (auto _ : state) {
        m.Generate(random, NoVisit{});
        m.ComputeBarDominoes();
        m.ResetPlay();
        benchmark::DoNotOptimize(m.VBarState);
    }
}
BENCHMARK(BM_NewGame)->Arg(3)->Arg(6)->Arg(9);

// A placement and its take-back on the middle of a 9:9 board; items are single moves.
void BM_PlaceTakeBack(benchmark::State& state) {
    const bool across = state.range(0) == 0;
    BoardState m;
    SetUpSizes(m, 9);
    ClockRandom random(12345);
    m.Generate(random, NoVisit{});
    m.ComputeBarDominoes();
    m.ResetPlay();
    const Int r = 5, c = 5;
    const Int bar = across ? m.VBarIndex(r, c) : m.HBarIndex(r, c);
    const Int domino = across ? m.VBarDomino[bar] : m.HBarDomino[bar];
    for (auto _ : state) {
        MoveResult placed = across ? m.PlaceAcross(bar, domino) : m.PlaceDown(bar, domino);
        benchmark::DoNotOptimize(placed);
        MoveResult back = across ? m.TakeBackAcross(bar) : m.TakeBackDown(bar);
        benchmark::DoNotOptimize(back);
    }
    if (m.DominoesLeft != m.NumDominoes ||
        !m.BarFits(across ? Family::Vertical : Family::Horizontal, bar, domino))
        state.SkipWithError("the cycle did not restore the board");
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(across ? "across" : "down");
}
BENCHMARK(BM_PlaceTakeBack)->Arg(0)->Arg(1);

// The same bar in the middle of a 9:9 game, with the Game around the board.
struct GameBar {
    Game game{9};
    Family family = Family::Vertical;
    Int bar = 0;
    Int domino = 0;

    explicit GameBar(bool across) {
        ClockRandom random(12345);
        game.generate(random, NoVisit{});
        const BoardState& m = game.state();
        family = across ? Family::Vertical : Family::Horizontal;
        bar = across ? m.VBarIndex(5, 5) : m.HBarIndex(5, 5);
        domino = m.BarDomino({family, bar});
    }
    bool open() const {
        return game.state().DominoesLeft == game.state().NumDominoes &&
               game.state().BarFits(family, bar, domino);
    }
};

// The placement made through the Game, which keeps it in the history, and its undo; items
// are single moves, to set beside the placement and take-back above.
void BM_GamePlaceUndo(benchmark::State& state) {
    GameBar g(state.range(0) == 0);
    for (auto _ : state) {
        MoveResult placed = g.game.dropOnBar(g.family, g.bar, g.domino);
        benchmark::DoNotOptimize(placed);
        HistoryStep back = g.game.undo();
        benchmark::DoNotOptimize(back);
    }
    if (!g.open() || g.game.canUndo()) state.SkipWithError("the undo did not restore the board");
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(state.range(0) == 0 ? "across" : "down");
}
BENCHMARK(BM_GamePlaceUndo)->Arg(0)->Arg(1);

// The placement's undo and its redo, the history's two steps: each should cost no more than
// the move it replays.
void BM_GameUndoRedo(benchmark::State& state) {
    GameBar g(state.range(0) == 0);
    if (!g.game.dropOnBar(g.family, g.bar, g.domino)) {
        state.SkipWithError("the domino did not go down");
        return;
    }
    for (auto _ : state) {
        HistoryStep back = g.game.undo();
        benchmark::DoNotOptimize(back);
        HistoryStep again = g.game.redo();
        benchmark::DoNotOptimize(again);
    }
    if (g.game.state().State({g.family, g.bar}) != BarJoint || g.game.movesMade().size() != 1)
        state.SkipWithError("the redo did not restore the placement");
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(state.range(0) == 0 ? "across" : "down");
}
BENCHMARK(BM_GameUndoRedo)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
