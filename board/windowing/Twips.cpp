#include "Twips.h"

#include "OuterFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace quorrel::ui {

Twips Twips::of(const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {1440.0 / screen->logicalDotsPerInchX(), 1440.0 / screen->logicalDotsPerInchY()};
}

Twips Twips::of(const QWidget* widget) { return of(widget ? widget->screen() : nullptr); }

int roundHalfEven(double value) { return int(std::nearbyint(value)); }

int Twips::toPixelsX(double twips) const { return roundHalfEven(twips / perPixelX); }
int Twips::toPixelsY(double twips) const { return roundHalfEven(twips / perPixelY); }

QPoint centredPosition(const QWidget* window, QSize outer) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    return {area.left() + (area.width() - outer.width()) / 2,
            area.top() + (area.height() - outer.height()) / 2};
}

void CenterForm(QWidget* window) {
    const auto* frame = window->findChild<OuterFrame*>(QString(), Qt::FindDirectChildrenOnly);
    const QSize outer = frame ? frame->outerSize() : window->frameGeometry().size();
    window->move(centredPosition(window, outer));
}

} // namespace quorrel::ui
