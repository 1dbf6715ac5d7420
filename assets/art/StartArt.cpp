#include "StartArt.h"

#include "Canvas.h"
#include "FaceArt.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <utility>

namespace quorrel::art {

namespace {

// An oblique view from above and in front: x runs along the box, y goes into the
// picture, z goes up.
struct View {
    QPointF origin;
    QPointF ex{1.0, 0.25};
    QPointF ey{0.4, -0.7};
    QPointF ez{0.0, -0.7};
    QPointF operator()(double x, double y, double z) const {
        return origin + x * ex + y * ey + z * ez;
    }
};

// An axis-aligned block; its faces seen from this view are the top, the front (low y)
// and the right end (high x).
struct Block {
    double x0, y0, z0, x1, y1, z1;
    QPolygonF top(const View& v) const {
        return QPolygonF({v(x0, y0, z1), v(x1, y0, z1), v(x1, y1, z1), v(x0, y1, z1)});
    }
    QPolygonF front(const View& v) const {
        return QPolygonF({v(x0, y0, z0), v(x1, y0, z0), v(x1, y0, z1), v(x0, y0, z1)});
    }
    QPolygonF right(const View& v) const {
        return QPolygonF({v(x1, y0, z0), v(x1, y1, z0), v(x1, y1, z1), v(x1, y0, z1)});
    }
};

const QColor Paper(255, 255, 255);
const QColor PaperFront(236, 236, 236);
const QColor PaperSide(212, 212, 212);

void drawBlock(QPainter& p, const View& v, const Block& b) {
    p.setBrush(PaperFront);
    p.drawPolygon(b.front(v));
    p.setBrush(PaperSide);
    p.drawPolygon(b.right(v));
    p.setBrush(Paper);
    p.drawPolygon(b.top(v));
}

// A domino lying flat with its corner at (x, y, z), long side along y if `alongY`, showing
// the "across" layouts of `first` (the far or left half) and `second`.
void drawFlatDomino(QPainter& p, const View& v, double x, double y, double z, double width,
                    bool alongY, int first, int second) {
    const double len = 2 * width, thick = width / 4;
    const Block b = alongY ? Block{x, y, z, x + width, y + len, z + thick}
                           : Block{x, y, z, x + len, y + width, z + thick};
    p.save();
    QPen pen = p.pen();
    pen.setWidthF(width * 0.1); // small tiles get finer lines
    p.setPen(pen);
    drawBlock(p, v, b);
    const double top = z + thick;
    // (a, l): across the short side and along the long side, far/left end first.
    auto at = [&](double a, double l) {
        return alongY ? v(x + a, y + len - l, top) : v(x + l, y + width - a, top);
    };
    p.drawLine(at(width * 0.15, width), at(width * 0.85, width));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double r = width * 0.085;
    for (int half = 0; half < 2; ++half) {
        const PipGrid& grid = pipGrid(half == 0 ? first : second, true);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (grid[row][col] != 'o') continue;
                const QPointF c = alongY ? at(width * (0.25 + col * 0.25),
                                              half * width + width * (0.25 + row * 0.25))
                                         : at(width * (0.75 - row * 0.25),
                                              half * width + width * (0.25 + col * 0.25));
                p.drawEllipse(c, r * 1.1, r * 0.8);
            }
        }
    }
    p.restore();
    p.restore();
}

void paintStart(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    // Broad brush strokes behind everything: each a quadratic curve from the first point
    // through the control point to the last.
    struct Stroke {
        QColor colour;
        double width;
        QPointF from, control, to;
    };
    const std::array<Stroke, 4> strokes = {{
        {QColor(70, 120, 230), 20, {8, 26}, {42, 0}, {84, 12}},
        {QColor(250, 212, 40), 16, {30, 40}, {66, 22}, {100, 30}},
        {QColor(240, 135, 45), 16, {4, 58}, {8, 88}, {40, 86}},
        {QColor(80, 180, 80), 18, {50, 98}, {88, 96}, {98, 64}},
    }};
    for (const Stroke& s : strokes) {
        QPainterPath path(s.from);
        path.quadTo(s.control, s.to);
        p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const View v{QPointF(5, 52)};
    // Sleeve length, depth and height; how far the drawer is out; wall thicknesses.
    const double L = 52, D = 26, H = 10, out = 26, sleeveWall = 0.8, wall = 1.2;

    // The sleeve, open at its right end, dark inside.
    const Block sleeve{0, 0, 0, L, D, H};
    drawBlock(p, v, sleeve);
    p.setBrush(QColor(140, 140, 140));
    p.drawPolygon(Block{0, sleeveWall, sleeveWall, L, D - sleeveWall, H - sleeveWall}.right(v));

    // The drawer; only what is outside the sleeve shows, back to front.
    const Block drawer{L, sleeveWall, sleeveWall, L + out, D - sleeveWall, H - sleeveWall};
    const double floor = drawer.z0 + wall;
    const double inX1 = drawer.x1 - wall, inY0 = drawer.y0 + wall, inY1 = drawer.y1 - wall;
    p.setBrush(Paper);
    p.drawPolygon(Block{L, inY1, floor, inX1, drawer.y1, drawer.z1}.top(v)); // back wall rim
    p.setBrush(PaperSide);
    p.drawPolygon(Block{L, inY1, floor, inX1, drawer.y1, drawer.z1}.front(v)); // back wall, inside
    p.setBrush(PaperFront);
    p.drawPolygon(Block{L, inY0, drawer.z0, inX1, inY1, floor}.top(v)); // floor
    // A row of dominoes lying in the drawer, towards the back where the floor shows.
    const std::array<std::pair<int, int>, 3> row = {{{6, 3}, {5, 2}, {4, 1}}};
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        drawFlatDomino(p, v, L + 0.8 + i * 8, inY1 - 14.5, floor, 7, true, row[i].first,
                       row[i].second);
    }
    // Front and end walls, with their rims.
    const Block front{L, drawer.y0, drawer.z0, drawer.x1, inY0, drawer.z1};
    const Block end{inX1, drawer.y0, drawer.z0, drawer.x1, drawer.y1, drawer.z1};
    drawBlock(p, v, front);
    drawBlock(p, v, end);
    // A finger notch on the drawer's end.
    p.setBrush(QColor(110, 110, 110));
    p.drawEllipse(v(drawer.x1, D / 2, H / 2), 1.2, 1.8);

    // Two loose dominoes in front of the box.
    drawFlatDomino(p, v, 12, -26, 0, 10, false, 1, 5);
    drawFlatDomino(p, v, 44, -40, 0, 10, false, 6, 2);
}

} // namespace

QImage drawStartPicture(double scale) {
    return painted({StartUnits, StartUnits}, scale, QImage::Format_RGB32, Qt::white, paintStart);
}

} // namespace quorrel::art
