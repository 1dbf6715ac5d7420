#include "BoardCursor.h"

#include "BoardState.h"

#include <cstdlib>

namespace quorrel::ui {

Int BoardCursor::lastRow() const {
    return Int(2 * m_.NumRows - 1);
}
Int BoardCursor::lastCol() const {
    return Int(2 * m_.NumCols - 1);
}

BoardCursor::Place BoardCursor::place() const {
    if (inPile_) return Place::Pile;
    return (row_ % 2 == 1 && col_ % 2 == 1) ? Place::Square : Place::Bar;
}

Int BoardCursor::cell() const {
    return m_.CellIndex(Int((row_ + 1) / 2), Int((col_ + 1) / 2));
}

BarRef BoardCursor::bar() const {
    // An even grid column is the vertical bar right of square column col / 2; an even grid
    // row the horizontal bar below square row row / 2.
    if (col_ % 2 == 0) return {Family::Vertical, m_.VBarIndex(Int((row_ + 1) / 2), Int(col_ / 2))};
    return {Family::Horizontal, m_.HBarIndex(Int(row_ / 2), Int((col_ + 1) / 2))};
}

// Along a row of squares every grid cell is a stop; along a row of horizontal bars only
// every second one (the others are crossings). The same holds for columns.
bool BoardCursor::step(Step step) {
    const Int row = row_;
    const Int col = col_;
    switch (step) {
    case Step::Left:
        col_ = Int(col_ - (row_ % 2 == 1 ? 1 : 2));
        if (col_ < 1) col_ = Int(col_ + (row_ % 2 == 1 ? 1 : 2));
        break;
    case Step::Right:
        col_ = Int(col_ + (row_ % 2 == 1 ? 1 : 2));
        if (col_ > lastCol()) col_ = Int(col_ - (row_ % 2 == 1 ? 1 : 2));
        break;
    case Step::Up:
        row_ = Int(row_ - (col_ % 2 == 1 ? 1 : 2));
        if (row_ < 1) row_ = Int(row_ + (col_ % 2 == 1 ? 1 : 2));
        break;
    case Step::Down:
        row_ = Int(row_ + (col_ % 2 == 1 ? 1 : 2));
        if (row_ > lastRow()) row_ = Int(row_ - (col_ % 2 == 1 ? 1 : 2));
        break;
    }
    return row != row_ || col != col_;
}

// Both ends of every line of the grid are odd, so they are always stops.
void BoardCursor::toEdge(Step step) {
    switch (step) {
    case Step::Left: col_ = 1; break;
    case Step::Right: col_ = lastCol(); break;
    case Step::Up: row_ = 1; break;
    case Step::Down: row_ = lastRow(); break;
    }
}

void BoardCursor::toFirstSquare() {
    row_ = col_ = 1;
}

void BoardCursor::toLastSquare() {
    row_ = lastRow();
    col_ = lastCol();
}

bool BoardCursor::inPile(Int low, Int high) const {
    return m_.InPile[m_.DominoOf[low][high]];
}

BoardCursor::Spot BoardCursor::spotOf(Int domino) const {
    return {m_.PipsOf[domino][0], m_.PipsOf[domino][1]};
}

// The next domino still in the pile after `from` (direction +1) or before it (-1).
bool BoardCursor::nextInReading(Spot from, int direction, Spot& found) const {
    const int n = m_.HighDouble;
    // Position in reading order: rows of 1, 2, ... dominoes.
    int at = from.high * (from.high + 1) / 2 + from.low;
    const int count = (n + 1) * (n + 2) / 2;
    for (at += direction; at >= 0 && at < count; at += direction) {
        int high = 0;
        while ((high + 1) * (high + 2) / 2 <= at)
            ++high;
        const int low = at - high * (high + 1) / 2;
        if (inPile(Int(low), Int(high))) {
            found = {Int(low), Int(high)};
            return true;
        }
    }
    return false;
}

bool BoardCursor::enterPile() {
    if (m_.DominoesLeft <= 0) return false;
    if (!m_.InPile[domino_]) {
        Spot found{};
        if (!nextInReading(spotOf(domino_), +1, found) &&
            !nextInReading(spotOf(domino_), -1, found))
            return false;
        domino_ = m_.DominoOf[found.low][found.high];
    }
    inPile_ = true;
    return true;
}

bool BoardCursor::pileStep(Step step) {
    const Spot at = spotOf(domino_);
    Spot found{};
    if (step == Step::Left || step == Step::Right) {
        if (!nextInReading(at, step == Step::Right ? +1 : -1, found)) return false;
        domino_ = m_.DominoOf[found.low][found.high];
        return true;
    }
    // The nearest pile row in that direction with anything in it; in it, the domino
    // nearest in column, the left one on a tie.
    const int direction = step == Step::Down ? +1 : -1;
    for (int high = at.high + direction; high >= 0 && high <= m_.HighDouble; high += direction) {
        int best = -1;
        for (int low = 0; low <= high; ++low)
            if (inPile(Int(low), Int(high)) &&
                (best < 0 || std::abs(low - at.low) < std::abs(best - at.low)))
                best = low;
        if (best >= 0) {
            domino_ = m_.DominoOf[best][high];
            return true;
        }
    }
    return false;
}

void BoardCursor::pileToEnd(bool last) {
    const int n = m_.HighDouble;
    // Start beyond the end and walk back in.
    const Spot outside = last ? Spot{Int(n + 1), Int(n)} : Spot{Int(-1), Int(0)};
    Spot found{};
    if (nextInReading(outside, last ? -1 : +1, found))
        domino_ = m_.DominoOf[found.low][found.high];
}

} // namespace quorrel::ui
