/*
 * Draws submenu arrows with a kept palette equal to the one passed in, and hands the other
 * primitives to the base style untouched.
 */
#include "SteadyMenuArrows.h"

#include <QPalette>
#include <QStyleOptionMenuItem>

#include <deque>

namespace quorrel::ui {

namespace {
// One palette for each set of colours seen; a few sets are ever in use at once.
const QPalette& steady(const QPalette& palette) {
    static std::deque<QPalette> seen;
    for (const QPalette& p : seen)
        if (p == palette) return p;
    // At eight sets the one added first goes; a hit does not renew an entry's place.
    if (seen.size() == 8) seen.pop_back();
    seen.push_front(palette);
    return seen.front();
}
} // namespace

void SteadyMenuArrows::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const bool arrow = element == PE_IndicatorArrowRight || element == PE_IndicatorArrowLeft;
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); arrow && item) {
        // The caller's option is const, so the palette is exchanged in a copy, which keeps state
        // and rectangle.
        QStyleOptionMenuItem same(*item);
        same.palette = steady(item->palette);
        QProxyStyle::drawPrimitive(element, &same, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace quorrel::ui
