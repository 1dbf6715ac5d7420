#include "AccessibleNames.h"

#include "BoardState.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace quorrel::ui::AccessibleNames {

namespace {
// The translation context of every word the board says.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};

QString place(Int row, Int col) {
    return Words::tr("row %1 column %2").arg(row).arg(col);
}
} // namespace

QString dominoText(const BoardState& m, Int domino) {
    return QString("%1:%2").arg(m.PipsOf[domino][0]).arg(m.PipsOf[domino][1]);
}

QString barPlace(const BoardState& m, BarRef ref) {
    if (ref.family == Family::Vertical) {
        const Int row = m.VBarRow(ref.index);
        const Int col = m.VBarCol(ref.index);
        if (col == 0) return Words::tr("bar left of row %1 column %2").arg(row).arg(1);
        if (col == m.NumCols) return Words::tr("bar right of row %1 column %2").arg(row).arg(col);
        return Words::tr("bar between row %1 column %2 and row %3 column %4")
            .arg(row)
            .arg(col)
            .arg(row)
            .arg(col + 1);
    }
    const Int row = m.HBarRow(ref.index);
    const Int col = m.HBarCol(ref.index);
    if (row == 0) return Words::tr("bar above row %1 column %2").arg(1).arg(col);
    if (row == m.NumRows) return Words::tr("bar below row %1 column %2").arg(row).arg(col);
    return Words::tr("bar between row %1 column %2 and row %3 column %4")
        .arg(row)
        .arg(col)
        .arg(row + 1)
        .arg(col);
}

namespace {
// The state code is a base (open, wall, joint) plus one lock step per domino alongside;
// on a border bar the border itself is the first step.
QString stateText(const BoardState& m, BarRef ref) {
    const Int state = m.State(ref);
    if (m.IsBorder(ref)) return Words::tr("border");
    if (state == BarJoint)
        return Words::tr("joint of domino %1").arg(dominoText(m, m.BarDomino(ref)));
    const bool wall = state % BarLockStep == BarWall;
    if (IsLocked(state)) return wall ? Words::tr("wall, locked") : Words::tr("locked");
    return wall ? Words::tr("wall") : Words::tr("open");
}

// Where the rings of one number stand, row by row: "row 1 columns 2 and 5, row 3 column 1".
QString ringPlaces(const BoardState& m, Int domino, Ring ring) {
    QStringList rows;
    for (Int row = 1; row <= m.NumRows; ++row) {
        QStringList cols;
        for (Int col = 1; col <= m.NumCols; ++col)
            if (m.RingFor(m.CellIndex(row, col), domino) == ring) cols << QString::number(col);
        if (cols.size() == 1)
            rows << place(row, Int(cols.front().toInt()));
        else if (!cols.isEmpty())
            //: %2 lists column numbers, joined by the next entry: "2 and 5".
            rows << Words::tr("row %1 columns %2").arg(row).arg(cols.join(Words::tr(" and ")));
    }
    //: Between the rows of a list of places: "row 1 column 2, row 3 column 1".
    return rows.join(Words::tr(", "));
}

QString ringsOf(const BoardState& m, Int domino, Ring ring, Int number) {
    const QString places = ringPlaces(m, domino, ring);
    return places.isEmpty() ? Words::tr("%1 on no free square").arg(number)
                            : Words::tr("%1 in %2").arg(number).arg(places);
}
} // namespace

QString square(const BoardState& m, Int cell) {
    const QString words = m.CellCovered[cell] ? Words::tr("%1, covered, row %2 column %3")
                                              : Words::tr("%1, free, row %2 column %3");
    return words.arg(m.CellValue(cell)).arg(m.CellRow(cell)).arg(m.CellCol(cell));
}

QString bar(const BoardState& m, BarRef ref) {
    return Words::tr("%1: %2").arg(barPlace(m, ref), stateText(m, ref));
}

QString pileDomino(const BoardState& m, Int domino) {
    return (m.InPile[domino] ? Words::tr("domino %1, in the pile")
                             : Words::tr("domino %1, on the board"))
        .arg(dominoText(m, domino));
}

QString game(const BoardState& m) {
    //: K is the key that shows the keys' help; it stays K in every language.
    return Words::tr("%1:%1 puzzle. An arrow key starts play; K tells the keys.").arg(m.HighDouble);
}

QString table() {
    return Words::tr("board");
}

QString pileHint() {
    return Words::tr("Drag it onto the bar between its two numbers, or onto one of their squares. "
                     "Right-click to ring where its numbers stand.");
}

QString located(const BoardState& m, Int domino) {
    const Int a = m.PipsOf[domino][0];
    const Int b = m.PipsOf[domino][1];
    const QString low = ringsOf(m, domino, Ring::Low, a);
    if (a == b) return Words::tr("%1 located: %2").arg(dominoText(m, domino), low);
    return Words::tr("%1 located: %2; %3")
        .arg(dominoText(m, domino), low, ringsOf(m, domino, Ring::High, b));
}

QString onTheBoard(const BoardState& m, Int domino) {
    return Words::tr("%1 is on the board").arg(dominoText(m, domino));
}

QString noDomino(int first, int second) {
    return Words::tr("no domino %1:%2").arg(std::min(first, second)).arg(std::max(first, second));
}

QString cursorHidden() {
    return Words::tr("cursor hidden; Esc again ends the game");
}

} // namespace quorrel::ui::AccessibleNames
