#pragma once

#include <functional>

class QWidget;

namespace quorrel::ui {
class FrmDomMain;
class FrmWinDom;
} // namespace quorrel::ui

namespace quorrel::playkit {

// Runs `open`, which may show a modal window and return once it has closed; `act` runs on
// the first such window from inside its modal loop. Nothing of it outlives the call, so
// an `open` that shows no window leaves nothing waiting for a later one. Returns whether
// a window came.
bool withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act);

// Plays the board to a win with real drags from the pile onto the joints of a solution;
// the win dialog that the last drop opens gets `choose`, which must end it. Returns false
// when the board has no solution, a drop was refused or no win dialog came.
bool winBoard(ui::FrmDomMain* board, const std::function<void(ui::FrmWinDom*)>& choose);

} // namespace quorrel::playkit
