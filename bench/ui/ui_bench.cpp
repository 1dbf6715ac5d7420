// Timings of the windows: Create Puzzle to a board ready for play, a drop with its
// repaint, its undo and redo, and loading the translations at start. Runs on whatever
// platform QT_QPA_PLATFORM names (offscreen by default), in the language of the locale, as
// the game does.
#include "Bar.h"
#include "BenchFlow.h"
#include "BoardEvents.h"
#include "BoardWindow.h"
#include "Game.h"
#include "StartWindow.h"
#include "Translations.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace quorrel;
using namespace quorrel::ui;

namespace {

void flushPaint() {
    QCoreApplication::processEvents();
}

void closeEverything() {
    benchFlow().destroyAll();
    QCoreApplication::processEvents();
    benchFlow().resetEndRequest();
}

void BM_CreatePuzzleToReadyBoard(benchmark::State& state) {
    const int highDouble = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        benchFlow().showStartWindow();
        StartWindow* start = benchFlow().startWindow();
        start->sizeList()->setCurrentRow(highDouble - MinHighDouble);
        flushPaint();
        state.ResumeTiming();

        start->createPuzzleButton()->click();
        benchmark::DoNotOptimize(benchFlow().board());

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
        benchFlow().showStartWindow();
        StartWindow* start = benchFlow().startWindow();
        start->sizeList()->setCurrentRow(MaxHighDouble - MinHighDouble);
        flushPaint();
        state.ResumeTiming();

        start->createPuzzleButton()->click();
        benchFlow().board()->repaint();

        state.PauseTiming();
        closeEverything();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreatePuzzleToFirstFrame)->Unit(benchmark::kMillisecond);

// One domino dropped on its bar and painted, then taken back and painted: two moves.
void BM_DropAndTakeBackWithRepaint(benchmark::State& state) {
    benchFlow().setRandomSource([] { return 0.0; });
    benchFlow().showBoard(MaxHighDouble);
    BoardWindow* board = benchFlow().board();
    flushPaint();

    const BoardState& m = board->game().state();
    Int bar = -1;
    for (Int v = 0; v < m.NumVBars() && bar < 0; ++v)
        if (m.VBarState[v] == BarOpen) bar = v;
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
    benchFlow().setRandomSource({});
}
BENCHMARK(BM_DropAndTakeBackWithRepaint)->Unit(benchmark::kMicrosecond);

// The same drop, made once, then undone by Ctrl+Z and redone by Ctrl+Shift+Z, each painted:
// two steps of the history, to set beside the drop and the take-back.
void BM_UndoAndRedoWithRepaint(benchmark::State& state) {
    benchFlow().setRandomSource([] { return 0.0; });
    benchFlow().showBoard(MaxHighDouble);
    BoardWindow* board = benchFlow().board();
    // The keys are the window's shortcuts, which answer only in the active window.
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) state.SkipWithError("the board is not active");
    flushPaint();

    const BoardState& m = board->game().state();
    Int bar = -1;
    for (Int v = 0; v < m.NumVBars() && bar < 0; ++v)
        if (m.VBarState[v] == BarOpen) bar = v;
    bench::dropDomino(board, board->bar({Family::Vertical, bar}), m.VBarDomino[bar]);
    flushPaint();
    for (auto _ : state) {
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
        flushPaint();
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        flushPaint();
    }
    if (m.VBarState[bar] != BarJoint || board->game().movesMade().size() != 1)
        state.SkipWithError("the undo or the redo did not happen");
    state.SetItemsProcessed(state.iterations() * 2);
    closeEverything();
    benchFlow().setRandomSource({});
}
BENCHMARK(BM_UndoAndRedoWithRepaint)->Unit(benchmark::kMicrosecond);

// What the game's start spends on its language: loading the game's and Qt's translations
// and installing them.
void BM_LoadTranslations(benchmark::State& state) {
    const QLocale locale(state.range(0) == 0 ? "en" : state.range(0) == 1 ? "de" : "fr");
    for (auto _ : state) {
        translations::Translations language(locale);
        language.install();
        benchmark::DoNotOptimize(language.language());
    }
    state.SetLabel(locale.name().toStdString());
}
BENCHMARK(BM_LoadTranslations)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    translations::Translations language;
    language.install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeEverything();
    return 0;
}
