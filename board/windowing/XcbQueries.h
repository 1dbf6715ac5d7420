#pragma once

// The few X questions the window plumbing asks the server itself, where Qt has no word for
// them: a frame's estimate, a state the window manager keeps.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quorrel::ui::xcb {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name);

Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t words);

// The atoms a list property of `window` names (none where it has no such list).
std::vector<xcb_atom_t> atomsOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t list);

} // namespace quorrel::ui::xcb
