#pragma once

// The start window's picture, 104 x 104 units: a domino box with its drawer half out, two
// loose dominoes beside it, over broad paint strokes. The game embeds it at scale 1 as the
// raw pixels of a JPEG of it (see Catalogue.cpp).

#include <QImage>

namespace quorrel::art {

inline constexpr int StartUnits = 104;

QImage drawStartPicture(double scale = 1.0);

} // namespace quorrel::art
