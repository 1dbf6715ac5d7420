#pragma once

class QWidget;

namespace quorrel::ui {

struct Twips;

// The two corner cases of Tip 7, drawn right of the text column with the board's own digit
// and bar pictures: a separating line, two captions and four blocks of 2 x 2 squares.
// Nothing in it takes mouse input or drops.
void addTip7Diagram(QWidget* window, const Twips& twips);

} // namespace quorrel::ui
