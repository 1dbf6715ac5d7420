/*
 * Blocking X queries: each sends its request and waits for the reply, one round trip a call.
 * Errors are discarded, so a failure shows only as a null reply, XCB_ATOM_NONE or an empty list.
 */
#include "XcbQueries.h"

#include <cstring>

namespace quorrel::ui::xcb {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t words) {
    // `words` counts 32-bit units; a longer value comes back cut to that length.
    return {
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, words), nullptr),
        &std::free};
}

std::vector<xcb_atom_t> atomsOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t list) {
    const auto reply = property(c, window, list, XCB_ATOM_ATOM, 4096);
    // An absent property still gets a reply, with format 0.
    if (!reply || reply->format != 32) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return {atoms, atoms + count};
}

} // namespace quorrel::ui::xcb
