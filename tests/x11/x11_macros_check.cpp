// Compiles only while the game's model lives with X11's headers, which define True, False,
// Bool and much else as macros.
#include <X11/Xlib.h>

#include "Game.h"

static_assert(quorrel::BarWall == 1);
