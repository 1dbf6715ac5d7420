// draw_assets: draws every picture Quorrel embeds and writes them into the given folder
// (the repo's assets/). The pictures are generated rather than hand-edited so that the
// pixel layouts the board relies on stay exact and can be redrawn at any time.
// With --icons it draws the desktop icon's PNG sizes instead (into the repo's dist/icons/).
//
//   draw_assets <output-folder>
//   draw_assets --icons <icons-folder>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb PipRim = qRgb(0x80, 0x40, 0x00);
const QRgb PipFill = qRgb(0xFF, 0x80, 0x40);
const QRgb LogoBlue = qRgb(0x00, 0x00, 0xFF);
const QRgb LogoMagenta = qRgb(0xFF, 0x00, 0xFF);
const QRgb LogoLight = qRgb(0xC0, 0xC0, 0xFF);
const QColor AboutGround(255, 255, 128);

constexpr int FaceSize = 32;

// ---------------------------------------------------------------------------
// Small pixel helpers

// Sets the pixels of `img` inside `shape` (a test on pixel coordinates): those with a
// 4-neighbour outside the shape to `rim`, the rest to `fill`.
template <typename Shape> void fillOutlined(QImage& img, Shape inside, QRgb rim, QRgb fill) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            img.setPixel(x, y, edge ? rim : fill);
        }
    }
}

// A disc given as the width of each of its pixel rows, centred in a square box.
using DiscRows = std::vector<int>;

// Draws the disc whose box has its top-left corner at (x0, y0), rim and fill as above.
void stampDisc(QImage& img, int x0, int y0, const DiscRows& rows, QRgb rim, QRgb fill) {
    const int size = static_cast<int>(rows.size());
    fillOutlined(
        img,
        [&](int x, int y) {
            x -= x0;
            y -= y0;
            if (y < 0 || y >= size) return false;
            const int left = (size - rows[y]) / 2;
            return x >= left && x < left + rows[y];
        },
        rim, fill);
}

// Pixel art as text: each character of `rows` is looked up in `palette`; characters
// not in it leave the pixel alone.
struct PaletteEntry {
    char key;
    QRgb colour;
};

void stampArt(QImage& img, int x0, int y0, const std::vector<std::string_view>& rows,
              const std::vector<PaletteEntry>& palette) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            for (const PaletteEntry& e : palette) {
                if (rows[y][x] == e.key) img.setPixel(x0 + x, y0 + y, e.colour);
            }
        }
    }
}

// Distance from p to the segment ab.
double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// A polyline in pixel-corner coordinates: (9, 7) is the corner shared by pixels (8, 6)
// and (9, 7). A 2-pixel pen centred on such corners covers whole pixels, so strokes come
// out exactly 2 pixels wide without any grey.
using Polyline = std::vector<QPoint>;
using Glyph = std::vector<Polyline>;

// Inks every pixel whose centre lies within the 2-pixel pen of some segment of the glyph.
void strokeGlyph(QImage& img, const Glyph& glyph, QRgb ink) {
    auto onStroke = [&](QPointF centre) {
        for (const Polyline& line : glyph) {
            for (size_t i = 1; i < line.size(); ++i) {
                if (segmentDistance(centre, line[i - 1], line[i]) < 1.0) return true;
            }
        }
        return false;
    };
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (onStroke(QPointF(x + 0.5, y + 0.5))) img.setPixel(x, y, ink);
        }
    }
}

// ---------------------------------------------------------------------------
// Faces

// Numerals 0-9. The outer strokes run along x = 9 and x = 21 and along y = 7 and y = 23,
// so the ink fills columns 8-21 and rows 6-23; the corners are cut at 45 degrees to
// read as rounded.
// clang-format off
const std::array<Glyph, 10> Digits = {{
    // 0
    {{{12, 7}, {18, 7}, {21, 10}, {21, 20}, {18, 23}, {12, 23}, {9, 20}, {9, 10}, {12, 7}}},
    // 1
    {{{15, 7}, {15, 23}}, {{15, 7}, {12, 10}}, {{12, 23}, {18, 23}}},
    // 2
    {{{9, 10}, {12, 7}, {18, 7}, {21, 10}, {21, 13}, {18, 16}, {12, 16}, {9, 19}, {9, 23},
      {21, 23}}},
    // 3
    {{{9, 10}, {12, 7}, {18, 7}, {21, 10}, {21, 12}, {18, 15}, {13, 15}},
     {{18, 15}, {21, 18}, {21, 20}, {18, 23}, {12, 23}, {9, 20}}},
    // 4
    {{{18, 23}, {18, 7}, {9, 18}, {21, 18}}},
    // 5
    {{{21, 7}, {9, 7}, {9, 15}, {18, 15}, {21, 18}, {21, 20}, {18, 23}, {12, 23}, {9, 20}}},
    // 6
    {{{21, 10}, {18, 7}, {12, 7}, {9, 10}, {9, 20}, {12, 23}, {18, 23}, {21, 20}, {21, 18},
      {18, 15}, {9, 15}}},
    // 7
    {{{9, 7}, {21, 7}, {21, 9}, {14, 23}}},
    // 8
    {{{13, 7}, {17, 7}, {20, 10}, {20, 12}, {17, 15}, {13, 15}, {10, 12}, {10, 10}, {13, 7}},
     {{13, 15}, {17, 15}, {21, 18}, {21, 20}, {18, 23}, {12, 23}, {9, 20}, {9, 18}, {13, 15}}},
    // 9
    {{{9, 20}, {12, 23}, {18, 23}, {21, 20}, {21, 10}, {18, 7}, {12, 7}, {9, 10}, {9, 12},
      {12, 15}, {21, 15}}},
}};
// clang-format on

QImage blankFace() {
    QImage img(FaceSize, FaceSize, QImage::Format_RGB32);
    img.fill(White);
    return img;
}

QImage drawDigitFace(int value) {
    QImage img = blankFace();
    strokeGlyph(img, Digits[value], Black);
    return img;
}

// The pip disc: 8x8, rows 4, 6, 8, 8, 8, 8, 6, 4 pixels wide.
const DiscRows PipDisc = {4, 6, 8, 8, 8, 8, 6, 4};

// Left/top edge of the three pip places on each axis.
constexpr std::array<int, 3> PipPlaces = {2, 12, 22};

// Where the pips of each value stand, as a 3x3 grid read row by row (top row first);
// 'o' marks a pip. "Across" and "down" differ only for the values that have a direction.
struct PipLayout {
    std::array<std::string_view, 3> across;
    std::array<std::string_view, 3> down;
};

const std::array<PipLayout, 10> PipLayouts = {{
    {{"...", "...", "..."}, {"...", "...", "..."}}, // 0
    {{"...", ".o.", "..."}, {"...", ".o.", "..."}}, // 1
    {{"o..", "...", "..o"}, {"..o", "...", "o.."}}, // 2
    {{"o..", ".o.", "..o"}, {"..o", ".o.", "o.."}}, // 3
    {{"o.o", "...", "o.o"}, {"o.o", "...", "o.o"}}, // 4
    {{"o.o", ".o.", "o.o"}, {"o.o", ".o.", "o.o"}}, // 5
    {{"ooo", "...", "ooo"}, {"o.o", "o.o", "o.o"}}, // 6
    {{"ooo", ".o.", "ooo"}, {"o.o", "ooo", "o.o"}}, // 7
    {{"ooo", "o.o", "ooo"}, {"ooo", "o.o", "ooo"}}, // 8
    {{"ooo", "ooo", "ooo"}, {"ooo", "ooo", "ooo"}}, // 9
}};

QImage drawPipFace(const std::array<std::string_view, 3>& layout) {
    QImage img = blankFace();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (layout[row][col] == 'o') {
                stampDisc(img, PipPlaces[col], PipPlaces[row], PipDisc, PipRim, PipFill);
            }
        }
    }
    return img;
}

// The logo: a "Q" whose light blue ring, outlined in blue, carries a circle of magenta
// pips; its tail is laid across the ring at the bottom right.
QImage drawLogoFace() {
    QImage img = blankFace();
    const QPointF centre(15, 15);
    fillOutlined(
        img,
        [&](int x, int y) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            const double r = std::hypot(d.x(), d.y());
            return r >= 5.5 && r <= 14.3;
        },
        LogoBlue, LogoLight);
    const DiscRows pip = {3, 5, 5, 5, 3};
    for (int k = 0; k < 8; ++k) {
        if (k == 1) continue; // under the tail
        const double a = k * std::numbers::pi / 4;
        const int x = static_cast<int>(std::lround(centre.x() + 9.7 * std::cos(a) - 2.5));
        const int y = static_cast<int>(std::lround(centre.y() + 9.7 * std::sin(a) - 2.5));
        stampDisc(img, x, y, pip, LogoMagenta, LogoMagenta);
    }
    fillOutlined(
        img,
        [](int x, int y) {
            return segmentDistance(QPointF(x + 0.5, y + 0.5), QPointF(19, 19), QPointF(28, 28)) <
                   2.2;
        },
        LogoBlue, LogoLight);
    return img;
}

QImage drawFace(int index) {
    if (index == 30) return drawLogoFace();
    const int value = index / 3;
    switch (index % 3) {
    case 0:
        return drawDigitFace(value);
    case 1:
        return drawPipFace(PipLayouts[value].across);
    default:
        return drawPipFace(PipLayouts[value].down);
    }
}

// ---------------------------------------------------------------------------
// Bars: tiny solid swatches stretched into the board's bars.

QImage drawBar(QRgb colour) {
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// ---------------------------------------------------------------------------
// Start picture: a domino box with its drawer half out, two loose dominoes beside it,
// over broad paint strokes.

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
        const auto& grid = PipLayouts[half == 0 ? first : second].across;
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

QImage drawStartPicture() {
    QImage img(104, 104, QImage::Format_RGB32);
    img.fill(White);
    QPainter p(&img);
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
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// About pictures: a tilted domino on pale yellow.

// Draws a domino w x h (long side vertical when h > w) centred in `size`, turned by
// `angle` degrees, with the pips of each half given as points in that half's unit square.
QImage drawAboutDomino(QSize size, double w, double h, double angle,
                       const std::vector<QPointF>& firstHalf,
                       const std::vector<QPointF>& secondHalf) {
    QImage img(size, QImage::Format_RGB888);
    img.fill(AboutGround);
    QPainter p(&img);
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
    p.end();
    return img;
}

QImage drawTwoTwo() {
    const std::vector<QPointF> two = {{0, 0}, {1, 1}};
    return drawAboutDomino(QSize(34, 38), 17, 31, 14, two, two);
}

QImage drawOneFour() {
    return drawAboutDomino(QSize(38, 34), 31, 17, -14, {{0.5, 0.5}},
                           {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}

// ---------------------------------------------------------------------------
// The "WOW" cursor: an arrow pointer (hot spot at its tip, pixel (2, 0)) above the word.

QImage drawWowCursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb yellow = qRgb(0xFF, 0xFF, 0x00);
    const QRgb shade = qRgb(0xB0, 0x90, 0x00);

    // clang-format off
    const std::vector<std::string_view> arrow = {
        "B",
        "BB",
        "BWB",
        "BWWB",
        "BWWWB",
        "BWWWWB",
        "BWWWWWB",
        "BWWWWWWB",
        "BWWWWWBBB",
        "BWWBWWB",
        "BWB BWWB",
        "BB  BWWB",
        "B    BWWB",
        "     BWWB",
        "      BB",
    };
    // clang-format on
    stampArt(img, 2, 0, arrow, {{'B', Black}, {'W', White}});

    // clang-format off
    const std::vector<std::string_view> w = {
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        "##..##..##",
        "##..##..##",
        "##..##..##",
        "##.####.##",
        "##.####.##",
        "####..####",
        "####..####",
        ".##....##.",
        ".##....##.",
    };
    const std::vector<std::string_view> o = {
        "..####..",
        ".######.",
        "###..###",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "###..###",
        ".######.",
        "..####..",
    };
    // clang-format on
    // Shadow first, one pixel down and right, then the letters over it.
    constexpr int top = 16;
    const std::array<std::pair<const std::vector<std::string_view>*, int>, 3> word = {
        {{&w, 0}, {&o, 11}, {&w, 20}}};
    for (const auto& [glyph, x] : word)
        stampArt(img, x + 1, top + 1, *glyph, {{'#', shade}});
    for (const auto& [glyph, x] : word)
        stampArt(img, x, top, *glyph, {{'#', yellow}});
    return img;
}

// ---------------------------------------------------------------------------
// Desktop icon: the logo (face 30) redrawn from shapes rather than pixels, so that it is
// sharp at every size a desktop asks for. dist/icons/org.quorrel.Quorrel.svg is the same
// drawing with the same numbers: the logo's 32-unit grid, the Q moved to its middle.

constexpr std::array<int, 8> IconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QImage drawIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // One unit of outline, but at least one pixel: thinner, small sizes would lose it.
    const double outline = std::max(1.0, 32.0 / size);
    const QColor blue(LogoBlue), light(LogoLight);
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
    p.setBrush(QColor(LogoMagenta));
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
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Saving with checks, so a broken drawing or a missing image plugin fails loudly.

// 24-bit BMPs: the colour depth sits in the info header (offset 28, little endian).
bool isBmp24(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(30);
    return head.size() == 30 && head.startsWith("BM") && static_cast<uchar>(head[28]) == 24 &&
           head[29] == 0;
}

struct Writer {
    QDir dir;
    int written = 0;
    bool ok = true;

    void fail(const QString& name, const char* why) {
        std::fprintf(stderr, "draw_assets: %s: %s\n", qPrintable(name), why);
        ok = false;
    }

    void save(const QString& name, const QImage& img, const char* format, QSize expected,
              int quality = -1) {
        const QString path = dir.filePath(name);
        if (img.size() != expected) return fail(name, "drawn at the wrong size");
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !img.save(path, format, quality)) {
            return fail(name, "cannot be written");
        }
        const QImage back(path);
        if (back.size() != expected) return fail(name, "reads back at the wrong size");
        if (back.hasAlphaChannel() != img.hasAlphaChannel()) {
            return fail(name, "lost or gained transparency");
        }
        if (qstrcmp(format, "BMP") == 0 && !isBmp24(path)) return fail(name, "is not 24-bit");
        ++written;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool icons = argc == 3 && qstrcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: draw_assets <output-folder>\n"
                             "       draw_assets --icons <icons-folder>\n");
        return 2;
    }
    Writer out{QDir(QString::fromLocal8Bit(argv[argc - 1]))};

    if (icons) {
        for (int size : IconSizes) {
            out.save(QStringLiteral("%1x%1/org.quorrel.Quorrel.png").arg(size), drawIcon(size),
                     "PNG", QSize(size, size));
        }
        if (!out.ok) return 1;
        std::printf("draw_assets: wrote %d icons to %s\n", out.written,
                    qPrintable(out.dir.absolutePath()));
        return 0;
    }

    for (int i = 0; i <= 30; ++i) {
        out.save(QStringLiteral("face/%1.png").arg(i, 2, 10, QLatin1Char('0')), drawFace(i), "PNG",
                 QSize(FaceSize, FaceSize));
    }
    const std::array<QRgb, 3> bars = {qRgb(0xC0, 0xC0, 0xC0), Black, qRgb(0x00, 0x00, 0xFF)};
    for (int i = 0; i < 3; ++i) {
        out.save(QStringLiteral("bar/%1.png").arg(i), drawBar(bars[i]), "PNG", QSize(3, 3));
    }
    out.save("start.jpg", drawStartPicture(), "JPEG", QSize(104, 104), 90);
    out.save("about/two-two.bmp", drawTwoTwo(), "BMP", QSize(34, 38));
    out.save("about/one-four.bmp", drawOneFour(), "BMP", QSize(38, 34));
    out.save("about/wow-cursor.png", drawWowCursor(), "PNG", QSize(32, 32));
    if (!out.ok) return 1;
    std::printf("draw_assets: wrote %d pictures to %s\n", out.written,
                qPrintable(out.dir.absolutePath()));
    return 0;
}
