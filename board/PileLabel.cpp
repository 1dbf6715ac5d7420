#include "PileLabel.h"

#include "BoardInput.h"
#include "Fonts.h"

#include <QMouseEvent>

namespace quorrel::ui {

PileLabel::PileLabel(QWidget* parent, BoardInput& input, Int domino)
    : QLabel(parent), input_(input), domino_(domino) {
    // White box, text in the window-text colour.
    QPalette box = palette();
    box.setColor(QPalette::Window, Qt::white);
    setPalette(box);
    setAutoFillBackground(true);
    setFont(msSansSerif(12));
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
}

QString PileLabel::caption(Int low, Int high) {
    return QString(" %1: %2").arg(low).arg(high);
}

void PileLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) input_.dragFromPile(domino_);
}

void PileLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()))
        input_.locate(domino_);
}

} // namespace quorrel::ui
