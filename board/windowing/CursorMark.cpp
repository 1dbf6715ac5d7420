#include "CursorMark.h"

#include "Decoration.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace quorrel::ui {

CursorMark::CursorMark(QWidget* parent) : QWidget(parent) {
    setObjectName("cursorMark");
    hideFromScreenReaders(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CursorMark::frame(const QRect& target) {
    setGeometry(target.adjusted(-Thickness, -Thickness, Thickness, Thickness));
    raise();
    show();
}

// A style sheet may give every widget a background; the mark has none, whatever it says.
bool CursorMark::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish) {
        setAttribute(Qt::WA_StyledBackground, false);
        setAutoFillBackground(false);
    }
    return handled;
}

// Drawn in device pixels, each line a whole number of them, so no edge is ever blurred
// between two pixels at a fractional scale.
void CursorMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const int line = std::max(1, int(std::floor(ratio)));
    painter.scale(1 / ratio, 1 / ratio);
    const QRect all(0, 0, int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    const QColor colours[Thickness] = {Qt::black, QColor(Yellow), QColor(Yellow), Qt::black};
    for (int i = 0; i < Thickness; ++i) {
        const QRect outer = all.adjusted(i * line, i * line, -i * line, -i * line);
        const QRect inner = outer.adjusted(line, line, -line, -line);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colours[i]);
        painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), line), colours[i]);
        painter.fillRect(QRect(outer.left(), inner.top(), line, inner.height()), colours[i]);
        painter.fillRect(QRect(inner.right() + 1, inner.top(), line, inner.height()), colours[i]);
    }
}

} // namespace quorrel::ui
