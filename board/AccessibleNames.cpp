#include "AccessibleNames.h"

#include "ModQuorrel.h"

#include <algorithm>

namespace quorrel::ui::AccessibleNames {

namespace {
QString place(Int row, Int col) {
    return QString("row %1 column %2").arg(row).arg(col);
}

QString dominoText(const ModQuorrel& m, Int domino) {
    return QString("%1:%2").arg(m.PipsOf[domino][0]).arg(m.PipsOf[domino][1]);
}

QString count(int n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString left(const ModQuorrel& m) {
    return count(m.DominoesLeft, "domino", "dominoes") + " left";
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
    return QString("%1, %2").arg(m.CellValue(cell)).arg(m.CellCovered[cell] ? "covered" : "free");
}

QString bar(const ModQuorrel& m, BarRef ref) {
    return where(m, ref) + ": " + stateText(m, ref);
}

QString pileDomino(const ModQuorrel& m, Int domino) {
    return "domino " + dominoText(m, domino) +
           (m.InPile[domino] ? ", in the pile" : ", on the board");
}

QString game(const ModQuorrel& m) {
    return QString("%1:%1 puzzle, %2 in the pile")
        .arg(m.HighDouble)
        .arg(count(m.DominoesLeft, "domino", "dominoes"));
}

QString pileHint() {
    return "Drag it onto the bar between its two numbers, or onto one of their squares. "
           "Right-click to ring where its numbers stand.";
}

QString moveSaid(const ModQuorrel& m, const MoveResult& move) {
    switch (move.kind) {
    case MoveKind::WallMarked:
        return "wall";
    case MoveKind::WallRemoved:
        return "wall removed";
    case MoveKind::Placed:
        return "placed " + dominoText(m, move.domino) + ", " + left(m);
    case MoveKind::TakenBack:
        return "taken back " + dominoText(m, move.domino) + ", " + left(m);
    case MoveKind::None:
        break;
    }
    return {};
}

QString notPlaced(const ModQuorrel& m, BarRef ref) {
    if (m.IsBorder(ref)) return "not placed: border";
    const Int state = m.State(ref);
    const Int domino = m.BarDomino(ref);
    if (state == BarJoint) return dominoText(m, domino) + " lies here already";
    if (IsLocked(state)) return "not placed: a domino lies alongside";
    if (state == BarWall) return dominoText(m, domino) + " not placed: wall";
    if (m.InPile[domino] != FlagTrue)
        return dominoText(m, domino) + " not placed: it is on the board";
    return dominoText(m, domino) + " not placed";
}

QString notClicked(const ModQuorrel& m, BarRef ref) {
    return m.IsBorder(ref) ? "border" : "locked: a domino lies alongside";
}

QString located(const ModQuorrel& m, Int domino) {
    int low = 0;
    int high = 0;
    for (Int cell = 0; cell < m.NumCells(); ++cell) {
        const Ring ring = m.RingFor(cell, domino);
        low += ring == Ring::Low;
        high += ring == Ring::High;
    }
    const Int a = m.PipsOf[domino][0];
    const Int b = m.PipsOf[domino][1];
    QString said = QString("%1 located: %2 on %3")
                       .arg(dominoText(m, domino))
                       .arg(a)
                       .arg(count(low, "square", "squares"));
    if (a != b) said += QString(", %1 on %2").arg(b).arg(count(high, "square", "squares"));
    return said;
}

QString onTheBoard(const ModQuorrel& m, Int domino) {
    return dominoText(m, domino) + " is on the board";
}

QString noDomino(int first, int second) {
    return QString("no domino %1:%2").arg(std::min(first, second)).arg(std::max(first, second));
}

} // namespace quorrel::ui::AccessibleNames
