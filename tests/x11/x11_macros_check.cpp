// Compiles only while the game's shared types live with X11's headers, which define True,
// False, None and much else as macros.
#include <X11/Xlib.h>

#include "Types.h"

static_assert(quorrel::BarWall == 1);
