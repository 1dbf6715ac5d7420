#pragma once

// The bar colours: tiny solid swatches that the board stretches over its bars, sharp at
// any size since they hold a single colour.

#include <QImage>

#include <array>

namespace quorrel::art {

inline constexpr int BarUnits = 3;
// Silver, black, blue.
inline constexpr std::array<QRgb, 3> BarColours = {0xFFC0C0C0, 0xFF000000, 0xFF0000FF};

QImage drawBar(int index);

} // namespace quorrel::art
