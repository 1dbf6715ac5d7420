// Peak memory of the game against that of an empty Qt Widgets window, in one binary so
// both start from the same libraries. `memory_probe empty` shows a bare window;
// `memory_probe game` opens the start window, creates a 9:9 puzzle and plays on it.
// Each prints its peak resident set in KiB.
#include "Bar.h"
#include "BenchFlow.h"
#include "BoardEvents.h"
#include "BoardWindow.h"
#include "Game.h"
#include "StartWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void playSomeMoves() {
    BoardWindow* board = benchFlow().board();
    const BoardState& m = board->game().state();
    for (Int v = 0; v < m.NumVBars(); ++v) {
        if (m.VBarState[v] != BarOpen || !m.InPile[m.VBarDomino[v]])
            continue;
        bench::dropDomino(board, board->bar({Family::Vertical, v}), m.VBarDomino[v]);
        QCoreApplication::processEvents();
        if (m.DominoesLeft < 10)
            break;
    }
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool game = argc > 1 && std::strcmp(argv[1], "game") == 0;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (game) {
        benchFlow().showStartWindow();
        QCoreApplication::processEvents();
        benchFlow().startWindow()->sizeList()->setCurrentRow(MaxHighDouble - MinHighDouble);
        benchFlow().startWindow()->createPuzzleButton()->click();
        QCoreApplication::processEvents();
        playSomeMoves();
        benchFlow().board()->repaint();
        QCoreApplication::processEvents();
        benchFlow().destroyAll();
    } else {
        QWidget window;
        window.resize(444, 258);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
        QCoreApplication::processEvents();
    }
    std::printf("%ld\n", peakKiB());
    return 0;
}
