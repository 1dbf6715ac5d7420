#pragma once

namespace quorrel::app {

// When the window system goes away under a running game (the X server ends, the Wayland
// compositor dies), Qt and Xlib each print their own lines and end the process. Once this
// is called, the game says so in one line on stderr instead and ends with status 1, as it
// does when there is no display to open. Call it once the application exists.
void endQuietlyOnLostDisplay();

} // namespace quorrel::app
