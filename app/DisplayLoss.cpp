#include "DisplayLoss.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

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

[[noreturn]] void end(const Loss& loss) {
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
    previous(type, context, text);
}

// Xlib finds the broken connection first when it is the one reading from it.
int xlibLost(Display*) {
    end(Losses[0]);
}
} // namespace

void endQuietlyOnLostDisplay() {
    if (previous) return;
    previous = qInstallMessageHandler(watch);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) XSetIOErrorHandler(xlibLost);
}

} // namespace quorrel::app
