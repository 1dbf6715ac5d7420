#include "Fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStringList>

#include <functional>

namespace quorrel::ui {

namespace {
// Smaller than this, text is no longer worth reading.
constexpr double SmallestPoints = 6;
constexpr double Step = 0.25;

QFont make(const QStringList& families, QFont::StyleHint hint, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void shrinkWhile(QLabel* label, const std::function<bool()>& tooBig) {
    QFont font = label->font();
    while (tooBig() && font.pointSizeF() - Step >= SmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - Step);
        label->setFont(font);
    }
}
} // namespace

QFont arial(double points, bool bold) {
    return make({"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L", "Helvetica"},
                QFont::SansSerif, points, bold);
}

QFont timesNewRoman(double points, bool bold) {
    return make({"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman",
                 "Nimbus Roman No9 L", "Times"},
                QFont::Serif, points, bold);
}

QFont msSansSerif(double points) {
    return make({"MS Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"},
                QFont::SansSerif, points, false);
}

void fitTextWidth(QLabel* label, int width) {
    shrinkWhile(label, [label, width] { return label->sizeHint().width() > width; });
    label->adjustSize();
}

void fitTextHeight(QLabel* label, int width, int height) {
    shrinkWhile(label, [=] { return label->heightForWidth(width) > height; });
}

void fitText(QLabel* label) {
    if (label->text().isEmpty()) return;
    if (label->wordWrap()) {
        fitTextHeight(label, label->width(), label->height());
    } else {
        const QSize room = label->size();
        shrinkWhile(label, [label, room] {
            const QSize needs = label->sizeHint();
            return needs.width() > room.width() || needs.height() > room.height();
        });
    }
}

void fitText(QPushButton* button) {
    const int room = button->width() - button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    QFont font = button->font();
    const auto caption = [button] {
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    };
    while (!button->text().isEmpty() && caption() > room && font.pointSizeF() - Step >= SmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - Step);
        button->setFont(font);
    }
}

void fitAllText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) fitText(label);
    for (QPushButton* button : window->findChildren<QPushButton*>()) fitText(button);
}

} // namespace quorrel::ui
