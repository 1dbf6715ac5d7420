#include "Bar.h"

#include "BoardInput.h"
#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorrel::ui {

namespace {
struct Look {
    int color;
    bool front;
};

// Walls, borders and the sides of placed dominoes are black; joints blue; open bars silver.
Look lookOf(Int state) {
    if (state == BarWall || IsLocked(state)) return {Black, true};
    return {state == BarJoint ? Blue : Silver, false};
}
} // namespace

Bar::Bar(QWidget* parent, BoardInput& input, Family family, Int index)
    : DropTarget(parent, input), family_(family), index_(index) {}

void Bar::showState(Int state) {
    const Look look = lookOf(state);
    if (look.color != color_) {
        color_ = look.color;
        update();
    }
    if (look.front)
        raise();
    else
        lower();
}

void Bar::paintEvent(QPaintEvent*) {
    if (color_ < 0) return;
    QPainter painter(this);
    painter.drawPixmap(rect(), barPicture(color_));
}

void Bar::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the bar.
void Bar::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) input().clickBar(family_, index_);
}

// The second press of a double-click is not a click of its own: the player meant one
// click, and the first press and release have made it.
void Bar::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

// Across exactly this bar, wherever on it the domino lands.
void Bar::dominoDropped(Int domino, QPointF) {
    input().dropOnBar(family_, index_, domino);
}

} // namespace quorrel::ui
