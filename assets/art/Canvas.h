#pragma once

// Helpers shared by the pictures. Every picture is designed in its own units and drawn
// at `scale` device pixels per unit: pixel art by testing the centre of each device pixel
// against its shapes, painted pictures through a scaled QPainter. Either way the design
// is drawn at the device's resolution rather than resampled from a small bitmap.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>

namespace quorrel::art {

// The whole device pixels that `units` design units cover at `scale`.
QSize pixelSize(QSize units, double scale);

// An image of `units` design units drawn at `scale`, tagged with that ratio so that it
// keeps its logical size wherever it is shown.
QImage canvas(QSize units, double scale, QImage::Format format);

// The same, filled with `ground` and painted by `paint(QPainter&)` in design units.
template <typename Paint>
QImage painted(QSize units, double scale, QImage::Format format, QColor ground, Paint paint) {
    // QPainter would follow the image's ratio by itself, but never below 1; scaling it
    // here instead treats every scale alike, and the ratio goes on afterwards.
    QImage img(pixelSize(units, scale), format);
    img.fill(ground);
    QPainter p(&img);
    p.scale(scale, scale);
    paint(p);
    p.end();
    img.setDevicePixelRatio(scale);
    return img;
}

// The centre of device pixel (x, y) in design units.
inline QPointF unitCentre(int x, int y, double scale) {
    return {(x + 0.5) / scale, (y + 0.5) / scale};
}

// Distance from p to the segment ab.
double segmentDistance(QPointF p, QPointF a, QPointF b);

// Sets every pixel whose centre lies inside `shape(p)` (p in design units) to `colour`.
template <typename Shape> void fillShape(QImage& img, double scale, Shape shape, QRgb colour) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (shape(unitCentre(x, y, scale))) img.setPixel(x, y, colour);
        }
    }
}

// Sets every pixel whose centre lies inside `shape(p)` (p in design units): to `rim` where
// a point `rimWidth` units away along an axis lies outside the shape, else to `fill`. At
// scale 1 with a 1-unit rim that is the pixel-art outline: the pixels with a 4-neighbour
// outside; at higher scales the same outline, proportionally thicker.
template <typename Shape>
void fillOutlined(QImage& img, double scale, Shape shape, double rimWidth, QRgb rim, QRgb fill) {
    const QPointF dx(rimWidth, 0), dy(0, rimWidth);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QPointF p = unitCentre(x, y, scale);
            if (!shape(p)) continue;
            const bool edge = !shape(p - dx) || !shape(p + dx) || !shape(p - dy) || !shape(p + dy);
            img.setPixel(x, y, edge ? rim : fill);
        }
    }
}

} // namespace quorrel::art
