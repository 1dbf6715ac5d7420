#pragma once

#include "Types.h"

namespace quorrel {
struct BoardState;
}

namespace quorrel::ui {

// Where the keyboard is on the board: a square, an interior bar, or a domino of the pile.
// The board is walked as one grid in which bars lie between squares: grid row 2r - 1 holds
// the squares of row r and the vertical bars between them, grid row 2r the horizontal bars
// below row r; grid cells where four bars cross are never visited. Border bars lock
// nothing and take nothing, so the walk stops at the outermost squares.
class BoardCursor {
public:
    enum class Place : unsigned char { Square, Bar, Pile };
    enum class Step : unsigned char { Left, Right, Up, Down };

    explicit BoardCursor(const BoardState& m) : m_(m) {}

    Place place() const;
    // Valid for the place the cursor is at.
    Int cell() const;
    BarRef bar() const;
    Int domino() const { return domino_; }

    // The row and the column of squares the cursor is in: on a bar, those of the square
    // left of it or above it.
    Int squareRow() const { return Int((row_ + 1) / 2); }
    Int squareCol() const { return Int((col_ + 1) / 2); }

    // On the board: one step (square, bar, square), or as far as the board goes; false
    // when the edge of the board left no step to take.
    bool step(Step step);
    void toEdge(Step step);
    // Ctrl+Home, Ctrl+End.
    void toFirstSquare();
    void toLastSquare();

    // Into the pile, onto the domino it was on last when that is still in the pile, else the
    // nearest one after it in reading order; false when the pile is empty. Leaving puts the
    // cursor back where it was on the board.
    bool enterPile();
    void leavePile() { inPile_ = false; }
    bool inPile() const { return inPile_; }
    // In the pile, over the dominoes still in it: Left and Right in reading order (row by
    // row), Up and Down to the nearest one in the next row that has any; false when there
    // is none that way.
    bool pileStep(Step step);
    void pileToEnd(bool last);

private:
    bool inPile(Int low, Int high) const;
    // Reading position of the pile's (low, high): row by row, low pip within a row.
    struct Spot {
        Int low;
        Int high;
    };
    Spot spotOf(Int domino) const;
    bool nextInReading(Spot from, int direction, Spot& found) const;
    Int lastRow() const;
    Int lastCol() const;

    const BoardState& m_;
    // Grid position, from 1; odd row and column: a square.
    Int row_ = 1;
    Int col_ = 1;
    bool inPile_ = false;
    Int domino_ = 1;
};

} // namespace quorrel::ui
