#include "DisplayLoss.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace quorrel::app {

namespace {
// How each window system's plugin tells of its connection breaking, and the name of the
// display it was connected to.
struct Loss {
    const char* platform;
    const char* message;
    const char* displayVariable;
};
constexpr Loss Losses[] = {
    {"xcb", "The X11 connection broke", "DISPLAY"},
    {"wayland", "The Wayland connection broke", "WAYLAND_DISPLAY"},
};

QtMessageHandler previous = nullptr;
// The game's X connection, to tell a warning that comes of its having broken.
xcb_connection_t* xConnection = nullptr;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

[[noreturn]] void end(const Loss& loss) {
    // Qt's reader thread and Xlib on the main thread may both find the break: one line.
    if (ending.test_and_set())
        for (;;) pause();
    const QString display = qEnvironmentVariable(loss.displayVariable);
    const QString line =
        QCoreApplication::translate("quorrel", "quorrel: the display %1 has gone; the game ends")
            .arg(display.isEmpty() ? QString::fromLatin1(loss.platform) : display);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    // Nothing is left to draw on, and Qt's and Xlib's teardown would only talk to the
    // display that is gone.
    std::_Exit(1);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    for (const Loss& loss : Losses)
        if (type != QtDebugMsg && text.startsWith(QLatin1String(loss.message))) end(loss);
    // Before Qt says that the connection broke, what it was doing may fail on the broken
    // connection and warn of that (a request length of 0, a shared memory segment).
    if (xConnection && xcb_connection_has_error(xConnection)) end(Losses[0]);
    previous(type, context, text);
}

// Xlib finds the broken connection first when it is the one reading from it.
int xlibLost(Display*) {
    end(Losses[0]);
}
} // namespace

void endQuietlyOnLostDisplay() {
    if (previous) return;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            xConnection = x11->connection();
        XSetIOErrorHandler(xlibLost);
    }
    previous = qInstallMessageHandler(watch);
}

} // namespace quorrel::app
