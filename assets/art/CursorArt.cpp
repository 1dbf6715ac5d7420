#include "CursorArt.h"

#include "Canvas.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace quorrel::art {

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Yellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb Shade = qRgb(0xB0, 0x90, 0x00);

// Pixel art as text: each character of `rows` is looked up in `palette`; characters
// not in it leave the unit alone.
struct PaletteEntry {
    char key;
    QRgb colour;
};
using Art = std::vector<std::string_view>;

// Sets the device pixels whose centres fall on the art's units, its top-left unit at (x0, y0).
void stampArt(QImage& img, double scale, int x0, int y0, const Art& rows,
              const std::vector<PaletteEntry>& palette) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QPointF unit = unitCentre(x, y, scale);
            const int row = int(std::floor(unit.y())) - y0;
            const int col = int(std::floor(unit.x())) - x0;
            if (row < 0 || row >= int(rows.size()) || col < 0 || col >= int(rows[row].size()))
                continue;
            for (const PaletteEntry& e : palette) {
                if (rows[row][col] == e.key) img.setPixel(x, y, e.colour);
            }
        }
    }
}

// clang-format off
const Art Arrow = {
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
const Art W = {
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
const Art O = {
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

} // namespace

QImage drawWowCursor(double scale) {
    QImage img = canvas({CursorUnits, CursorUnits}, scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // The arrow's tip is its top-left unit.
    stampArt(img, scale, CursorHotSpot.x(), CursorHotSpot.y(), Arrow, {{'B', Black}, {'W', White}});
    // Shadow first, one unit down and right, then the letters over it.
    constexpr int top = 16;
    const std::array<std::pair<const Art*, int>, 3> word = {{{&W, 0}, {&O, 11}, {&W, 20}}};
    for (const auto& [glyph, x] : word)
        stampArt(img, scale, x + 1, top + 1, *glyph, {{'#', Shade}});
    for (const auto& [glyph, x] : word)
        stampArt(img, scale, x, top, *glyph, {{'#', Yellow}});
    return img;
}

} // namespace quorrel::art
