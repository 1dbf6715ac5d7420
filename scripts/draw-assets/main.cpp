// draw_assets: draws every picture Quorrel embeds and writes them into the given folder
// (the repo's assets/). The pictures are generated rather than hand-edited so that the
// pixel layouts the board relies on stay exact and can be redrawn at any time.
//
//   draw_assets <output-folder>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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

// A disc given as the width of each of its pixel rows, centred in a square box.
using DiscRows = std::vector<int>;

// Sets every pixel of the disc whose top-left box corner is (x0, y0): pixels with a
// 4-neighbour outside the disc get `rim`, the others `fill`.
void stampDisc(QImage& img, int x0, int y0, const DiscRows& rows, QRgb rim, QRgb fill) {
    const int size = static_cast<int>(rows.size());
    auto inside = [&](int x, int y) {
        if (y < 0 || y >= size) return false;
        const int left = (size - rows[y]) / 2;
        return x >= left && x < left + rows[y];
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                              !inside(x, y + 1);
            img.setPixel(x0 + x, y0 + y, edge ? rim : fill);
        }
    }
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

// Sets every pixel whose centre lies closer than width/2 to any segment of the glyph.
void strokeGlyph(QImage& img, const Glyph& glyph, double width, QRgb ink) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            for (const Polyline& line : glyph) {
                bool hit = line.size() == 1 &&
                           segmentDistance(centre, line[0], line[0]) < width / 2;
                for (size_t i = 1; i < line.size() && !hit; ++i) {
                    hit = segmentDistance(centre, line[i - 1], line[i]) < width / 2;
                }
                if (hit) {
                    img.setPixel(x, y, ink);
                    break;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Faces

// Numerals 0-9. The outer strokes run along x = 9 and x = 21 and along y = 7 and y = 23,
// so the ink fills columns 8-21 and rows 6-23; the corners are cut at 45 degrees to
// read as rounded.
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

QImage blankFace() {
    QImage img(FaceSize, FaceSize, QImage::Format_RGB32);
    img.fill(White);
    return img;
}

QImage drawDigitFace(int value) {
    QImage img = blankFace();
    strokeGlyph(img, Digits[value], 2.0, Black);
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

// Sets the pixels of `img` inside `shape` (a test on pixel coordinates): those with a
// 4-neighbour outside the shape to `rim`, the rest to `fill`.
template <typename Shape> void fillOutlined(QImage& img, Shape inside, QRgb rim, QRgb fill) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                              !inside(x, y + 1);
            img.setPixel(x, y, edge ? rim : fill);
        }
    }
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
        const double a = k * M_PI / 4;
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

// An oblique view: x runs along the box, y goes into the picture, z goes up.
struct View {
    QPointF origin;
    QPointF ex{1.0, 0.28};
    QPointF ey{0.55, -0.45};
    QPointF ez{0.0, -1.0};
    QPointF operator()(double x, double y, double z) const {
        return origin + x * ex + y * ey + z * ez;
    }
};

struct Box3 {
    double x0, y0, z0, x1, y1, z1;
};

QPolygonF faceTop(const View& v, const Box3& b) {
    return QPolygonF({v(b.x0, b.y0, b.z1), v(b.x1, b.y0, b.z1), v(b.x1, b.y1, b.z1),
                      v(b.x0, b.y1, b.z1)});
}
QPolygonF faceFront(const View& v, const Box3& b) {
    return QPolygonF({v(b.x0, b.y0, b.z0), v(b.x1, b.y0, b.z0), v(b.x1, b.y0, b.z1),
                      v(b.x0, b.y0, b.z1)});
}
QPolygonF faceRight(const View& v, const Box3& b) {
    return QPolygonF({v(b.x1, b.y0, b.z0), v(b.x1, b.y1, b.z0), v(b.x1, b.y1, b.z1),
                      v(b.x1, b.y0, b.z1)});
}

void drawSolid(QPainter& p, const View& v, const Box3& b, const QColor& top, const QColor& front,
               const QColor& right) {
    p.setBrush(front);
    p.drawPolygon(faceFront(v, b));
    p.setBrush(right);
    p.drawPolygon(faceRight(v, b));
    p.setBrush(top);
    p.drawPolygon(faceTop(v, b));
}

// A domino lying flat, its long side along y when `alongY`, with the two pip counts on its
// top face (3x3 grid layouts as for the faces).
void drawFlatDomino(QPainter& p, const View& v, double x, double y, double z, bool alongY,
                    const PipLayout& first, const PipLayout& second) {
    const double w = 6, len = 12, th = 1.6;
    const Box3 b = alongY ? Box3{x, y, z, x + w, y + len, z + th}
                          : Box3{x, y, z, x + len, y + w, z + th};
    drawSolid(p, v, b, Qt::white, QColor(225, 225, 225), QColor(205, 205, 205));
    const double top = z + th;
    // Dividing line across the middle.
    if (alongY) {
        p.drawLine(v(x + 1, y + len / 2, top), v(x + w - 1, y + len / 2, top));
    } else {
        p.drawLine(v(x + len / 2, y + 1, top), v(x + len / 2, y + w - 1, top));
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int half = 0; half < 2; ++half) {
        const auto& grid = (half == 0 ? first : second).across;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (grid[r][c] != 'o') continue;
                const double a = 1.4 + c * 1.6; // across the short side
                const double l = half * len / 2 + 1.4 + r * 1.6;
                const QPointF at = alongY ? v(x + a, y + len - l, top) : v(x + l, y + w - a, top);
                p.drawEllipse(at, 0.6, 0.5);
            }
        }
    }
    p.restore();
}

QImage drawStartPicture() {
    QImage img(104, 104, QImage::Format_RGB32);
    img.fill(White);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Broad brush strokes behind everything.
    auto brush = [&](const QColor& c, double width, std::initializer_list<QPointF> pts) {
        QPainterPath path;
        auto it = pts.begin();
        path.moveTo(*it++);
        while (it != pts.end()) {
            const QPointF c1 = *it++;
            const QPointF end = *it++;
            path.quadTo(c1, end);
        }
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    brush(QColor(70, 120, 230), 22, {{8, 30}, {40, 6}, {80, 14}});
    brush(QColor(250, 215, 40), 18, {{20, 50}, {60, 30}, {98, 36}});
    brush(QColor(80, 185, 80), 20, {{40, 96}, {80, 92}, {96, 62}});
    brush(QColor(250, 140, 50), 16, {{6, 62}, {14, 88}, {38, 84}});

    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const View v{QPointF(7, 50)};
    const double L = 50, D = 24, H = 12, out = 26, wall = 1.5;
    const QColor shadeFront(235, 235, 235), shadeRight(215, 215, 215);

    // Sleeve, open at its right end.
    const Box3 sleeve{0, 0, 0, L, D, H};
    drawSolid(p, v, sleeve, Qt::white, shadeFront, shadeRight);
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({v(L, wall, wall), v(L, D - wall, wall), v(L, D - wall, H - wall),
                             v(L, wall, H - wall)}));

    // Drawer: only the part outside the sleeve shows. Inside first, then its walls.
    const double dx0 = L, dx1 = L + out;
    const double dy0 = wall, dy1 = D - wall, dz1 = H - wall;
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF({v(dx0, dy1 - wall, wall), v(dx1 - wall, dy1 - wall, wall),
                             v(dx1 - wall, dy1 - wall, dz1), v(dx0, dy1 - wall, dz1)}));
    p.setBrush(QColor(235, 235, 235));
    p.drawPolygon(QPolygonF({v(dx0, dy0 + wall, wall), v(dx1 - wall, dy0 + wall, wall),
                             v(dx1 - wall, dy1 - wall, wall), v(dx0, dy1 - wall, wall)}));
    // A row of dominoes lying in the drawer.
    const PipLayout& six = PipLayouts[6];
    const PipLayout& three = PipLayouts[3];
    const PipLayout& five = PipLayouts[5];
    const PipLayout& two = PipLayouts[2];
    const PipLayout& four = PipLayouts[4];
    const std::array<std::pair<const PipLayout*, const PipLayout*>, 3> row = {
        {{&six, &three}, {&five, &two}, {&four, &four}}};
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        drawFlatDomino(p, v, dx0 + 1.2 + i * 7.6, dy0 + wall + 2.5, wall, true, *row[i].first,
                       *row[i].second);
    }
    // Drawer's front and end walls, with their top edges.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF(
        {v(dx0, dy0, 0), v(dx1, dy0, 0), v(dx1, dy0, dz1), v(dx0, dy0, dz1)}));
    p.setBrush(shadeRight);
    p.drawPolygon(QPolygonF(
        {v(dx1, dy0, 0), v(dx1, dy1, 0), v(dx1, dy1, dz1), v(dx1, dy0, dz1)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({v(dx1 - wall, dy0, dz1), v(dx1, dy0, dz1), v(dx1, dy1, dz1),
                             v(dx1 - wall, dy1, dz1)}));
    p.drawPolygon(QPolygonF({v(dx0, dy0, dz1), v(dx1 - wall, dy0, dz1),
                             v(dx1 - wall, dy0 + wall, dz1), v(dx0, dy0 + wall, dz1)}));
    // A finger notch on the drawer's end.
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(v(dx1, D / 2, dz1 / 2), 1.6, 2.2);

    // Two loose dominoes in front of the box.
    const View floor{QPointF(12, 82)};
    drawFlatDomino(p, floor, 0, 0, 0, false, PipLayouts[1], PipLayouts[5]);
    drawFlatDomino(p, floor, 20, -4, 0, false, PipLayouts[6], PipLayouts[2]);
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

    const std::vector<std::string_view> arrow = {
        "B",         //
        "BB",        //
        "BWB",       //
        "BWWB",      //
        "BWWWB",     //
        "BWWWWB",    //
        "BWWWWWB",   //
        "BWWWWWWB",  //
        "BWWWWWBBB", //
        "BWWBWWB",   //
        "BWB BWWB",  //
        "BB  BWWB",  //
        "B    BWWB", //
        "     BWWB", //
        "      BB",  //
    };
    stampArt(img, 2, 0, arrow, {{'B', Black}, {'W', White}});

    const std::vector<std::string_view> w = {
        "##......##", //
        "##......##", //
        "##......##", //
        "##......##", //
        "##......##", //
        "##..##..##", //
        "##..##..##", //
        "##..##..##", //
        "##.####.##", //
        "##.####.##", //
        "####..####", //
        "####..####", //
        ".##....##.", //
        ".##....##.", //
    };
    const std::vector<std::string_view> o = {
        "..####..", //
        ".######.", //
        "###..###", //
        "##....##", //
        "##....##", //
        "##....##", //
        "##....##", //
        "##....##", //
        "##....##", //
        "##....##", //
        "##....##", //
        "###..###", //
        ".######.", //
        "..####..", //
    };
    // Shadow first, one pixel down and right, then the letters over it.
    constexpr int top = 16;
    const std::array<std::pair<const std::vector<std::string_view>*, int>, 3> word = {
        {{&w, 0}, {&o, 11}, {&w, 20}}};
    for (const auto& [glyph, x] : word) stampArt(img, x + 1, top + 1, *glyph, {{'#', shade}});
    for (const auto& [glyph, x] : word) stampArt(img, x, top, *glyph, {{'#', yellow}});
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_assets <output-folder>\n");
        return 2;
    }
    Writer out{QDir(QString::fromLocal8Bit(argv[1]))};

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
