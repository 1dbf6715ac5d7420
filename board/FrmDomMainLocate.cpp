// Locating a domino: rings on every free square that shows one of its numbers, until the
// timer takes them away again.
#include "FrmDomMain.h"

#include "BoardGeometry.h"
#include "Pictures.h"
#include "Square.h"
#include "Twips.h"

#include "ModQuorrel.h"

#include <QTimer>

namespace quorrel::ui {

namespace {
const QColor LowRing(0, 0, 255);
const QColor HighRing(255, 0, 0);
} // namespace

void FrmDomMain::locate(Int domino) {
    Busy busy(*this);
    const ModQuorrel& m = *game_;
    TmrEraseCircles->stop();
    const BoardGeometry::RingTwips ring =
        BoardGeometry::ringTwips(CircleCentre, Twips::of(this).perPixelX);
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
    TmrEraseCircles->start();
}

void FrmDomMain::eraseCircles() {
    const ModQuorrel& m = *game_;
    for (Int cell = 0; cell < m.NumCells(); ++cell)
        if (!m.CellCovered[cell]) showDigit(cell);
    TmrEraseCircles->stop();
}

} // namespace quorrel::ui
