#include "WindowSystem.h"

#include <QGuiApplication>

namespace quorrel::ui {

namespace {
bool onWayland() {
    // "wayland", "wayland-egl", "wayland-xcomposite-glx" and the like.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

bool platformCanPlaceWindows() {
    return !onWayland();
}

bool platformDragTakesTheKeyboard() {
    return onWayland();
}

} // namespace quorrel::ui
