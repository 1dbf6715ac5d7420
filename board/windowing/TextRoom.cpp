#include "TextRoom.h"

#include "CursorMark.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace quorrel::ui {

namespace {
struct Placed {
    QWidget* control;
    QRect designed;
    QSize needs;
    QSize growth;
    QPoint shift;
};

bool spanColumns(QRect a, QRect b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

bool spanRows(QRect a, QRect b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}
} // namespace

QSize textNeeds(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) return {};
        if (label->wordWrap()) return {label->width(), label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty()) return {};
        const QStyle* style = button->style();
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) +
               QSize(margin, margin);
    }
    return {};
}

void makeRoom(QWidget* area) {
    std::vector<Placed> all;
    for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisibleTo(area) || dynamic_cast<const CursorMark*>(w)) continue;
        const QSize needs = textNeeds(w);
        all.push_back({w, w->geometry(), needs, (needs - w->size()).expandedTo({0, 0}), {}});
    }
    // A control is pushed by every control that starts above it in its columns, or left of
    // it in its rows: by as far as that one has moved and grown, so that the design's
    // spacing stays, and below the text of the one above where the design has the two
    // overlap. Taken in the order of their tops, and then of their left edges, every
    // control that pushes has moved already.
    std::ranges::sort(all, {}, [](const Placed& p) { return p.designed.top(); });
    for (auto it = all.begin(); it != all.end(); ++it)
        for (auto above = all.begin(); above != it; ++above) {
            if (above->designed.top() >= it->designed.top() ||
                !spanColumns(above->designed, it->designed))
                continue;
            const int spacing = above->shift.y() + above->growth.height();
            const int text = above->designed.top() + above->shift.y() + above->needs.height() -
                             it->designed.top();
            it->shift.ry() = std::max({it->shift.y(), spacing, text});
        }
    std::ranges::sort(all, {}, [](const Placed& p) { return p.designed.left(); });
    for (auto it = all.begin(); it != all.end(); ++it)
        for (auto left = all.begin(); left != it; ++left)
            if (left->designed.left() < it->designed.left() &&
                spanRows(left->designed, it->designed))
                it->shift.rx() = std::max(it->shift.x(), left->shift.x() + left->growth.width());
    for (const Placed& p : all)
        p.control->setGeometry(QRect(p.designed.topLeft() + p.shift, p.designed.size() + p.growth));
}

} // namespace quorrel::ui
