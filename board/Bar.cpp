#include "Bar.h"

#include "BoardInput.h"
#include "Pictures.h"

#include <QDropEvent>
#include <QMimeData>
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
    : QWidget(parent), input_(input), family_(family), index_(index) {
    setAcceptDrops(true);
}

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
    painter.drawPixmap(rect(), ImgBarColor(color_));
}

void Bar::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the bar.
void Bar::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) input_.clickBar(family_, index_);
}

// The second press of a double-click is not a click of its own: the player meant one
// click, and the first press and release have made it.
void Bar::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

void Bar::dragEnterEvent(QDragEnterEvent* event) {
    if (input_.ownDomino(event->mimeData())) event->acceptProposedAction();
}

void Bar::dragMoveEvent(QDragMoveEvent* event) {
    if (input_.ownDomino(event->mimeData())) event->acceptProposedAction();
}

void Bar::dropEvent(QDropEvent* event) {
    const Int domino = input_.ownDomino(event->mimeData());
    if (!domino) return;
    event->acceptProposedAction();
    input_.dropOnBar(family_, index_, domino);
}

} // namespace quorrel::ui
