#include "PushButtons.h"

#include "Twips.h"

#include <QPushButton>
#include <QRegularExpression>

namespace quorrel::ui {

QPushButton* addButton(QWidget* parent, const Twips& twips, const char* name,
                       const QString& caption, QRect at) {
    // Named before its caption, which is the first thing a screen reader is told of it.
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    // A caption that trails off ("How ...") is named without its dots, which a screen
    // reader would read out as "dot dot dot".
    static const QRegularExpression trailing(QStringLiteral("\\s*(\\.\\.\\.|\u2026)$"));
    if (caption.contains(trailing)) {
        QString spoken = caption;
        spoken.remove(trailing);
        spoken.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        button->setAccessibleName(spoken);
    }
    button->setGeometry(twips.toPixels(at));
    return button;
}

} // namespace quorrel::ui
