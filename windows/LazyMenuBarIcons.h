#pragma once

#include <QProxyStyle>

namespace quorrel::ui {

// The application's style, exactly as it would be without this wrapper, except that the
// icon of a menu bar's overflow button is read only when the button is first drawn. Every
// menu bar makes that button, hidden until its entries no longer fit, and reading the icon
// loads every image plugin installed (an SVG library and a JPEG decoder among them) before
// the window's first frame. None of the game's menu bars ever overflows.
class LazyMenuBarIcons : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace quorrel::ui
