#pragma once

#include "Types.h"

#include <Qt>

#include <optional>

class QWidget;

namespace quorrel::ui {
class BoardWindow;
}

// Keyboard play on the board, with keys sent to whichever widget has the focus, as the
// keyboard would.
namespace quorrel::keyskit {

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
void keys(Qt::Key k, int times);

// A board of the double-`n` set from `seed`, active so that keys reach it; null when it
// did not become active.
ui::BoardWindow* openActive(int n, unsigned seed);

QWidget* barWidget(ui::BoardWindow* board, BarRef ref);

// From anywhere on the board to a bar, the way a player would count: to the first square,
// then along the first row or column, then across.
void walkTo(BarRef ref);

// The keyboard's way to play boardkit::solution(): walks to each joint but the last and
// places its domino with Enter; returns the last joint, walked to and not yet placed, or
// nothing when the board has no solution or a placement did not take.
std::optional<BarRef> keyAllButLast(ui::BoardWindow* board);

// The cursor's mark on the board.
QWidget* cursorMark(ui::BoardWindow* board);

} // namespace quorrel::keyskit
