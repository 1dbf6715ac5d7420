/*
 * Taps keys by running the wtype program, one process per tap, with key names looked up from X
 * keycodes. The X connection serves only for that lookup and is closed with the object. Each tap
 * turns its keys into press and release arguments, lets the process before it end, then starts its
 * own and returns without waiting for it.
 */
#include "XTestKeys.h"

#include "XTestDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace quorrel::x11 {

namespace {
class WtypeKeys : public XTestKeys {
public:
    explicit WtypeKeys(Display* display) : display_(display) {}
    ~WtypeKeys() override {
        waitForLast();
        XCloseDisplay(display_);
    }

    // Shift held over the A key for 50 ms gives "-M shift -P a -s 50 -p a -m shift". Held keys are
    // let go in reverse order, so the first pressed is the last released.
    void tap(unsigned key, const std::vector<unsigned>& held, int holdMs) override {
        QStringList arguments;
        for (unsigned h : held)
            arguments << pressed(h);
        arguments << "-P" << name(key);
        if (holdMs > 0) arguments << "-s" << QString::number(holdMs);
        arguments << "-p" << name(key);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            arguments << released(*it);
        // In order, and without holding up the application, which reads the keys meanwhile.
        waitForLast();
        last_.start(QStandardPaths::findExecutable("wtype"), arguments);
    }

private:
    QString name(unsigned key) const {
        // Group 0, level 0 is the key's unshifted symbol; Shift comes in through the held keys
        // instead.
        const KeySym sym = XkbKeycodeToKeysym(display_, KeyCode(key), 0, 0);
        const char* name = sym == NoSymbol ? nullptr : XKeysymToString(sym);
        return name ? QString::fromLatin1(name) : QString();
    }
    // wtype's own name for a modifier key, which it must set as a modifier to take effect.
    QString modifier(unsigned key) const {
        const QString n = name(key);
        if (n.startsWith("Shift")) return "shift";
        if (n.startsWith("Control")) return "ctrl";
        if (n.startsWith("Alt") || n.startsWith("Meta")) return "alt";
        return {};
    }
    QStringList pressed(unsigned key) const {
        const QString m = modifier(key);
        return m.isEmpty() ? QStringList{"-P", name(key)} : QStringList{"-M", m};
    }
    QStringList released(unsigned key) const {
        const QString m = modifier(key);
        return m.isEmpty() ? QStringList{"-p", name(key)} : QStringList{"-m", m};
    }
    void waitForLast() {
        const QDeadlineTimer deadline(5000);
        // Turns between the application's events and the process in slices of about 10 ms, so the
        // keys being typed can still be handled. Gives up after five seconds.
        while (last_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            last_.waitForFinished(10);
        }
    }

    Display* display_;
    QProcess last_;
};
} // namespace

std::unique_ptr<XTestKeys> wtypeKeys() {
    Display* display = openXTestDisplay();
    if (!display) return nullptr;
    return std::make_unique<WtypeKeys>(display);
}

} // namespace quorrel::x11
