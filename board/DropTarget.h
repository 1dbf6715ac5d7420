#pragma once

#include "Types.h"

#include <QPointF>
#include <QWidget>

namespace quorrel::ui {

class BoardInput;

// A control of the board that dominoes are dropped on (a square or a bar). It takes only
// drags of the board's own pile, from the moment they enter, and hands on each drop of one.
class DropTarget : public QWidget {
public:
    // The board's own `domino` dropped at `at` by a drag its window carries itself.
    void dropOwn(Int domino, QPointF at) { dominoDropped(domino, at); }

protected:
    DropTarget(QWidget* parent, BoardInput& input);

    BoardInput& input() const { return input_; }
    // The board's own `domino` dropped at `at`, in the control's own coordinates.
    virtual void dominoDropped(Int domino, QPointF at) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    BoardInput& input_;
};

} // namespace quorrel::ui
