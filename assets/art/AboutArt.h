#pragma once

// The About window's two pictures, each a tilted domino on pale yellow: the two-two
// standing (34 x 38 units) and the one-four lying (38 x 34). The game embeds them as
// 24-bit BMPs.

#include <QImage>
#include <QSize>

namespace quorrel::art {

inline constexpr QSize TwoTwoUnits{34, 38};
inline constexpr QSize OneFourUnits{38, 34};

QImage drawTwoTwo(double scale = 1.0);
QImage drawOneFour(double scale = 1.0);

} // namespace quorrel::art
