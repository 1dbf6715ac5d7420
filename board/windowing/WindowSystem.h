#pragma once

namespace quorrel::ui {

// Whether the window system lets a program place its own windows. Wayland does not: the
// compositor places every window and ignores a position asked for, so the game asks none.
bool platformCanPlaceWindows();

// Whether a drag of the window system's own takes the keyboard from the program's windows
// and may leave it with none. On Wayland the compositor holds the keyboard for a drag's
// length, and weston (Debian 12's) gives it back to no window when the drag ends.
bool platformDragTakesTheKeyboard();

} // namespace quorrel::ui
