#include "Square.h"

#include "BoardInput.h"
#include "Pictures.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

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
    ringImage_ = QImage();
    update();
}

void Square::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (face_ >= 0) painter.drawPixmap(rect(), Face(face_, devicePixelRatio()));
    if (!ringColour_.isValid()) return;
    const qreal ratio = devicePixelRatioF();
    if (ringImage_.isNull() || ringImage_.devicePixelRatio() != ratio) ringImage_ = ringImage(ratio);
    painter.drawImage(rect(), ringImage_);
}

// One-pixel circles at every twip of radius from inner to outer merge into a solid band
// reaching half a pixel past each. It is set pixel by pixel in the pure colour, never
// smoothed, and centred on the square's middle at any device pixel ratio.
QImage Square::ringImage(qreal ratio) const {
    const int side = qRound(BoardGeometry::SquareSize * ratio);
    QImage ring(side, side, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    const double perPixel = ringTwips_.perPixel;
    const double middle = ringTwips_.centre / perPixel;
    const double inner = ringTwips_.inner / perPixel - 0.5;
    const double outer = ringTwips_.outer / perPixel + 0.5;
    const QRgb colour = ringColour_.rgb();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot((x + 0.5) / ratio - middle, (y + 0.5) / ratio - middle);
            if (d >= inner && d <= outer) ring.setPixel(x, y, colour);
        }
    }
    ring.setDevicePixelRatio(ratio);
    return ring;
}

void Square::dragEnterEvent(QDragEnterEvent* event) {
    if (input_.ownDomino(event->mimeData())) event->acceptProposedAction();
}

void Square::dragMoveEvent(QDragMoveEvent* event) {
    if (input_.ownDomino(event->mimeData())) event->acceptProposedAction();
}

void Square::dropEvent(QDropEvent* event) {
    const Int domino = input_.ownDomino(event->mimeData());
    if (!domino) return;
    event->acceptProposedAction();
    const QPointF at = event->position();
    input_.dropOnSquare(index_, domino, QPoint(int(std::floor(at.x())), int(std::floor(at.y()))));
}

} // namespace quorrel::ui
