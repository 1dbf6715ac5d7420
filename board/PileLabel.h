#pragma once

#include "Types.h"

#include <QLabel>

namespace quorrel::ui {

class BoardInput;

// One domino of the pile (an element of pileLabels_): " a: b" in a white box. Pressing
// the left button drags it at once; a right click asks where its numbers stand.
class PileLabel : public QLabel {
public:
    PileLabel(QWidget* parent, BoardInput& input, Int domino);

    Int domino() const { return domino_; }
    // " a: b": blank, low pip, colon, blank, high pip.
    static QString caption(Int low, Int high);
    // Its font size at the board's designed scale.
    static constexpr double Points = 12;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BoardInput& input_;
    Int domino_;
};

} // namespace quorrel::ui
