/*
 * Accepts a drag only when the board finds its own domino in it, and passes the drop to the
 * subclass.
 */
#include "DropTarget.h"

#include "BoardInput.h"

#include <QDropEvent>

namespace quorrel::ui {

DropTarget::DropTarget(QWidget* parent, BoardInput& input) : QWidget(parent), input_(input) {
    setAcceptDrops(true);
}

void DropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (input_.ownDomino(event->mimeData())) event->acceptProposedAction();
}

void DropTarget::dragMoveEvent(QDragMoveEvent* event) {
    if (input_.ownDomino(event->mimeData())) event->acceptProposedAction();
}

void DropTarget::dropEvent(QDropEvent* event) {
    const Int domino = input_.ownDomino(event->mimeData());
    if (!domino) return;
    event->acceptProposedAction();
    // Comes last: the move may win and unload the board.
    dominoDropped(domino, event->position());
}

} // namespace quorrel::ui
