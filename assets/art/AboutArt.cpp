#include "AboutArt.h"

#include "Canvas.h"

#include <vector>

namespace quorrel::art {

namespace {

const QColor AboutGround(255, 255, 128);

// Paints a domino w x h (long side vertical when h > w) centred in `size`, turned by
// `angle` degrees, with the pips of each half given as points in that half's unit square.
void paintDomino(QPainter& p, QSize size, double w, double h, double angle,
                 const std::vector<QPointF>& firstHalf, const std::vector<QPointF>& secondHalf) {
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(angle);
    const QRectF body(-w / 2, -h / 2, w, h);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, 2.5, 2.5);

    const bool upright = h > w;
    // Each half is a square on the long axis; a margin keeps the pips off the edges.
    const double side = upright ? w : h;
    const double margin = side * 0.28;
    auto halfRect = [&](int half) {
        return upright ? QRectF(-w / 2, -h / 2 + half * h / 2, w, h / 2)
                       : QRectF(-w / 2 + half * w / 2, -h / 2, w / 2, h);
    };
    p.setPen(QPen(QColor(128, 128, 128), 1.2));
    if (upright) {
        p.drawLine(QPointF(-w / 2 + 2.5, 0), QPointF(w / 2 - 2.5, 0));
    } else {
        p.drawLine(QPointF(0, -h / 2 + 2.5), QPointF(0, h / 2 - 2.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    const double radius = side * 0.12;
    for (int half = 0; half < 2; ++half) {
        const QRectF r = halfRect(half).adjusted(margin, margin, -margin, -margin);
        for (const QPointF& at : half == 0 ? firstHalf : secondHalf) {
            p.drawEllipse(QPointF(r.left() + at.x() * r.width(), r.top() + at.y() * r.height()),
                          radius, radius);
        }
    }
}

} // namespace

QImage drawTwoTwo(double scale) {
    const std::vector<QPointF> two = {{0, 0}, {1, 1}};
    return painted(TwoTwoUnits, scale, QImage::Format_RGB888, AboutGround,
                   [&](QPainter& p) { paintDomino(p, TwoTwoUnits, 17, 31, 14, two, two); });
}

QImage drawOneFour(double scale) {
    return painted(OneFourUnits, scale, QImage::Format_RGB888, AboutGround, [](QPainter& p) {
        paintDomino(p, OneFourUnits, 31, 17, -14, {{0.5, 0.5}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    });
}

} // namespace quorrel::art
