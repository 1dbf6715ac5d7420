#pragma once

#include "DropTarget.h"
#include "Types.h"

namespace quorrel::ui {

// One bar between two squares (an element of verticalBars_ or horizontalBars_): shows one of the
// bar colours stretched over its rect. A left click is its Click; it takes dropped dominoes while
// enabled.
class Bar : public DropTarget {
public:
    Bar(QWidget* parent, BoardInput& input, Family family, Int index);

    Family family() const { return family_; }
    Int index() const { return index_; }

    // The picture and the place among the bars that a bar state code calls for: black
    // bars in front of all others, silver and blue ones behind, so that black lines run
    // unbroken through the crossings.
    void showState(Int state);
    int color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dominoDropped(Int domino, QPointF at) override;

private:
    Family family_;
    Int index_;
    int color_ = -1;
    bool pressed_ = false;
};

} // namespace quorrel::ui
