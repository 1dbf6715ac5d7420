// Player input on the board: drops and bar clicks become moves of the model, and the
// window repaints exactly what each move changed.
#include "FrmDomMain.h"

#include "Bar.h"
#include "BoardGeometry.h"
#include "BoardKeys.h"
#include "DominoMime.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QDrag>

namespace quorrel::ui {

Int FrmDomMain::ownDomino(const QMimeData* data) const {
    const PileDrag drag = pileDragOf(data);
    const bool own = drag.domino && !pileDrag_.id.isEmpty() && drag.id == pileDrag_.id &&
                     drag.domino == pileDrag_.domino;
    return own ? drag.domino : Int(0);
}

void FrmDomMain::dropOnSquare(Int cell, Int domino, QPoint at) {
    Busy busy(*this);
    repaintMove(Module().DropOnSquare(cell, domino, at.x(), at.y(), BoardGeometry::SquareSize,
                                      BoardGeometry::SquareSize));
}

void FrmDomMain::dropOnBar(Family family, Int bar, Int domino) {
    Busy busy(*this);
    repaintMove(Module().DropOnBar(family, bar, domino));
}

void FrmDomMain::clickBar(Family family, Int bar) {
    Busy busy(*this);
    repaintMove(Module().ClickBar(family, bar));
}

// The drag runs its own event loop on some platforms, and the drop that wins opens the
// win dialog inside it; the board stays alive until all of that has returned.
void FrmDomMain::dragFromPile(Int domino) {
    Busy busy(*this);
    auto* drag = new QDrag(LblDomPile[std::size_t(domino)]);
    pileDrag_ = {domino, newDragId()};
    drag->setMimeData(dominoMimeData(domino, pileDrag_.id));
    drag->exec(Qt::MoveAction);
}

void FrmDomMain::repaintBar(BarRef ref) {
    Bar* bar = (ref.family == Family::Vertical ? ImgVBar : ImgHBar)[std::size_t(ref.index)];
    const Int state = Module().State(ref);
    bar->setEnabled(!IsLocked(state));
    bar->showState(state);
}

void FrmDomMain::repaintMove(const MoveResult& move) {
    const ModQuorrel& m = Module();
    // First, while the board is certain to be there: a win below may unload it.
    nameMove(move);
    if (move) keys_->moveMade(move);
    switch (move.kind) {
    case MoveKind::None:
        return;
    case MoveKind::WallMarked:
    case MoveKind::WallRemoved:
        repaintBar(move.bar);
        keys_->keepMarkOnTop();
        return;
    case MoveKind::Placed: {
        LblDomPile[std::size_t(move.domino)]->hide();
        for (Int cell : move.cells) {
            const Int pips = m.CellValue(cell);
            PicGrid[std::size_t(cell)]->setFace(move.across() ? acrossFace(pips) : downFace(pips));
        }
        for (Int cell : move.cells)
            PicGrid[std::size_t(cell)]->setEnabled(false);
        for (const BarRef& side : move.sides)
            repaintBar(side); // all locked now: black, in front, disabled
        repaintBar(move.bar); // the joint: blue, behind, still enabled to take it back
        keys_->keepMarkOnTop();
        if (move.won) emit won(); // whatever the flow does then may unload this board
        return;
    }
    case MoveKind::TakenBack: {
        LblDomPile[std::size_t(move.domino)]->show();
        for (Int cell : move.cells) {
            Square* square = PicGrid[std::size_t(cell)];
            square->setFace(digitFace(m.CellValue(cell)));
            square->setEnabled(true);
        }
        // Sides still bordering another domino stay as they are.
        for (const BarRef& side : move.sides)
            if (!IsLocked(m.State(side))) repaintBar(side);
        repaintBar(move.bar);
        keys_->keepMarkOnTop();
        return;
    }
    }
}

} // namespace quorrel::ui
