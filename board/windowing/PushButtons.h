#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace quorrel::ui {

struct Twips;

// A push button in the buttons' face, at a rectangle of its parent given in twips.
QPushButton* addButton(QWidget* parent, const Twips& twips, const char* name,
                       const QString& caption, QRect at);

} // namespace quorrel::ui
