#pragma once

#include "Types.h"

#include <QPoint>

class QMimeData;

namespace quorrel::ui {

// What the board's controls report to their window. The controls know only their own
// index; the window turns each report into a move and repaints what it changed.
class BoardInput {
public:
    // The domino that a drag of this board's own pile carries in `data`, or 0 for any
    // other drag (another program's, or another copy of the game's): the controls take
    // only the board's own drops and treat every other as a drop on the background.
    virtual Int ownDomino(const QMimeData* data) const = 0;
    virtual void dropOnSquare(Int cell, Int domino, QPoint at) = 0;
    virtual void dropOnBar(Family family, Int bar, Int domino) = 0;
    virtual void clickBar(Family family, Int bar) = 0;
    // Starts the drag of a pile domino; the window system's drag runs whole inside,
    // nested event loop included, one the window carries itself goes on after it returns.
    virtual void dragFromPile(Int domino) = 0;
    virtual void locate(Int domino) = 0;

protected:
    ~BoardInput() = default;
};

} // namespace quorrel::ui
