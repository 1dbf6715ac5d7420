#include "FrameEstimate.h"

#include "XcbQueries.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorrel::ui {

namespace {
// How long a window manager may take to answer. They answer in a few milliseconds; one
// that does not answer in time is not asked again.
constexpr int AnswerWithinMs = 400;

using xcb::atom;
using xcb::property;
using xcb::Reply;

struct Manager {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    bool estimates = false; // says it answers a request for an estimate
    bool frames = false;    // names the frames it draws at all
    // A window of the first one's kind whose frame was asked for ahead (askForFrameAhead).
    std::unique_ptr<QWindow> ahead;
};

// A stand-in is minimised before it is mapped, so that the window manager frames it
// without showing it. It has a minimise box: mutter refuses to minimise a window without
// one, and shows it. It takes no keyboard: KWin gave it the focus, and took it back for the
// game's window after. And it is wholly transparent, so that a compositing window manager
// that maps it for a moment before it minimises it shows nothing of it.
Qt::WindowFlags standInFlags(Qt::WindowFlags flags) {
    return flags | Qt::WindowMinimizeButtonHint | Qt::WindowDoesNotAcceptFocus;
}

bool listed(xcb_connection_t* c, xcb_window_t root, xcb_atom_t list, xcb_atom_t wanted) {
    const std::vector<xcb_atom_t> atoms = xcb::atomsOf(c, root, list);
    return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
}

// Asked once: what the window manager says it offers.
Manager& manager() {
    static Manager m = [] {
        Manager found;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
        if (!x11 || !x11->connection()) return found;
        found.connection = x11->connection();
        found.root = xcb_setup_roots_iterator(xcb_get_setup(found.connection)).data->root;
        found.request = atom(found.connection, "_NET_REQUEST_FRAME_EXTENTS");
        found.extents = atom(found.connection, "_NET_FRAME_EXTENTS");
        const xcb_atom_t supported = atom(found.connection, "_NET_SUPPORTED");
        found.estimates = listed(found.connection, found.root, supported, found.request);
        found.frames = listed(found.connection, found.root, supported, found.extents);
        return found;
    }();
    return m;
}

std::optional<QMargins> extentsOf(const Manager& m, xcb_window_t window, qreal ratio) {
    const auto reply = property(m.connection, window, m.extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    // left, right, top, bottom, in device pixels.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto logical = [ratio](std::uint32_t px) { return int(std::lround(px / ratio)); };
    return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
}

std::optional<QMargins> waitForExtents(const Manager& m, xcb_window_t id, qreal ratio) {
    QElapsedTimer waited;
    waited.start();
    do {
        if (auto frame = extentsOf(m, id, ratio)) return frame;
        QThread::usleep(500);
    } while (waited.elapsed() < AnswerWithinMs);
    return {};
}

std::optional<QMargins> waitForExtents(const Manager& m, const QWidget* window) {
    return waitForExtents(m, xcb_window_t(window->winId()), window->devicePixelRatioF());
}

void askForEstimate(const Manager& m, xcb_window_t id) {
    xcb_delete_property(m.connection, id, m.extents);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = m.request;
    xcb_send_event(m.connection, 0, m.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(m.connection);
}

std::optional<QMargins> estimate(Manager& m, QWidget* window) {
    askForEstimate(m, xcb_window_t(window->winId()));
    const auto frame = waitForExtents(m, window);
    // The game's windows all have a title bar. A window manager that estimates none
    // (mutter takes Qt's hints for a title bar without buttons for no decoration at all)
    // is not asked again; its real frames are learnt from the stand-in.
    if (!frame || frame->top() == 0) {
        m.estimates = false;
        return {};
    }
    return frame;
}

// A window of the same kind, minimised from the start: the window manager takes it in
// and frames it, and names the frame, but never shows it.
std::optional<QMargins> standIn(Manager& m, const QWidget* window) {
    QWidget probe(nullptr, standInFlags(window->windowFlags()));
    probe.setWindowTitle(window->windowTitle());
    probe.setFixedSize(window->size());
    probe.setWindowOpacity(0);
    probe.setWindowState(Qt::WindowMinimized);
    probe.show();
    xcb_flush(m.connection);
    const auto frame = waitForExtents(m, &probe);
    if (!frame) m.frames = false;
    return frame;
}
} // namespace

void askForFrameAhead(Qt::WindowFlags flags, QSize size) {
    Manager& m = manager();
    if (!m.connection || !(m.estimates || m.frames) || m.ahead) return;
    m.ahead = std::make_unique<QWindow>();
    // Fixed in size, as the game's windows are: openbox gives a window it may resize a
    // grip along the bottom of its frame.
    m.ahead->setMinimumSize(size);
    m.ahead->setMaximumSize(size);
    m.ahead->resize(size);
    if (m.estimates) {
        // Qt marks a title bar without any box as no decoration at all for the window
        // manager, which some then estimate no frame for, though they do draw one; with a
        // close box, the same title bar and borders are estimated.
        m.ahead->setFlags(flags | Qt::WindowCloseButtonHint);
        m.ahead->create();
        askForEstimate(m, xcb_window_t(m.ahead->winId()));
    } else {
        // No estimates: a window of the same kind, minimised from the start, which the
        // window manager frames and names the frame of, but never shows.
        m.ahead->setFlags(standInFlags(flags));
        m.ahead->setOpacity(0);
        m.ahead->setWindowStates(Qt::WindowMinimized);
        m.ahead->show();
        xcb_flush(m.connection);
    }
}

std::optional<QMargins> frameBeforeMapping(QWidget* window) {
    Manager& m = manager();
    if (!m.connection) return {};
    if (QWindow* ahead = m.ahead.release()) {
        const auto frame =
            waitForExtents(m, xcb_window_t(ahead->winId()), ahead->devicePixelRatio());
        // Gone only once the window asking has been mapped, so that the window manager
        // takes that in first and does its taking down of this one after.
        ahead->deleteLater();
        if (frame && frame->top() > 0) return frame;
    }
    if (m.estimates)
        if (auto frame = estimate(m, window)) return frame;
    if (m.frames) return standIn(m, window);
    return {};
}

} // namespace quorrel::ui
