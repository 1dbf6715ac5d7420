#pragma once

#include <QCursor>
#include <QPixmap>

namespace quorrel::ui {

// The picture stores of the game, made on first use and shared by every control that
// shows them. Each picture is made for a device pixel ratio: at 1 it is the file the game
// embeds, at any other ratio it is drawn afresh from the same design at that resolution,
// so it stays sharp while keeping its logical size.
//   Face(3v): the digit v; Face(3v + 1): v pips lying across; Face(3v + 2): v pips lying
//   down; Face(30): the logo shown while a puzzle is generated. All 32 x 32.
//   barPicture(0) silver, (1) black, (2) blue: 3 x 3, stretched over a bar (a single
//   colour, sharp at any ratio).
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

// The ratio for pictures made before they are painted: the highest of the screens'.
qreal screenRatio();

// Kept per ratio; a widget painting one passes its own ratio.
const QPixmap& Face(int index, qreal ratio = screenRatio());
const QPixmap& barPicture(int index);

// The start window's picture (104 x 104), the About window's two dominoes (34 x 38 and
// 38 x 34) and its "WOW" cursor (32 x 32, hot spot at the arrow's tip).
QPixmap startPicture(qreal ratio = screenRatio());
QPixmap aboutTwoTwo(qreal ratio = screenRatio());
QPixmap aboutOneFour(qreal ratio = screenRatio());
QCursor wowCursor(qreal ratio = screenRatio());

} // namespace quorrel::ui
