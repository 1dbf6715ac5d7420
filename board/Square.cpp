#include "Square.h"

#include "BoardInput.h"
#include "Pictures.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace quorrel::ui {

// Squares and bars are deliberately not marked opaque: with hundreds of opaque siblings
// every repaint clips by a region of hundreds of rectangles, which costs far more time and
// memory than painting the plain background under them.
Square::Square(QWidget* parent, BoardInput& input, Int index)
    : DropTarget(parent, input), index_(index) {}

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

namespace {
// One-pixel circles at every twip of radius from inner to outer merge into a solid band
// reaching half a pixel past each. It is set pixel by pixel in the pure colour, never
// smoothed, and centred on the square's middle at any device pixel ratio.
QImage makeRing(QRgb colour, const BoardGeometry::RingTwips& ring, qreal ratio) {
    const int side = qRound(BoardGeometry::SquareSize * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double perPixel = ring.perPixel;
    const double middle = ring.centre / perPixel;
    const double inner = ring.inner / perPixel - 0.5;
    const double outer = ring.outer / perPixel + 0.5;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot((x + 0.5) / ratio - middle, (y + 0.5) / ratio - middle);
            if (d >= inner && d <= outer) image.setPixel(x, y, colour);
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Every ringed square shows the same ring in its colour, so each ring is made once and
// shared: a board rings in two colours, on a screen of one ratio or a few.
QImage sharedRing(QRgb colour, const BoardGeometry::RingTwips& ring, qreal ratio) {
    struct Made {
        QRgb colour;
        BoardGeometry::RingTwips ring;
        qreal ratio;
        QImage image;
    };
    static std::vector<Made> made;
    for (const Made& m : made)
        if (m.colour == colour && m.ratio == ratio && m.ring.centre == ring.centre &&
            m.ring.inner == ring.inner && m.ring.outer == ring.outer &&
            m.ring.perPixel == ring.perPixel)
            return m.image;
    if (made.size() >= 8) made.clear();
    made.push_back({colour, ring, ratio, makeRing(colour, ring, ratio)});
    return made.back().image;
}
} // namespace

// Face and ring are drawn for the square's own size in device pixels, so a board drawn
// smaller than designed stays as sharp as one drawn at its size.
void Square::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF() * width() / BoardGeometry::SquareSize;
    if (face_ >= 0) painter.drawPixmap(rect(), Face(face_, ratio));
    if (!ringColour_.isValid()) return;
    painter.drawImage(rect(), sharedRing(ringColour_.rgb(), ringTwips_, ratio));
}

// The model measures the drop point in whole pixels of the square.
void Square::dominoDropped(Int domino, QPointF at) {
    input().dropOnSquare(index_, domino, QPoint(int(std::floor(at.x())), int(std::floor(at.y()))));
}

} // namespace quorrel::ui
