#include "Square.h"

#include "BoardInput.h"
#include "DominoMime.h"
#include "Pictures.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorrel::ui {

Square::Square(QWidget* parent, BoardInput& input, Int index)
    : QWidget(parent), input_(input), index_(index) {
    // Squares and bars are deliberately not marked opaque: with hundreds of opaque
    // siblings every repaint clips by a region of hundreds of rectangles, which costs far
    // more time and memory than painting the plain background under them.
    setAcceptDrops(true);
}

void Square::setFace(int face) {
    if (face == face_ && !ringColour_.isValid()) return;
    face_ = face;
    ringColour_ = QColor();
    update();
}

void Square::drawRing(QColor colour, const BoardGeometry::RingTwips& ring) {
    ringColour_ = colour;
    ringTwips_ = ring;
    update();
}

void Square::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (face_ >= 0) painter.drawPixmap(rect(), Face(face_, devicePixelRatio()));
    if (!ringColour_.isValid()) return;
    // One-pixel circles at every twip of radius from inner to outer merge into a solid
    // band half a pixel wider on each side; fill that band in one go.
    const double perPixel = ringTwips_.perPixel;
    const QPointF centre(ringTwips_.centre / perPixel, ringTwips_.centre / perPixel);
    const double inner = ringTwips_.inner / perPixel - 0.5;
    const double outer = ringTwips_.outer / perPixel + 0.5;
    QPainterPath band;
    band.addEllipse(centre, outer, outer);
    band.addEllipse(centre, inner, inner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(band, ringColour_);
}

void Square::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedDomino(event->mimeData())) event->acceptProposedAction();
}

void Square::dragMoveEvent(QDragMoveEvent* event) {
    if (draggedDomino(event->mimeData())) event->acceptProposedAction();
}

void Square::dropEvent(QDropEvent* event) {
    const Int domino = draggedDomino(event->mimeData());
    if (!domino) return;
    event->acceptProposedAction();
    const QPointF at = event->position();
    input_.dropOnSquare(index_, domino, QPoint(int(std::floor(at.x())), int(std::floor(at.y()))));
}

} // namespace quorrel::ui
