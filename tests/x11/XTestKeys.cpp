/*
 * Queues faked key events on an X connection of its own and sends them in one batch per tap; the
 * layout is changed apart from that, by running setxkbmap and waiting for it.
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
    // Takes over the connection; the destructor closes it.
    explicit Keys(Display* display) : display_(display) {}
    ~Keys() override { XCloseDisplay(display_); }

    void tap(unsigned key, const std::vector<unsigned>& held) override {
        for (unsigned modifier : held)
            XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, False, CurrentTime);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            XTestFakeKeyEvent(display_, *it, False, CurrentTime);
        // Xlib buffers the events above; this sends them and waits until the server, not the
        // application, has processed them.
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

QString setLayout(const QString& layout) {
    QProcess setxkbmap;
    setxkbmap.start("setxkbmap", {"-display", qEnvironmentVariable("DISPLAY"), layout});
    // False also when the program could not be started, not just after ten seconds.
    if (!setxkbmap.waitForFinished(10000))
        return "setxkbmap did not run: " + setxkbmap.errorString();
    if (setxkbmap.exitStatus() != QProcess::NormalExit || setxkbmap.exitCode() != 0)
        return "setxkbmap " + layout +
               " failed: " + QString::fromLocal8Bit(setxkbmap.readAllStandardError());
    return {};
}

} // namespace quorrel::x11
