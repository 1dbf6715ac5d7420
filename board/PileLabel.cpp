#include "PileLabel.h"

#include "BoardInput.h"
#include "Fonts.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace quorrel::ui {

PileLabel::PileLabel(QWidget* parent, BoardInput& input, Int domino)
    : QLabel(parent), input_(input), domino_(domino) {
    // A white box whatever the desktop's colours, so its text and frame come with it rather
    // than from the desktop: black, and greyed while the pile is not yet playable, as the
    // light palette draws them.
    QPalette box = palette();
    box.setColor(QPalette::Window, Qt::white);
    box.setColor(QPalette::WindowText, Qt::black);
    box.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
    setPalette(box);
    setAutoFillBackground(true);
    setFont(msSansSerif(Points));
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
}

QString PileLabel::caption(Int low, Int high) {
    return QCoreApplication::translate("quorrel::ui::PileLabel", " %1: %2").arg(low).arg(high);
}

void PileLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) input_.dragFromPile(domino_);
}

void PileLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()))
        input_.locate(domino_);
}

} // namespace quorrel::ui
