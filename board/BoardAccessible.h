#pragma once

#include "Move.h"
#include "Types.h"

#include <QObject>

#include <vector>

class QWidget;

namespace quorrel::ui {

class BarCell;
class BoardWindow;

// Gives the board's own controls what a screen reader expects. The squares form a table
// of rows and columns (BoardTable), whose children are the squares and the bars between
// them in reading order; a square is one of its cells, a bar a button that a press
// toggles like a click, a pile domino a label that a press locates like a right click.
// The control that the keyboard cursor is on reports the focus. Names come from the
// repaint (AccessibleNames.h); this only adds what the widget classes cannot say.
// Safe to call more than once.
void installBoardAccessibility();

// The object a screen reader sees as the board's table. It has no picture of its own:
// it stands for the squares and bars of the board's client area.
//
// Each bar sits in a cell of its own (BarCell) that lies in the row and column of the
// square the cursor goes on to from it. A reader that has walked from a square onto a bar
// and on to the next square thus finds itself in the row it expected, and reads that one
// square rather than the whole row it would read on entering a new one.
class BoardTable : public QObject {
public:
    explicit BoardTable(BoardWindow& board);
    BoardWindow& board() const { return board_; }

    // After the load step has made the controls: the bars above a row of squares left to
    // right, then the row itself with the bars between its squares, row by row; a bar
    // stands there in its cell. The hidden button's cell comes first.
    void readInOrder();
    const std::vector<QObject*>& children() const { return children_; }
    // The cell a bar or the hidden button stands in, or null.
    QObject* cellOf(const QWidget* control) const;

    // The square the cursor was on last, rows and columns from 1. The hidden button's cell
    // lies there, so that the cursor showing on that square comes into the row a reader
    // expects.
    void squareVisited(Int row, Int col);
    Int lastRow() const { return lastRow_; }
    Int lastCol() const { return lastCol_; }
    // Where a bar's cell lies: the square next to the bar on the side away from the square
    // visited last, along the bar's own axis; beside that square when the bar lies
    // alongside it. Rows and columns from 1.
    Int barRow(BarRef bar) const;
    Int barCol(BarRef bar) const;

private:
    BoardWindow& board_;
    std::vector<QObject*> children_;
    std::vector<BarCell*> cells_;
    Int lastRow_ = 1;
    Int lastCol_ = 1;
};

} // namespace quorrel::ui
