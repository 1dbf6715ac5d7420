#include "KeptMaximise.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorrel::ui {

namespace {
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
xcb_connection_t* connectionFor(const QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && window->internalWinId() ? x11->connection() : nullptr;
}
} // namespace

bool maximiseKeptByWindowManager(const QWidget* window) {
    xcb_connection_t* c = connectionFor(window);
    if (!c) return false;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t stretched[] = {atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                    atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                    atom(c, "_NET_WM_STATE_FULLSCREEN")};
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, xcb_window_t(window->internalWinId()),
                                                state, XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::any_of(atoms, atoms + count, [&](xcb_atom_t a) {
        return std::find(std::begin(stretched), std::end(stretched), a) != std::end(stretched);
    });
}

void forgetWindowManagerStates(const QWidget* window) {
    xcb_connection_t* c = connectionFor(window);
    if (!c) return;
    xcb_delete_property(c, xcb_window_t(window->internalWinId()), atom(c, "_NET_WM_STATE"));
    xcb_flush(c);
}

} // namespace quorrel::ui
