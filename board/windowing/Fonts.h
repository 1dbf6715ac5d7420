#pragma once

#include <QFont>

class QLabel;
class QPushButton;
class QWidget;

namespace quorrel::ui {

// The faces the game was designed with. The package depends on fonts-liberation, whose
// faces have the metrics of Arial and Times New Roman, so text fits where it was laid
// out; the other faces with the same metrics stand in where Liberation is missing.
QFont arial(double points, bool bold = false);
QFont timesNewRoman(double points, bool bold = false);
QFont msSansSerif(double points);

// Where none of those faces is installed, a wider face takes their place and some text
// would be cut off: it is set smaller instead, a quarter point at a time, until it fits.
// Text that fits as it is keeps its size.
//
// A word-wrapped label fits its rectangle, any other label its width, unless it sizes
// itself to its text (its width is what its text takes).
void fitText(QLabel* label);
// A label that sizes itself to its one line of text, kept no wider than `width`.
void fitTextWidth(QLabel* label, int width);
// A word-wrapped label `width` wide, kept no taller than `height`.
void fitTextHeight(QLabel* label, int width, int height);
// A button's caption kept within the button.
void fitText(QPushButton* button);
// Every label and button of a window, as fitText.
void fitAllText(QWidget* window);

} // namespace quorrel::ui
