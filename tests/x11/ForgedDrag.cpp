/*
 * Plays the source side of one XDND drag against a window, from XdndEnter through XdndPosition to
 * XdndDrop, and times the target's replies. The constructor starts a thread that does this on its
 * own xcb connection, gathers what it sees in result_ and then sets done_; the destructor joins
 * it. After each position and after the drop, waitFor must see the matching reply or run out of
 * time before the next step is taken.
 */
#include "ForgedDrag.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorrel::x11 {

namespace {
using Clock = std::chrono::steady_clock;
// Qt waits up to five seconds for data it asked for; longer than that is no answer.
constexpr auto AnswerWithin = std::chrono::seconds(8);

// Creates the atom if the server does not have it yet, and costs a round trip per call. A failed
// request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Atoms {
    xcb_atom_t enter, position, status, drop, finished, leave, selection, move, type;
};

// Takes at most five words, all that a client message of format 32 holds; those not given stay
// zero. With an empty event mask the server delivers it to the client that created `to`.
void send(xcb_connection_t* c, xcb_window_t to, xcb_atom_t message,
          std::initializer_list<std::uint32_t> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = to;
    event.type = message;
    int i = 0;
    for (std::uint32_t d : data)
        event.data.data32[i++] = d;
    xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Waits for the client message `wanted` from the target, counting the requests for the
// drag's data that come meanwhile and leaving each unanswered. Returns the milliseconds
// waited and the message's first flags word, or -1.
long long waitFor(xcb_connection_t* c, const Atoms& a, xcb_atom_t wanted, int& requests,
                  std::uint32_t& flags) {
    const auto start = Clock::now();
    while (Clock::now() - start < AnswerWithin) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // The top bit marks an event made by SendEvent, as XDND replies are: 161 & 0x7f gives 33,
        // XCB_CLIENT_MESSAGE.
        const int kind = event->response_type & 0x7f;
        bool got = false;
        if (kind == XCB_SELECTION_REQUEST &&
            reinterpret_cast<xcb_selection_request_event_t*>(event)->selection == a.selection)
            ++requests;
        if (kind == XCB_CLIENT_MESSAGE) {
            auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message->type == wanted) {
                got = true;
                flags = message->data.data32[1];
            }
        }
        std::free(event);
        if (got)
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)
                .count();
    }
    return -1;
}
} // namespace

// thread_ is declared last, so result_ and done_ are initialised before the thread can touch them.
// Setting done_ after run returns, on a failed connection too, makes result_ ready for another
// thread to read.
ForgedDrag::ForgedDrag(unsigned window, QByteArray type, std::vector<QPoint> at)
    : thread_([this, window, type = std::move(type), at = std::move(at)] {
          run(window, type, at);
          done_ = true;
      }) {}

// Blocks until the run is over; a silent target costs about eight seconds for each point and eight
// more for the drop.
ForgedDrag::~ForgedDrag() {
    thread_.join();
}

void ForgedDrag::run(unsigned window, const QByteArray& type, const std::vector<QPoint>& at) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    result_.connected = true;
    const Atoms a{atom(c, "XdndEnter"),     atom(c, "XdndPosition"),   atom(c, "XdndStatus"),
                  atom(c, "XdndDrop"),      atom(c, "XdndFinished"),   atom(c, "XdndLeave"),
                  atom(c, "XdndSelection"), atom(c, "XdndActionMove"), atom(c, type.constData())};
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t source = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, source, screen->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Owning the selection before the target hears of the drag brings its SelectionRequests to
    // this connection, where waitFor counts them.
    xcb_set_selection_owner(c, source, a.selection, XCB_CURRENT_TIME);
    // XDND version 5, three types at most, named in the message itself.
    send(c, window, a.enter, {source, 5u << 24, a.type, XCB_ATOM_NONE, XCB_ATOM_NONE});
    std::uint32_t flags = 0;
    for (const QPoint& p : at) {
        // Root x goes in the high 16 bits, y in the low: (100, 50) becomes 100 * 65536 + 50 =
        // 6553650.
        send(c, window, a.position,
             {source, 0, std::uint32_t(p.x()) << 16 | std::uint32_t(p.y()), XCB_CURRENT_TIME,
              a.move});
        result_.statusMs.push_back(waitFor(c, a, a.status, result_.dataRequests, flags));
        result_.accepted = result_.accepted || (flags & 1);
    }
    send(c, window, a.drop, {source, 0, XCB_CURRENT_TIME});
    result_.finishedMs = waitFor(c, a, a.finished, result_.dataRequests, flags);
    xcb_destroy_window(c, source);
    xcb_disconnect(c);
}

} // namespace quorrel::x11
