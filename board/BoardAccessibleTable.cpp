// The board's table for a screen reader: its squares and the cells its bars stand in.
#include "BoardAccessibleTable.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "BoardAccessible.h"
#include "BoardWindow.h"
#include "Square.h"

#include "Game.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

namespace quorrel::ui {

// Holds the board's squares and bars as one flat list in reading order and answers accessibility
// queries about it. BoardTable builds the list in readInOrder and creates a BarCell around each
// bar and the hidden button, while squares go in directly. TableAccessible and BarCellAccessible
// keep no data of their own beyond a pointer: each query goes back to the table, the widgets or
// the game state. The last visited square is shared state that shifts the row or column a bar's
// cell reports. Until readInOrder has run, the list is empty.
BoardTable::BoardTable(BoardWindow& board) : QObject(board.client()), board_(board) {
    setObjectName("board");
}

void BoardTable::readInOrder() {
    const BoardState& m = board_.game().state();
    // The cells are made here, so a reload must delete them; the squares in children_ belong to
    // the board and are only dropped from the list. children_ points to the same cells, so both
    // lists are cleared before anything reads them again.
    for (BarCell* cell : cells_)
        delete cell;
    cells_.clear();
    children_.clear();
    children_.reserve(std::size_t(m.NumCells() + m.NumVBars() + m.NumHBars()));
    const auto addBar = [this](QWidget* control) {
        cells_.push_back(new BarCell(this, control));
        children_.push_back(cells_.back());
    };
    // The button that holds the keyboard while the board is played stands for the board
    // until the cursor shows, so it comes first, in the cursor's row.
    addBar(board_.hiddenButton());
    // Row 0 has no squares and contributes only the bars along the top border. A 2 by 2 board
    // gives the hidden button, 2 top bars, then twice 5 entries (bar, square, bar, square, bar)
    // and 2 bars below: 17 children.
    for (Int row = 0; row <= m.NumRows; ++row) {
        if (row > 0) {
            addBar(board_.bar({Family::Vertical, m.VBarIndex(row, 0)}));
            for (Int col = 1; col <= m.NumCols; ++col) {
                children_.push_back(board_.square(m.CellIndex(row, col)));
                addBar(board_.bar({Family::Vertical, m.VBarIndex(row, col)}));
            }
        }
        for (Int col = 1; col <= m.NumCols; ++col)
            addBar(board_.bar({Family::Horizontal, m.HBarIndex(row, col)}));
    }
}

QObject* BoardTable::cellOf(const QWidget* control) const {
    // Squares have no cell, so asking for one ends in null, as does asking before readInOrder.
    for (BarCell* cell : cells_)
        if (cell->control() == control) return cell;
    return nullptr;
}

Bar* BarCell::bar() const {
    // The hidden button is no Bar, so the cast gives null, which rowIndex and columnIndex use to
    // tell the two kinds of cell apart.
    return dynamic_cast<Bar*>(control_);
}

void BoardTable::squareVisited(Int row, Int col) {
    lastRow_ = row;
    lastCol_ = col;
}

// A bar between square a and square a + 1 of its axis leads on to the one not visited
// last; a border bar has only one.
namespace {
// With 4 rows and a bar between 2 and 3 (a = 2), coming from 3 gives 2, and coming from anywhere
// else gives 3. The clamp handles the borders: a = 0 coming from 1 gives 0, raised to 1; a = 4
// gives 5, lowered to 4.
Int onwards(Int a, Int last, Int count) {
    const Int next = last == a + 1 ? a : Int(a + 1);
    return std::clamp<Int>(next, 1, count);
}
// Keeps the visited column while the bar touches it, otherwise takes the square before the bar.
// For a = 2, last = 3 stays 3, but last = 5 gives 2; a = 0 with last = 4 gives 1.
Int alongside(Int a, Int last, Int count) {
    return last == a || last == a + 1 ? last : std::clamp<Int>(a, 1, count);
}
} // namespace

Int BoardTable::barRow(BarRef bar) const {
    const BoardState& m = board_.game().state();
    // A vertical bar lies within a single row, so only a horizontal bar, which parts two rows,
    // depends on the square visited last.
    if (bar.family == Family::Vertical) return m.VBarRow(bar.index);
    return onwards(m.HBarRow(bar.index), lastRow_, m.NumRows);
}

Int BoardTable::barCol(BarRef bar) const {
    const BoardState& m = board_.game().state();
    if (bar.family == Family::Vertical) return alongside(m.VBarCol(bar.index), lastCol_, m.NumCols);
    return m.HBarCol(bar.index);
}

namespace {
// A bar's cell: no name or state of its own, only its place and the bar.
class BarCellAccessible : public QAccessibleObject, public QAccessibleTableCellInterface {
public:
    explicit BarCellAccessible(BarCell* cell) : QAccessibleObject(cell), cell_(cell) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cell interface is a second base class at its own address, so the pointer must be
        // converted to that base before it becomes a void pointer.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleObject::interface_cast(t);
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override {
        const QWidget* control = cell_->control();
        // Screen coordinates, which childAt relies on when it compares them with the point it is
        // given.
        return {control->mapToGlobal(QPoint(0, 0)), control->size()};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(cell_->table());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(cell_->control()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == cell_->control() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return rect().contains(x, y) ? child(0) : nullptr;
    }

    int rowIndex() const override {
        const BoardTable* table = cell_->table();
        // Worked out on every call, since the answer moves with the cursor while the cell's
        // position among the children stays put. The table counts from 1, this interface from 0.
        return (cell_->bar() ? table->barRow(ref()) : table->lastRow()) - 1;
    }
    int columnIndex() const override {
        const BoardTable* table = cell_->table();
        return (cell_->bar() ? table->barCol(ref()) : table->lastCol()) - 1;
    }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Only valid when the cell holds a bar; callers check bar() first.
    BarRef ref() const { return {cell_->bar()->family(), cell_->bar()->index()}; }
    BarCell* cell_;
};

class TableAccessible : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TableAccessible(BoardTable* table) : QAccessibleObject(table), table_(table) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleObject::interface_cast(t);
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override {
        // A reader adds the rows and columns itself.
        return t == QAccessible::Name ? AccessibleNames::table() : QString();
    }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override {
        const BoardState& m = game();
        QWidget* client = table_->board().client();
        // The first and last horizontal bars serve as opposite corners of the table. Their
        // geometry is relative to the client area, hence the mapping through it to screen
        // coordinates.
        const QRect first = table_->board().bar({Family::Horizontal, 0})->geometry();
        const QRect last =
            table_->board().bar({Family::Horizontal, Int(m.NumHBars() - 1)})->geometry();
        const QRect area = first.united(last);
        return {client->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(table_->board().client());
    }
    int childCount() const override { return int(table_->children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& children = table_->children();
        if (index < 0 || std::size_t(index) >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& children = table_->children();
        // Compares the underlying objects. A bar itself yields -1, because its cell is what the
        // list holds.
        const auto found = std::find(children.begin(), children.end(), child->object());
        return found == children.end() ? -1 : int(found - children.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Where rectangles overlap, the child earlier in reading order answers.
        for (QObject* o : table_->children()) {
            QAccessibleInterface* child = QAccessible::queryAccessibleInterface(o);
            if (child && child->rect().contains(x, y)) return child;
        }
        return nullptr;
    }

    int rowCount() const override { return game().NumRows; }
    int columnCount() const override { return game().NumCols; }
    // Some bridges ask for cells beyond the table and use the answer unchecked: they get
    // the nearest square instead of nothing.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const BoardState& m = game();
        // On a board of 8 rows, row 8 is clamped to 7 and becomes square row 8; row -1 becomes
        // square row 1. The clamp needs at least one row and one column.
        const Int r = Int(std::clamp(row, 0, m.NumRows - 1) + 1);
        const Int c = Int(std::clamp(column, 0, m.NumCols - 1) + 1);
        return QAccessible::queryAccessibleInterface(table_->board().square(m.CellIndex(r, c)));
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        // The context string is part of the translation lookup, so changing it loses the
        // translated text. Indexes come in from 0 and are spoken from 1.
        return QCoreApplication::translate("AccessibleNames", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("AccessibleNames", "row %1").arg(row + 1);
    }
    // Nothing on the board can be selected through this interface: the queries report an empty
    // selection and the requests return false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing is cached here, so a change of the table leaves nothing to refresh.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const BoardState& game() const { return table_->board().game().state(); }
    BoardTable* table_;
};
} // namespace

QAccessibleInterface* tableAccessible(BoardTable* table) {
    // Qt's accessibility cache takes ownership of the interface once the factory has returned it.
    return new TableAccessible(table);
}

QAccessibleInterface* barCellAccessible(BarCell* cell) {
    return new BarCellAccessible(cell);
}

} // namespace quorrel::ui
