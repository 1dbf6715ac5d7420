#pragma once

#include <QPixmap>

namespace quorrel::ui {

// The picture stores of the board, loaded on first use and shared by every control that
// shows them.
//   Face(3v): the digit v; Face(3v + 1): v pips lying across; Face(3v + 2): v pips lying
//   down; Face(30): the logo shown while a puzzle is generated. All 32 x 32.
//   ImgBarColor(0) silver, (1) black, (2) blue: 3 x 3, stretched over a bar.
inline constexpr int FaceCount = 31;
inline constexpr int LogoFace = 30;
inline constexpr int BarColorCount = 3;
inline constexpr int Silver = 0;
inline constexpr int Black = 1;
inline constexpr int Blue = 2;

inline constexpr int digitFace(int value) {
    return 3 * value;
}
inline constexpr int acrossFace(int value) {
    return 3 * value + 1;
}
inline constexpr int downFace(int value) {
    return 3 * value + 2;
}

const QPixmap& Face(int index);
const QPixmap& ImgBarColor(int index);

} // namespace quorrel::ui
