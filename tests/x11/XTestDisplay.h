#pragma once

// Xlib's Display, declared as Xlib does, so that this header does not bring in Xlib's
// macros ahead of Qt's headers.
struct _XDisplay;

namespace quorrel::x11 {

// A connection of its own to the X server of DISPLAY, for input faked through XTest;
// null when there is no server or it lacks the extension.
_XDisplay* openXTestDisplay();

} // namespace quorrel::x11
