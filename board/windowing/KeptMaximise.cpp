/*
 * Reads and clears the window manager's own record of a window's state directly over Qt's X11
 * connection, bypassing Qt's idea of it; both functions do nothing without that connection.
 */
#include "KeptMaximise.h"

#include "XcbQueries.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>

namespace quorrel::ui {

namespace {
xcb_connection_t* connectionFor(const QWidget* window) {
    // internalWinId, unlike winId, does not create a native window as a side effect; zero means
    // there is none to ask about.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && window->internalWinId() ? x11->connection() : nullptr;
}
} // namespace

bool maximiseKeptByWindowManager(const QWidget* window) {
    xcb_connection_t* c = connectionFor(window);
    if (!c) return false;
    const xcb_atom_t state = xcb::atom(c, "_NET_WM_STATE");
    const xcb_atom_t stretched[] = {xcb::atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                    xcb::atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                    xcb::atom(c, "_NET_WM_STATE_FULLSCREEN")};
    const std::vector<xcb_atom_t> states =
        xcb::atomsOf(c, xcb_window_t(window->internalWinId()), state);
    // One match is enough, so a window stretched only vertically counts too.
    return std::any_of(states.begin(), states.end(), [&](xcb_atom_t a) {
        return std::find(std::begin(stretched), std::end(stretched), a) != std::end(stretched);
    });
}

void forgetWindowManagerStates(const QWidget* window) {
    xcb_connection_t* c = connectionFor(window);
    if (!c) return;
    // The whole property goes, not just the maximise atoms.
    xcb_delete_property(c, xcb_window_t(window->internalWinId()), xcb::atom(c, "_NET_WM_STATE"));
    // xcb buffers requests, so without the flush the deletion could still be waiting when the
    // caller goes on.
    xcb_flush(c);
}

} // namespace quorrel::ui
