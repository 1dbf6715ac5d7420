#include "IconArt.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorrel::art {

QImage drawIcon(int size) {
    const double scale = size / 32.0;
    // One unit of outline, but at least one pixel: thinner, small sizes would lose it.
    const double outline = std::max(1.0, 1.0 / scale);
    QImage img = painted({32, 32}, scale, QImage::Format_ARGB32, Qt::transparent, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QColor blue(0x00, 0x00, 0xFF), light(0xC0, 0xC0, 0xFF), magenta(0xFF, 0x00, 0xFF);
        // Ring and tail are each a blue stroke with a narrower light one on top.
        auto stroke = [&](QColor colour, double width) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        };
        const QPointF centre(15.5, 15.5);
        const double ringRadius = 9.9, ringWidth = 8.8;
        p.setBrush(Qt::NoBrush);
        stroke(blue, ringWidth);
        p.drawEllipse(centre, ringRadius, ringRadius);
        stroke(light, ringWidth - 2 * outline);
        p.drawEllipse(centre, ringRadius, ringRadius);

        p.setPen(Qt::NoPen);
        p.setBrush(magenta);
        for (int k = 0; k < 8; ++k) {
            if (k == 1) continue; // under the tail
            const double a = k * std::numbers::pi / 4;
            p.drawEllipse(centre + 9.7 * QPointF(std::cos(a), std::sin(a)), 2.5, 2.5);
        }

        const QPointF tailFrom = centre + QPointF(4, 4), tailTo = centre + QPointF(13, 13);
        const double tailWidth = 4.4;
        stroke(blue, tailWidth);
        p.drawLine(tailFrom, tailTo);
        stroke(light, tailWidth - 2 * outline);
        p.drawLine(tailFrom, tailTo);
    });
    // Icons are files of their own pixel size, not pictures with a ratio.
    img.setDevicePixelRatio(1.0);
    return img;
}

} // namespace quorrel::art
