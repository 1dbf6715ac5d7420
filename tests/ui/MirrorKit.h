#pragma once

#include "Types.h"

#include <QString>

namespace quorrel::ui {
class BoardWindow;
}

namespace quorrel::mirrorkit {

// The first way in which the play state of the model contradicts itself, or an empty
// string: covered squares, joints, pile, lock counts and the state codes a bar can reach.
QString modelFault();

// The first control of the board that shows something other than what the model says,
// or an empty string: squares, bars, pile, stacking, rings and accessible names.
// `located` is the domino last located on this board (0 for none); with `freshRings` the
// rings must be exactly those of that domino, as right after the right click.
QString boardFault(ui::BoardWindow* board, Int located, bool freshRings = false);

} // namespace quorrel::mirrorkit
