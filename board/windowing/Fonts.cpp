/*
 * Each function passes its own ordered list of family names to one builder, and Qt takes the first
 * family installed.
 */
#include "Fonts.h"

#include <QStringList>

namespace quorrel::ui {

namespace {
QFont make(const QStringList& families, QFont::StyleHint hint, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    // Counts only when none of the listed families is installed.
    font.setStyleHint(hint);
    // Must be above zero; a fraction such as 8.25 is kept.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

QFont arial(double points, bool bold) {
    return make({"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L", "Helvetica"},
                QFont::SansSerif, points, bold);
}

QFont timesNewRoman(double points, bool bold) {
    return make({"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman",
                 "Nimbus Roman No9 L", "Times"},
                QFont::Serif, points, bold);
}

QFont msSansSerif(double points) {
    // DejaVu Sans comes last because its letters are wider than those of the faces before it.
    return make({"MS Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"},
                QFont::SansSerif, points, false);
}

} // namespace quorrel::ui
