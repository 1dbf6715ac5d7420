#include "WindowSystem.h"

#include <QGuiApplication>

namespace quorrel::ui {

bool platformCanPlaceWindows() {
    // "wayland", "wayland-egl", "wayland-xcomposite-glx" and the like.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace quorrel::ui
