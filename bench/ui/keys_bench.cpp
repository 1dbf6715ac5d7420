// Every keyboard action on a 9:9 board, with the repaint it causes: the keys sent to the
// focused widget the way the keyboard sends them, then the paint. Each benchmark times a
// pair of actions that undo each other, so the board is the same at every iteration.
#include "BenchFlow.h"
#include "BoardWindow.h"
#include "Game.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <vector>

using namespace quorrel;
using namespace quorrel::ui;

namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

void press(const Press& p) {
    QTest::keyClick(QApplication::focusWidget(), p.key, p.mods);
    QCoreApplication::processEvents(); // the repaint
}

// UndoAndRedo comes last so that the other actions keep their numbers in the results.
enum Action { Arrow, Wall, PlaceAndTakeBack, Pile, Locate, HideAndShow, UndoAndRedo };

// A ready 9:9 board with the cursor shown on an open interior bar of the first row.
BoardWindow* boardWithCursor() {
    benchFlow().setRandomSource([] { return 0.0; });
    benchFlow().showBoard(MaxHighDouble);
    BoardWindow* board = benchFlow().board();
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) return board;
    press({Qt::Key_Right}); // shows the cursor on square 1, 1
    press({Qt::Key_Right}); // the bar right of it
    return board;
}

void BM_KeyboardActionWithRepaint(benchmark::State& state) {
    const auto action = Action(state.range(0));
    BoardWindow* board = boardWithCursor();
    const BoardState& m = board->game().state();
    const BarRef bar{Family::Vertical, m.VBarIndex(1, 1)};
    if (QApplication::focusWidget() != board->hiddenButton() || m.State(bar) != BarOpen) {
        state.SkipWithError("the board did not take the keys");
        return;
    }
    const Int low = m.PipsOf[m.BarDomino(bar)][0];
    const Int high = m.PipsOf[m.BarDomino(bar)][1];
    const std::vector<Press> pair = [&]() -> std::vector<Press> {
        switch (action) {
        case Arrow: return {{Qt::Key_Right}, {Qt::Key_Left}};
        case Wall: return {{Qt::Key_Space}, {Qt::Key_Space}};
        case PlaceAndTakeBack: return {{Qt::Key_Return}, {Qt::Key_Space}};
        case Pile: return {{Qt::Key_P}, {Qt::Key_P}};
        case Locate: return {{Qt::Key(Qt::Key_0 + low)}, {Qt::Key(Qt::Key_0 + high)}};
        case UndoAndRedo:
            return {{Qt::Key_Z, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
        default: return {{Qt::Key_Escape}, {Qt::Key_Down}};
        }
    }();
    static constexpr const char* labels[] = {"arrow and back",           "wall on and off",
                                             "place, take back",         "into the pile and out",
                                             "two digits locate",        "Esc hides, arrow shows",
                                             "undo, redo of a placement"};
    state.SetLabel(labels[action]);
    // The placement the history steps over, beside the Enter that makes it.
    if (action == UndoAndRedo) press({Qt::Key_Return});
    for (auto _ : state)
        for (const Press& p : pair)
            press(p);
    if (action == UndoAndRedo) {
        if (m.State(bar) != BarJoint) state.SkipWithError("the undo or the redo did not happen");
        press({Qt::Key_Space}); // taken back, for the checks below
    }
    if (m.State(bar) != BarOpen || board->cursorTarget() == nullptr)
        state.SkipWithError("the keys left the board changed");
    if (action == Locate && !board->ringTimer()->isActive())
        state.SkipWithError("the digits located nothing");
    state.SetItemsProcessed(state.iterations() * int(pair.size()));
    benchFlow().destroyAll();
    QCoreApplication::processEvents();
    benchFlow().resetEndRequest();
    benchFlow().setRandomSource({});
}
BENCHMARK(BM_KeyboardActionWithRepaint)
    ->ArgName("action")
    ->DenseRange(Arrow, UndoAndRedo)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchFlow().destroyAll();
    return 0;
}
