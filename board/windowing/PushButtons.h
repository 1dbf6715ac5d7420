#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace quorrel::ui {

struct Twips;

// A push button at a rectangle of its parent given in twips. It takes its face from its
// window, whose own face is the buttons' (Arial 9.75), so that a window drawn smaller as a
// whole draws its buttons' captions smaller too.
QPushButton* addButton(QWidget* parent, const Twips& twips, const char* name,
                       const QString& caption, QRect at);

} // namespace quorrel::ui
