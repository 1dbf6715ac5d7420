#pragma once

#include "BoardAccessible.h"

#include <QObject>

class QAccessibleInterface;

namespace quorrel::ui {

class Bar;

// The cell a bar, or the hidden button, stands in on the board's table
// (BoardAccessible.h); its one child is that control.
class BarCell : public QObject {
public:
    BarCell(BoardTable* table, QWidget* control)
        : QObject(table), table_(table), control_(control) {}
    BoardTable* table() const { return table_; }
    QWidget* control() const { return control_; }
    // Null in the hidden button's cell.
    Bar* bar() const;

private:
    BoardTable* table_;
    QWidget* control_;
};

// The accessible faces of the table and of a bar's cell, for the board's factory.
QAccessibleInterface* tableAccessible(BoardTable* table);
QAccessibleInterface* barCellAccessible(BarCell* cell);

} // namespace quorrel::ui
