#include "PlatformChoice.h"

#include <QtGlobal>

namespace quorrel::app {

Session Session::current(bool platformGiven, bool displayGiven) {
    return {platformGiven, displayGiven, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
            qgetenv("WAYLAND_DISPLAY")};
}

QByteArray platformFor(const Session& session) {
    if (session.platformGiven || !session.qpaPlatform.isEmpty()) return {};
    // Left to itself, Qt tries Wayland first wherever WAYLAND_DISPLAY is set, and where
    // its Wayland plugin is not installed it says so on every start before it falls back.
    if (!session.displayGiven && session.display.isEmpty()) return {};
    return session.waylandDisplay.isEmpty() ? "xcb" : "xcb;wayland";
}

Arguments::Arguments(int argc, char** argv, const QByteArray& platform) {
    for (int i = 0; i < argc; ++i)
        strings_.emplace_back(argv[i]);
    if (!platform.isEmpty()) {
        strings_.emplace_back("-platform");
        strings_.push_back(platform);
    }
    for (QByteArray& s : strings_)
        pointers_.push_back(s.data());
    argc_ = int(strings_.size());
    pointers_.push_back(nullptr);
}

} // namespace quorrel::app
