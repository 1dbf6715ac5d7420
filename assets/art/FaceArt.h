#pragma once

// The board's face pictures, 32 x 32 design units each:
//   index 3v: the digit v; 3v + 1: v pips lying across; 3v + 2: v pips lying down;
//   30: the logo shown while a puzzle is generated.
// At scale 1 they are the pixel art the game embeds; at higher scales the same strokes,
// discs and rims come out proportionally thicker, in pure colours.

#include <QImage>

#include <array>
#include <string_view>

namespace quorrel::art {

inline constexpr int FaceUnits = 32;
inline constexpr int FaceCount = 31;
inline constexpr int LogoFaceIndex = 30;

inline constexpr QRgb FaceGround = 0xFFFFFFFF;
inline constexpr QRgb DigitInk = 0xFF000000;
inline constexpr QRgb PipRim = 0xFF804000;
inline constexpr QRgb PipFill = 0xFFFF8040;

// Where the pips of a value stand on a 3 x 3 grid, top row first; 'o' marks a pip.
using PipGrid = std::array<std::string_view, 3>;
const PipGrid& pipGrid(int value, bool across);

QImage drawFace(int index, double scale = 1.0);

} // namespace quorrel::art
