// Compiles only while the game's shared types live with X11's headers, which define True
// and False (and much else) as macros.
#include <X11/Xlib.h>

#include "Types.h"

static_assert(quorrel::FlagTrue == -1 && quorrel::FlagFalse == 0);
