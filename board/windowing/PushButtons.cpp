#include "PushButtons.h"

#include "Fonts.h"
#include "Twips.h"

#include <QPushButton>

namespace quorrel::ui {

QPushButton* addButton(QWidget* parent, const Twips& twips, const char* name,
                       const QString& caption, QRect at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(arial(9.75));
    button->setGeometry(twips.toPixels(at));
    return button;
}

} // namespace quorrel::ui
