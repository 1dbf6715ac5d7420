#include "AccessibleNames.h"

#include "ModQuorrel.h"

namespace quorrel::ui::AccessibleNames {

namespace {
QString place(Int row, Int col) {
    return QString("row %1 column %2").arg(row).arg(col);
}

QString dominoText(const ModQuorrel& m, Int domino) {
    return QString("%1:%2").arg(m.PipsOf[domino][0]).arg(m.PipsOf[domino][1]);
}

QString where(const ModQuorrel& m, BarRef ref) {
    if (ref.family == Family::Vertical) {
        const Int row = m.VBarRow(ref.index);
        const Int col = m.VBarCol(ref.index);
        if (col == 0) return "bar left of " + place(row, 1);
        if (col == m.NumCols) return "bar right of " + place(row, col);
        return "bar between " + place(row, col) + " and " + place(row, Int(col + 1));
    }
    const Int row = m.HBarRow(ref.index);
    const Int col = m.HBarCol(ref.index);
    if (row == 0) return "bar above " + place(1, col);
    if (row == m.NumRows) return "bar below " + place(row, col);
    return "bar between " + place(row, col) + " and " + place(Int(row + 1), col);
}

// The state code is a base (open, wall, joint) plus one lock step per domino alongside;
// on a border bar the border itself is the first step.
QString stateText(const ModQuorrel& m, BarRef ref) {
    const Int state = m.State(ref);
    if (m.IsBorder(ref)) return "border";
    if (state == BarJoint) return "joint of domino " + dominoText(m, m.BarDomino(ref));
    const bool wall = state % BarLockStep == BarWall;
    if (IsLocked(state)) return wall ? "wall, locked" : "locked";
    return wall ? "wall" : "open";
}
} // namespace

QString square(const ModQuorrel& m, Int cell) {
    return QString("row %1, column %2: %3, %4")
        .arg(m.CellRow(cell))
        .arg(m.CellCol(cell))
        .arg(m.CellValue(cell))
        .arg(m.CellCovered[cell] ? "covered" : "free");
}

QString bar(const ModQuorrel& m, BarRef ref) {
    return where(m, ref) + ": " + stateText(m, ref);
}

QString pileDomino(const ModQuorrel& m, Int domino) {
    return "domino " + dominoText(m, domino) +
           (m.InPile[domino] ? ", in the pile" : ", on the board");
}

QString game(const ModQuorrel& m) {
    const int left = m.DominoesLeft;
    return QString("%1:%1 puzzle, %2 %3 in the pile")
        .arg(m.HighDouble)
        .arg(left)
        .arg(left == 1 ? "domino" : "dominoes");
}

QString pileHint() {
    return "Drag it onto the bar between its two numbers, or onto one of their squares. "
           "Right-click to ring where its numbers stand.";
}

} // namespace quorrel::ui::AccessibleNames
