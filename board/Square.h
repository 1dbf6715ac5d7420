#pragma once

#include "BoardGeometry.h"
#include "DropTarget.h"
#include "Types.h"

#include <QColor>

namespace quorrel::ui {

// One square of the board (an element of squares_): shows a face picture and, over it,
// at most one locate ring. Takes dropped dominoes while enabled.
class Square : public DropTarget {
public:
    Square(QWidget* parent, BoardInput& input, Int index);
    Int index() const { return index_; }

    // Shows Face(face); a ring drawn before goes with the old face.
    void setFace(int face);
    int face() const { return face_; }

    // Draws a ring over the face; a later ring covers an earlier one exactly.
    void drawRing(QColor colour, const BoardGeometry::RingTwips& ring);
    QColor ring() const { return ringColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dominoDropped(Int domino, QPointF at) override;

private:
    Int index_;
    int face_ = -1;
    QColor ringColour_;
    BoardGeometry::RingTwips ringTwips_{};
};

} // namespace quorrel::ui
