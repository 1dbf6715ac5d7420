// Timings of the windows: Create Puzzle to a board ready for play, and a drop with its
// repaint. Runs on whatever platform QT_QPA_PLATFORM names (offscreen by default).
#include "Bar.h"
#include "BoardEvents.h"
#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "ModQuorrel.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace quorrel;
using namespace quorrel::ui;

namespace {

void flushPaint() { QCoreApplication::processEvents(); }

void closeEverything() {
    Forms::destroyAll();
    QCoreApplication::processEvents();
    Forms::resetEndRequest();
}

void BM_CreatePuzzleToReadyBoard(benchmark::State& state) {
    const int highDouble = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Forms::showMenu();
        FrmMenu* menu = Forms::menu();
        menu->ListPipSize->setCurrentRow(highDouble - MinHighDouble);
        flushPaint();
        state.ResumeTiming();

        menu->CmdGen->click();
        benchmark::DoNotOptimize(Forms::board());

        state.PauseTiming();
        closeEverything();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreatePuzzleToReadyBoard)->Arg(3)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

// Create Puzzle until the new board's first frame has been painted.
void BM_CreatePuzzleToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Forms::showMenu();
        FrmMenu* menu = Forms::menu();
        menu->ListPipSize->setCurrentRow(MaxHighDouble - MinHighDouble);
        flushPaint();
        state.ResumeTiming();

        menu->CmdGen->click();
        Forms::board()->repaint();

        state.PauseTiming();
        closeEverything();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreatePuzzleToFirstFrame)->Unit(benchmark::kMillisecond);

// One domino dropped on its bar and painted, then taken back and painted: two moves.
void BM_DropAndTakeBackWithRepaint(benchmark::State& state) {
    Forms::setRandomSource([] { return 0.0; });
    Forms::showBoard(MaxHighDouble);
    FrmDomMain* board = Forms::board();
    flushPaint();

    const ModQuorrel& m = board->game();
    Int bar = -1;
    for (Int v = 0; v < m.NumVBars() && bar < 0; ++v)
        if (m.VBarState[v] == BarOpen)
            bar = v;
    const std::unique_ptr<QMimeData> drag = bench::pileDragData(board, m.VBarDomino[bar]);
    for (auto _ : state) {
        bench::dropData(board->bar({Family::Vertical, bar}), *drag);
        flushPaint();
        bench::leftClick(board->bar({Family::Vertical, bar}));
        flushPaint();
    }
    if (m.VBarState[bar] != BarOpen)
        state.SkipWithError("the drop or the take-back did not happen");
    state.SetItemsProcessed(state.iterations() * 2);
    closeEverything();
    Forms::setRandomSource({});
}
BENCHMARK(BM_DropAndTakeBackWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeEverything();
    return 0;
}
