// Player input on the board: drops and bar clicks become moves of the model, and the
// window repaints exactly what each move changed.
#include "BoardWindow.h"

#include "Bar.h"
#include "BoardKeys.h"
#include "DominoMime.h"
#include "MoveWords.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "WindowDrag.h"
#include "WindowSystem.h"

#include "Game.h"

#include <QDrag>

namespace quorrel::ui {

Int BoardWindow::ownDomino(const QMimeData* data) const {
    const PileDrag drag = pileDragOf(data);
    const bool own = drag.domino && !pileDrag_.id.isEmpty() && drag.id == pileDrag_.id &&
                     drag.domino == pileDrag_.domino;
    return own ? drag.domino : Int(0);
}

void BoardWindow::dropOnSquare(Int cell, Int domino, QPoint at) {
    Busy busy(*this);
    // In the square's own pixels, whatever the board's scale.
    const QSize side = squares_[std::size_t(cell)]->size();
    playMove(game_->dropOnSquare(cell, domino, at.x(), at.y(), side.width(), side.height()));
}

void BoardWindow::dropOnBar(Family family, Int bar, Int domino) {
    Busy busy(*this);
    playMove(game_->dropOnBar(family, bar, domino));
}

void BoardWindow::clickBar(Family family, Int bar) {
    Busy busy(*this);
    playMove(game_->clickBar(family, bar));
}

// The drag runs its own event loop on some platforms, and the drop that wins opens the
// win dialog inside it; the board stays alive until all of that has returned.
void BoardWindow::dragFromPile(Int domino) {
    if (platformDragTakesTheKeyboard()) {
        dragInWindow(pileLabel(domino), domino);
        return;
    }
    Busy busy(*this);
    auto* drag = new QDrag(pileLabel(domino));
    pileDrag_ = {domino, newDragId()};
    drag->setMimeData(dominoMimeData(domino, pileDrag_.id));
    drag->exec(Qt::MoveAction);
}

void BoardWindow::repaintBar(BarRef ref) {
    Bar* shown = bar(ref);
    const Int state = game_->state().State(ref);
    shown->setEnabled(!IsLocked(state));
    shown->showState(state);
}

void BoardWindow::showDigit(Int cell) {
    square(cell)->setFace(digitFace(game_->state().CellValue(cell)));
}

void BoardWindow::undoMove() {
    Busy busy(*this);
    const HistoryStep step = game_->undo();
    repaintMove(step.change, MoveWords::undone(game_->state(), step));
}

void BoardWindow::redoMove() {
    Busy busy(*this);
    const HistoryStep step = game_->redo();
    repaintMove(step.change, MoveWords::redone(game_->state(), step));
}

void BoardWindow::playMove(const MoveResult& move) {
    repaintMove(move, MoveWords::moveSaid(game_->state(), move));
}

void BoardWindow::repaintMove(const MoveResult& move, const QString& said) {
    const BoardState& m = game_->state();
    // First, while the board is certain to be there: a win below may unload it.
    nameMove(move);
    if (move) keys_->moveMade();
    keys_->say(said);
    switch (move.kind) {
    case MoveKind::None:
        return;
    case MoveKind::WallMarked:
    case MoveKind::WallRemoved:
        repaintBar(move.bar);
        keys_->keepMarkOnTop();
        return;
    case MoveKind::Placed: {
        pileLabel(move.domino)->hide();
        for (Int cell : move.cells) {
            const Int pips = m.CellValue(cell);
            square(cell)->setFace(move.across() ? acrossFace(pips) : downFace(pips));
        }
        for (Int cell : move.cells)
            square(cell)->setEnabled(false);
        for (const BarRef& side : move.sides)
            repaintBar(side); // all locked now: black, in front, disabled
        repaintBar(move.bar); // the joint: blue, behind, still enabled to take it back
        keys_->keepMarkOnTop();
        if (move.won) emit won(); // whatever the flow does then may unload this board
        return;
    }
    case MoveKind::TakenBack: {
        pileLabel(move.domino)->show();
        for (Int cell : move.cells) {
            showDigit(cell);
            square(cell)->setEnabled(true);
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
