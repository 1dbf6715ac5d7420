#pragma once

namespace quorrel::ui {

// Whether the window system lets a program place its own windows. Wayland does not: the
// compositor places every window and ignores a position asked for, so the game asks none.
bool platformCanPlaceWindows();

} // namespace quorrel::ui
