#pragma once

#include <QFont>

namespace quorrel::ui {

// The faces the game was designed with. Debian's fonts-liberation answers for Arial and
// Times New Roman with metric-compatible faces, so text fits where it was laid out.
QFont arial(double points, bool bold = false);
QFont timesNewRoman(double points, bool bold = false);
QFont msSansSerif(double points);

} // namespace quorrel::ui
