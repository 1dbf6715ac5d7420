#pragma once

#include <QProxyStyle>

namespace quorrel::ui {

// The style as it is, except that the arrow of a highlighted submenu entry is drawn with
// the one palette of its colours. The style draws that arrow in a palette it changes for
// the occasion, new at every paint, and keeps the picture in the shared pixmap cache
// under the palette's identity: every opening of a submenu added pictures that were
// never used again, until the cache was full.
class SteadyMenuArrows : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace quorrel::ui
