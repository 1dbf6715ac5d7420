#pragma once

#include <QFont>

namespace quorrel::ui {

// The faces the game was designed with. The package depends on fonts-liberation, whose
// faces have the metrics of Arial and Times New Roman, so text fits where it was laid
// out; the other faces with the same metrics stand in where Liberation is missing. Where
// none of them is installed, a wider face takes their place and the controls make room
// for it (TextRoom.h).
QFont arial(double points, bool bold = false);
QFont timesNewRoman(double points, bool bold = false);
QFont msSansSerif(double points);

} // namespace quorrel::ui
