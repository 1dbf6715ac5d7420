#include "FaceArt.h"

#include "Canvas.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorrel::art {

namespace {

const QRgb LogoBlue = qRgb(0x00, 0x00, 0xFF);
const QRgb LogoMagenta = qRgb(0xFF, 0x00, 0xFF);
const QRgb LogoLight = qRgb(0xC0, 0xC0, 0xFF);

QImage blankFace(double scale) {
    QImage img = canvas({FaceUnits, FaceUnits}, scale, QImage::Format_RGB32);
    img.fill(FaceGround);
    return img;
}

// ---------------------------------------------------------------------------
// Digits

// A polyline in pixel-corner coordinates of the 32-unit grid: (9, 7) is the corner shared
// by pixels (8, 6) and (9, 7). A 2-unit pen centred on such corners covers whole pixels,
// so strokes come out exactly 2 units wide without any grey.
using Polyline = std::vector<QPoint>;
using Glyph = std::vector<Polyline>;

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

// Inks every pixel whose centre lies within the pen of some segment of the glyph. The pen
// is a whole number of device pixels wide, and the corners are moved onto pixel corners
// (even pens) or pixel centres (odd pens), so that every straight stroke has the same
// width and clean edges at fractional scales too.
QImage drawDigitFace(int value, double scale) {
    QImage img = blankFace(scale);
    const int pen = std::max(1, int(std::lround(2 * scale)));
    const double halfPen = pen / 2.0;
    auto snap = [&](int units) {
        const double at = units * scale;
        return pen % 2 == 0 ? std::round(at) : std::floor(at) + 0.5;
    };
    std::vector<std::vector<QPointF>> lines;
    for (const Polyline& line : Digits[value]) {
        std::vector<QPointF>& out = lines.emplace_back();
        for (QPoint p : line)
            out.emplace_back(snap(p.x()), snap(p.y()));
    }
    auto onStroke = [&](QPointF centre) {
        for (const std::vector<QPointF>& line : lines) {
            for (size_t i = 1; i < line.size(); ++i) {
                if (segmentDistance(centre, line[i - 1], line[i]) < halfPen) return true;
            }
        }
        return false;
    };
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (onStroke(QPointF(x + 0.5, y + 0.5))) img.setPixel(x, y, DigitInk);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// Pips

const std::array<std::array<PipGrid, 2>, 10> PipLayouts = {{
    // {across, down}; they differ only for the values that have a direction.
    {{{"...", "...", "..."}, {"...", "...", "..."}}}, // 0
    {{{"...", ".o.", "..."}, {"...", ".o.", "..."}}}, // 1
    {{{"o..", "...", "..o"}, {"..o", "...", "o.."}}}, // 2
    {{{"o..", ".o.", "..o"}, {"..o", ".o.", "o.."}}}, // 3
    {{{"o.o", "...", "o.o"}, {"o.o", "...", "o.o"}}}, // 4
    {{{"o.o", ".o.", "o.o"}, {"o.o", ".o.", "o.o"}}}, // 5
    {{{"ooo", "...", "ooo"}, {"o.o", "o.o", "o.o"}}}, // 6
    {{{"ooo", ".o.", "ooo"}, {"o.o", "ooo", "o.o"}}}, // 7
    {{{"ooo", "o.o", "ooo"}, {"ooo", "o.o", "ooo"}}}, // 8
    {{{"ooo", "ooo", "ooo"}, {"ooo", "ooo", "ooo"}}}, // 9
}};

// The pip: a disc 8 units across with a 1-unit rim, its box's left/top edge at one of
// three places on each axis. At scale 1 its rows are 4, 6, 8, 8, 8, 8, 6, 4 pixels wide.
constexpr int PipUnits = 8;
constexpr std::array<int, 3> PipPlaces = {2, 12, 22};

QImage drawPipFace(const PipGrid& grid, double scale) {
    QImage img = blankFace(scale);
    // Box corners and size are whole device pixels so that all pips come out alike.
    const int size = int(std::lround(PipUnits * scale));
    const double outer = size / 2.0;
    const double inner = outer - double(size) / PipUnits;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (grid[row][col] != 'o') continue;
            const int left = int(std::lround(PipPlaces[col] * scale));
            const int top = int(std::lround(PipPlaces[row] * scale));
            const QPointF centre(left + outer, top + outer);
            for (int y = top; y < top + size; ++y) {
                for (int x = left; x < left + size; ++x) {
                    const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                    const double r = std::hypot(d.x(), d.y());
                    if (r < outer) img.setPixel(x, y, r < inner ? PipFill : PipRim);
                }
            }
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// The logo: a "Q" whose light blue ring, outlined in blue, carries a circle of magenta
// pips; its tail is laid across the ring at the bottom right.

QImage drawLogoFace(double scale) {
    QImage img = blankFace(scale);
    const QPointF centre(15, 15);
    fillOutlined(
        img, scale,
        [&](QPointF p) {
            const QPointF d = p - centre;
            const double r = std::hypot(d.x(), d.y());
            return r >= 5.5 && r <= 14.3;
        },
        1.0, LogoBlue, LogoLight);
    for (int k = 0; k < 8; ++k) {
        if (k == 1) continue; // under the tail
        const double a = k * std::numbers::pi / 4;
        // A 5-unit disc whose box sits on whole units, as the pixel art has it.
        const QPointF at(std::lround(centre.x() + 9.7 * std::cos(a) - 2.5) + 2.5,
                         std::lround(centre.y() + 9.7 * std::sin(a) - 2.5) + 2.5);
        fillShape(
            img, scale,
            [&](QPointF p) {
                const QPointF d = p - at;
                return std::hypot(d.x(), d.y()) < 2.5;
            },
            LogoMagenta);
    }
    fillOutlined(
        img, scale,
        [](QPointF p) { return segmentDistance(p, QPointF(19, 19), QPointF(28, 28)) < 2.2; }, 1.0,
        LogoBlue, LogoLight);
    return img;
}

} // namespace

const PipGrid& pipGrid(int value, bool across) {
    return PipLayouts.at(value)[across ? 0 : 1];
}

QImage drawFace(int index, double scale) {
    if (index == LogoFaceIndex) return drawLogoFace(scale);
    const int value = index / 3;
    switch (index % 3) {
    case 0:
        return drawDigitFace(value, scale);
    case 1:
        return drawPipFace(pipGrid(value, true), scale);
    default:
        return drawPipFace(pipGrid(value, false), scale);
    }
}

} // namespace quorrel::art
