/*
 * Taps keys through the XTest extension on an X connection of its own, and switches the keyboard
 * layout by running setxkbmap. A tap queues its whole sequence of presses and releases at once and
 * leaves the timing of the hold to the server.
 */
#include "XTestKeys.h"

#include "XTestDisplay.h"

#include <QProcess>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorrel::x11 {

namespace {
class Keys : public XTestKeys {
public:
    explicit Keys(Display* display) : display_(display) {}
    ~Keys() override { XCloseDisplay(display_); }

    void tap(unsigned key, const std::vector<unsigned>& held, int holdMs) override {
        for (unsigned modifier : held)
            XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, True, CurrentTime);
        // The server holds back this connection's later requests, the release first, for
        // that long; waiting for it here would stop the application reading the press.
        XTestFakeKeyEvent(display_, key, False, static_cast<unsigned long>(holdMs));
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            XTestFakeKeyEvent(display_, *it, False, CurrentTime);
        // XSync waits for the server to work through the queue, so with a hold it would block
        // until the delayed release; XFlush only sends the requests.
        if (holdMs > 0)
            XFlush(display_);
        else
            XSync(display_, False);
    }

private:
    Display* display_;
};
} // namespace

std::unique_ptr<XTestKeys> XTestKeys::open() {
    Display* display = openXTestDisplay();
    if (!display) return nullptr;
    return std::make_unique<Keys>(display);
}

// Returns an empty string on success, otherwise a message saying what failed.
QString setLayout(const QString& layout) {
    QProcess setxkbmap;
    setxkbmap.start("setxkbmap", {"-display", qEnvironmentVariable("DISPLAY"), layout});
    // False when the program could not be started as well as when it takes over ten seconds.
    if (!setxkbmap.waitForFinished(10000))
        return "setxkbmap did not run: " + setxkbmap.errorString();
    if (setxkbmap.exitStatus() != QProcess::NormalExit || setxkbmap.exitCode() != 0)
        return "setxkbmap " + layout +
               " failed: " + QString::fromLocal8Bit(setxkbmap.readAllStandardError());
    return {};
}

} // namespace quorrel::x11
