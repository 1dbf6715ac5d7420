#pragma once

#include <QSize>

class QWidget;

namespace quorrel::ui {

// Room for text that needs more than the windows were laid out for: a translation longer
// than the English, or a face wider than the one the design had in mind. Text is never
// set smaller or cut; the controls make room instead, and the window grows to hold them.

// The size a label or button needs to show the whole of its text: a word-wrapped label
// at its width, any other label on one line, a button's caption with the style's margins
// around it. Nothing for any other control.
QSize textNeeds(const QWidget* control);

// Makes room on `area` (a window, or a part of one laid out in the same coordinates):
// every label and button grows to what its text needs, a word-wrapped label down, any
// other label and a button to the right. Whatever lies below a control that grew down,
// in the columns it spans, moves down by as much, and whatever lies right of one that grew
// to the right, in the rows it spans, moves right by as much, so the design's spacing is
// kept; where the design has a control reach into a text's rectangle, it moves on below
// that text. A control that two have pushed moves by the larger push.
void makeRoom(QWidget* area);

} // namespace quorrel::ui
