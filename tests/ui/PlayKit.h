#pragma once

#include "Types.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorrel::ui {
class BoardWindow;
class WinDialog;
} // namespace quorrel::ui

namespace quorrel {
struct BoardState;
}

namespace quorrel::playkit {

// An interior bar of the open board that is open and whose domino is still in the pile;
// index -1 when there is none.
BarRef openBar(Family family);

// Checks everything that a placement of `domino` across or down `joint` must have
// repainted: the pile label gone, pips on both squares, both disabled, the outline black
// and locked, the joint blue and enabled, black bars in front.
void verifyPlaced(ui::BoardWindow* board, BarRef joint, Int domino);

// The bars and the count of dominoes left, to compare before and after a move.
struct PlayState {
    std::vector<Int> vbars, hbars;
    Int left;
    explicit PlayState(const BoardState& m);
    bool operator==(const PlayState&) const = default;
};

// The one way a test wins a board: real drags from the pile onto the joints of
// boardkit::solution(), in its order.

// Drops every domino of the solution but the last; returns the joint left for the last
// one, or nothing when the board has no solution or a drop was refused.
std::optional<BarRef> playAllButLast(ui::BoardWindow* board);

// Drops the last domino of the pile on `joint`; the win dialog that the drop opens gets
// `choose`, which must end it. Returns false when the drop was refused or no win dialog
// came.
bool playLast(ui::BoardWindow* board, BarRef joint,
              const std::function<void(ui::WinDialog*)>& choose);

// Both: the board played to a win, the win dialog answered by `choose`.
bool winBoard(ui::BoardWindow* board, const std::function<void(ui::WinDialog*)>& choose);

} // namespace quorrel::playkit
