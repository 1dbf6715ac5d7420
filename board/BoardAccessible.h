#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace quorrel::ui {

class FrmDomMain;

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
class BoardTable : public QObject {
public:
    explicit BoardTable(FrmDomMain& board);
    FrmDomMain& board() const { return board_; }

    // After the load step has made the controls: the bars above a row of squares left to
    // right, then the row itself with the bars between its squares, row by row.
    void readInOrder();
    const std::vector<QWidget*>& children() const { return children_; }

private:
    FrmDomMain& board_;
    std::vector<QWidget*> children_;
};

} // namespace quorrel::ui
