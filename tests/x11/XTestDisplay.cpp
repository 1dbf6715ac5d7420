/*
 * Asks the server for XTest right after connecting, so a returned connection is ready for faked
 * input and is the caller's to close.
 */
#include "XTestDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorrel::x11 {

Display* openXTestDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return display;
}

} // namespace quorrel::x11
