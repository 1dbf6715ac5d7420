#include "AccessibleNames.h"

#include "MoveWords.h"

#include "BoardState.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace quorrel::ui::AccessibleNames {

namespace {
// The translation context of every word the board says.
struct Words {
    // Gives these free functions a static tr() with the context "AccessibleNames". Translations
    // are looked up under that name, so changing it would leave existing entries unfound.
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
    if (m.CellCovered[cell])
        //: %1 is the square's number, %2 the domino on it, such as 3:4.
        return Words::tr("%1, covered by %2, row %3 column %4")
            .arg(m.CellValue(cell))
            .arg(dominoText(m, m.BarDomino(m.JointAt(cell))))
            .arg(m.CellRow(cell))
            .arg(m.CellCol(cell));
    return Words::tr("%1, free, row %2 column %3")
        .arg(m.CellValue(cell))
        .arg(m.CellRow(cell))
        .arg(m.CellCol(cell));
}

QString bar(const BoardState& m, BarRef ref) {
    const Int state = m.State(ref);
    if (m.IsBorder(ref)) return Words::tr("border");
    if (state == BarJoint)
        //: A bar that is the middle of a placed domino, such as 3:4; as few words as can be.
        return Words::tr("joint of %1").arg(dominoText(m, m.BarDomino(ref)));
    return stateText(m, ref);
}

QString barInFull(const BoardState& m, BarRef ref) {
    return Words::tr("%1: %2").arg(barPlace(m, ref), stateText(m, ref));
}

QString pileDomino(const BoardState& m, Int domino) {
    if (!m.InPile[domino]) return Words::tr("domino %1, on the board").arg(dominoText(m, domino));
    // Its place among the dominoes still in the pile, in the pile's reading order: row by
    // row of the high pip, the low pip within a row.
    const Int a = m.PipsOf[domino][0];
    const Int b = m.PipsOf[domino][1];
    int place = 0;
    for (Int high = 0; high <= b; ++high)
        for (Int low = 0; low <= (high == b ? a : high); ++low)
            if (m.InPile[m.DominoOf[low][high]]) ++place;
    //: A domino of the pile: "0:0, 1 of 28", its place among those left and how many are.
    return Words::tr("%1, %2 of %3").arg(dominoText(m, domino)).arg(place).arg(m.DominoesLeft);
}

QString game(const BoardState& m) {
    //: K is the key that shows the keys' help; it stays K in every language.
    return Words::tr("%1:%1 puzzle. An arrow key starts play; K tells the keys; Esc ends the "
                     "game.")
        .arg(m.HighDouble);
}

namespace {
// The numbers of a line of squares, each covered one marked: "1, 3 covered, 0".
QString lineOf(const BoardState& m, const QList<Int>& cells) {
    QStringList numbers;
    for (Int cell : cells)
        numbers << (m.CellCovered[cell]
                        //: A covered square's number in a row or column read out.
                        ? Words::tr("%1 covered").arg(m.CellValue(cell))
                        : QString::number(m.CellValue(cell)));
    return numbers.join(Words::tr(", "));
}
} // namespace

QString rowRead(const BoardState& m, Int row) {
    QList<Int> cells;
    for (Int col = 1; col <= m.NumCols; ++col)
        cells << m.CellIndex(row, col);
    //: %2 lists the row's numbers left to right: "1, 3 covered, 0".
    return Words::tr("row %1: %2").arg(row).arg(lineOf(m, cells));
}

QString columnRead(const BoardState& m, Int col) {
    QList<Int> cells;
    for (Int row = 1; row <= m.NumRows; ++row)
        cells << m.CellIndex(row, col);
    //: %2 lists the column's numbers top to bottom: "1, 3 covered, 0".
    return Words::tr("column %1: %2").arg(col).arg(lineOf(m, cells));
}

QString status(const BoardState& m) {
    //: S: dominoes on the board, dominoes in the pile, walls marked.
    return Words::tr("placed %1, left %2, walls %3")
        .arg(m.NumDominoes - m.DominoesLeft)
        .arg(m.DominoesLeft)
        .arg(m.WallCount());
}

QString edge(Edge side) {
    switch (side) {
    case Edge::Left:
        return Words::tr("left edge");
    case Edge::Right:
        return Words::tr("right edge");
    case Edge::Top:
        return Words::tr("top edge");
    case Edge::Bottom:
        return Words::tr("bottom edge");
    case Edge::PileStart:
        return Words::tr("first in the pile");
    case Edge::PileEnd:
        return Words::tr("last in the pile");
    }
    return {};
}

QString onSquare(const BoardState& m, Int cell) {
    if (m.CellCovered[cell]) {
        const BarRef joint = m.JointAt(cell);
        //: %1 is a domino such as 3:4, %2 its squares: "row 2 columns 3 and 4".
        return Words::tr("%1 lies here, at %2")
            .arg(dominoText(m, m.BarDomino(joint)), MoveWords::dominoPlace(m, joint));
    }
    QStringList fits;
    for (BarRef side : m.FitsAround(cell)) {
        const QString d = dominoText(m, m.BarDomino(side));
        const bool across = side.family == Family::Vertical;
        const bool before = across ? m.VBarCol(side.index) < m.CellCol(cell)
                                   : m.HBarRow(side.index) < m.CellRow(cell);
        //: A domino that fits with this square and the one to its left, above, and so on.
        fits << (across ? (before ? Words::tr("%1 left") : Words::tr("%1 right"))
                        : (before ? Words::tr("%1 above") : Words::tr("%1 below")))
                    .arg(d);
    }
    if (fits.isEmpty()) return Words::tr("nothing fits here");
    //: %1 lists the dominoes of the pile that fit with this square: "3:4 right, 2:3 below".
    return Words::tr("fits here: %1").arg(fits.join(Words::tr(", ")));
}

QString table() {
    return Words::tr("board");
}

QString pileHint() {
    return Words::tr("Drag it onto the bar between its two numbers, or onto one of their squares. "
                     "Right-click to ring where its numbers stand.");
}

namespace {
// Where a pile domino can still be placed, as its own sentence.
QString placesLeft(const BoardState& m, Int domino) {
    QStringList places;
    for (BarRef bar : m.PlacesFor(domino))
        places << MoveWords::dominoPlace(m, bar);
    if (places.isEmpty()) return Words::tr("It can go nowhere now.");
    //: %1 lists pairs of free squares: "row 2 columns 3 and 4, rows 1 and 2 column 5".
    return Words::tr("It can go at %1.").arg(places.join(Words::tr(", ")));
}
} // namespace

QString located(const BoardState& m, Int domino) {
    const Int a = m.PipsOf[domino][0];
    const Int b = m.PipsOf[domino][1];
    const QString low = ringsOf(m, domino, Ring::Low, a);
    const QString rings =
        a == b ? Words::tr("%1 located: %2").arg(dominoText(m, domino), low)
               : Words::tr("%1 located: %2; %3")
                     .arg(dominoText(m, domino), low, ringsOf(m, domino, Ring::High, b));
    return rings + ". " + placesLeft(m, domino);
}

QString onTheBoard(const BoardState& m, Int domino) {
    //: %1 is a domino such as 3:4, %2 its squares: "row 2 columns 3 and 4".
    return Words::tr("%1 is on the board at %2")
        .arg(dominoText(m, domino), MoveWords::dominoPlace(m, m.JointOf(domino)));
}

QString noDomino(int first, int second) {
    // Digits may be typed in either order; 7 then 3 is still spoken as 3:7, the way dominoes are
    // named elsewhere.
    return Words::tr("no domino %1:%2").arg(std::min(first, second)).arg(std::max(first, second));
}

QString cursorHidden() {
    return Words::tr("cursor hidden; Esc again ends the game");
}

} // namespace quorrel::ui::AccessibleNames
