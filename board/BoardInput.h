#pragma once

#include "Types.h"

#include <QPoint>

namespace quorrel::ui {

// What the board's controls report to their window. The controls know only their own
// index; the window turns each report into a move and repaints what it changed.
class BoardInput {
public:
    virtual void dropOnSquare(Int cell, Int domino, QPoint at) = 0;
    virtual void dropOnBar(Family family, Int bar, Int domino) = 0;
    virtual void clickBar(Family family, Int bar) = 0;
    // Runs the whole drag of a pile domino, nested event loop included.
    virtual void dragFromPile(Int domino) = 0;
    virtual void locate(Int domino) = 0;

protected:
    ~BoardInput() = default;
};

} // namespace quorrel::ui
