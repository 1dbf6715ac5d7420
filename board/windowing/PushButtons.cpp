#include "PushButtons.h"

#include "Twips.h"

#include <QPushButton>

namespace quorrel::ui {

QPushButton* addButton(QWidget* parent, const Twips& twips, const char* name,
                       const QString& caption, QRect at) {
    // Named before its caption, which is the first thing a screen reader is told of it.
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(twips.toPixels(at));
    return button;
}

} // namespace quorrel::ui
