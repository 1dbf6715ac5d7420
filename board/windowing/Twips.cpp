/*
 * Turns twips into whole pixels at a screen's logical dpi and works out where windows go.
 * centreOnScreen hands a FixedWindow to its own centring; for other windows, where the platform
 * allows placing, one overload picks the opener's screen, the next centres on the whole of it, and
 * insideArea then shifts the corner into the available area.
 */
#include "Twips.h"

#include "FixedWindow.h"
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorrel::ui {

Twips Twips::of(const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // At 120 dpi a pixel is 12 twips, so 100 twips make 8.33 and round to 8.
    return {1440.0 / screen->logicalDotsPerInchX(), 1440.0 / screen->logicalDotsPerInchY()};
}

Twips Twips::of(const QWidget* widget) { return of(widget ? widget->screen() : nullptr); }

// Ties follow the floating-point rounding mode, by default to even: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double value) { return int(std::nearbyint(value)); }

int Twips::toPixelsX(double twips) const { return roundHalfEven(twips / perPixelX); }
int Twips::toPixelsY(double twips) const { return roundHalfEven(twips / perPixelY); }

QPoint insideArea(QPoint corner, QSize outer, QRect area) {
    if (area.isEmpty()) return corner;
    // A window that does not fit keeps its title bar and left edge where the player can
    // reach them.
    const auto axis = [](int at, int length, int first, int room) {
        // Length is tested first because std::clamp is undefined once its upper bound falls below
        // its lower.
        return length > room ? first : std::clamp(at, first, first + room - length);
    };
    return {axis(corner.x(), outer.width(), area.left(), area.width()),
            axis(corner.y(), outer.height(), area.top(), area.height())};
}

QPoint centredPosition(QRect screen, QRect available, QSize outer) {
    const QPoint centred(screen.left() + (screen.width() - outer.width()) / 2,
                         screen.top() + (screen.height() - outer.height()) / 2);
    return insideArea(centred, outer, available);
}

QPoint centredPosition(const QWidget* window, QSize outer) {
    const QWidget* opener = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen* screen = opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    return centredPosition(screen->geometry(), screen->availableGeometry(), outer);
}

void centreOnScreen(QWidget* window) {
    if (FixedWindow* fixed = FixedWindow::of(window))
        fixed->centre();
    else if (platformCanPlaceWindows())
        window->move(centredPosition(window, window->frameGeometry().size()));
}

} // namespace quorrel::ui
