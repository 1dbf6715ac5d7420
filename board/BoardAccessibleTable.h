#pragma once

#include "BoardAccessible.h"

#include <QObject>

class QAccessibleInterface;

namespace quorrel::ui {

class Bar;

// The cell a bar stands in on the board's table (BoardAccessible.h); its one child is the
// bar.
class BarCell : public QObject {
public:
    BarCell(BoardTable* table, Bar* bar) : QObject(table), table_(table), bar_(bar) {}
    BoardTable* table() const { return table_; }
    Bar* bar() const { return bar_; }

private:
    BoardTable* table_;
    Bar* bar_;
};

// The accessible faces of the table and of a bar's cell, for the board's factory.
QAccessibleInterface* tableAccessible(BoardTable* table);
QAccessibleInterface* barCellAccessible(BarCell* cell);

} // namespace quorrel::ui
