#pragma once

// The About window's "WOW" cursor, 32 x 32 units with transparency: an arrow pointer
// whose tip, the hot spot, is at (2, 0), above the word in yellow. It is pixel art
// made of whole units, so at higher scales each unit becomes a solid block of device
// pixels: the same hard edges and pure colours, never blended.

#include <QImage>
#include <QPoint>

namespace quorrel::art {

inline constexpr int CursorUnits = 32;
inline constexpr QPoint CursorHotSpot{2, 0};

QImage drawWowCursor(double scale = 1.0);

} // namespace quorrel::art
