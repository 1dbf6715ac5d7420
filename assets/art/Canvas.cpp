/*
 * Sizes images in whole device pixels and measures distances for stroke tests.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace quorrel::art {

QSize pixelSize(QSize units, double scale) {
    // Halves round away from zero: 34 units at 1.25 give 43.
    return {int(std::lround(units.width() * scale)), int(std::lround(units.height() * scale))};
}

QImage canvas(QSize units, double scale, QImage::Format format) {
    QImage img(pixelSize(units, scale), format);
    img.setDevicePixelRatio(scale);
    return img;
}

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // A zero-length segment keeps t at 0, avoiding division by zero.
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0.0;
    // Beyond either end, the nearest point is that end.
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

} // namespace quorrel::art
