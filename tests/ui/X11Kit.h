#pragma once

#include <QSize>
#include <QString>

#include <sys/types.h>

namespace quorrel::x11kit {

// A private X server with a window manager, for the tests that need what only a real
// one does: frames that arrive after a window is shown, and a window manager's own idea
// of where a window's position points. Xvfb runs on the first free display of
// QUORREL_XVFB_DISPLAYS ("20-29" unless set), openbox on it.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Ends both.
    ~Session();

    // Starts both with a screen of `screen` pixels and points DISPLAY at it; returns why
    // it could not (no Xvfb or openbox installed, no free display), or an empty string.
    QString start(QSize screen);

    // Once the application exists: waits until the window manager frames a window. A
    // window shown before it has started may never learn of its frame.
    static bool waitForWindowManager();

private:
    pid_t server_ = 0;
    pid_t manager_ = 0;
};

// What a test's main returns when it cannot have its session: 77, which ctest counts as
// skipped, or a failure where QUORREL_X11_REQUIRED is set, as in CI. Prints why.
int skip(const QString& why);

} // namespace quorrel::x11kit
