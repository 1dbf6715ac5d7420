// Locating a domino: rings on every free square that shows one of its numbers, until the
// timer takes them away again.
#include "BoardWindow.h"

#include "BoardGeometry.h"
#include "Pictures.h"
#include "Square.h"
#include "Twips.h"

#include "Game.h"

#include <QTimer>

namespace quorrel::ui {

namespace {
const QColor LowRing(0, 0, 255);
const QColor HighRing(255, 0, 0);
} // namespace

void BoardWindow::locate(Int domino) {
    Busy busy(*this);
    const BoardState& m = game_->state();
    ringTimer_->stop();
    const BoardGeometry::RingTwips ring =
        BoardGeometry::ringTwips(ringCentre_, Twips::of(this).perPixelX);
    for (Int cell = 0; cell < m.NumCells(); ++cell) {
        if (m.CellCovered[cell]) continue;
        switch (m.RingFor(cell, domino)) {
        case Ring::Low:
            square(cell)->drawRing(LowRing, ring);
            break;
        case Ring::High:
            square(cell)->drawRing(HighRing, ring);
            break;
        case Ring::None:
            showDigit(cell);
            break;
        }
    }
    ringTimer_->start();
}

void BoardWindow::eraseCircles() {
    const BoardState& m = game_->state();
    for (Int cell = 0; cell < m.NumCells(); ++cell)
        if (!m.CellCovered[cell]) showDigit(cell);
    ringTimer_->stop();
}

} // namespace quorrel::ui
