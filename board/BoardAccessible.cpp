#include "BoardAccessible.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "BoardAccessibleNews.h"
#include "CursorMark.h"
#include "FrmDomMain.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace quorrel::ui {

namespace {
// The cell a bar stands in; its one child is the bar.
class BarCell : public QObject {
public:
    BarCell(BoardTable* table, Bar* bar) : QObject(table), table_(table), bar_(bar) {}
    BoardTable* table() const { return table_; }
    Bar* bar() const { return bar_; }

private:
    BoardTable* table_;
    Bar* bar_;
};
} // namespace

BoardTable::BoardTable(FrmDomMain& board) : QObject(board.client), board_(board) {
    setObjectName("board");
}

void BoardTable::readInOrder() {
    const ModQuorrel& m = board_.game();
    for (QObject* cell : cells_)
        delete cell;
    cells_.clear();
    children_.clear();
    children_.reserve(std::size_t(m.NumCells() + m.NumVBars() + m.NumHBars()));
    const auto addBar = [this](Bar* bar) {
        cells_.push_back(new BarCell(this, bar));
        children_.push_back(cells_.back());
    };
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

QObject* BoardTable::cellOf(const QWidget* bar) const {
    for (QObject* cell : cells_)
        if (static_cast<BarCell*>(cell)->bar() == bar) return cell;
    return nullptr;
}

void BoardTable::squareVisited(Int row, Int col) {
    lastRow_ = row;
    lastCol_ = col;
}

// A bar between square a and square a + 1 of its axis leads on to the one not visited
// last; a border bar has only one.
namespace {
Int onwards(Int a, Int last, Int count) {
    const Int next = last == a + 1 ? a : Int(a + 1);
    return std::clamp<Int>(next, 1, count);
}
Int alongside(Int a, Int last, Int count) {
    return last == a || last == a + 1 ? last : std::clamp<Int>(a, 1, count);
}
} // namespace

Int BoardTable::barRow(BarRef bar) const {
    const ModQuorrel& m = board_.game();
    if (bar.family == Family::Vertical) return m.VBarRow(bar.index);
    return onwards(m.HBarRow(bar.index), lastRow_, m.NumRows);
}

Int BoardTable::barCol(BarRef bar) const {
    const ModQuorrel& m = board_.game();
    if (bar.family == Family::Vertical) return alongside(m.VBarCol(bar.index), lastCol_, m.NumCols);
    return m.HBarCol(bar.index);
}

namespace {
FrmDomMain* boardOf(const QWidget* control) {
    return dynamic_cast<FrmDomMain*>(control->window());
}

QAccessibleInterface* tableOf(const QWidget* control) {
    FrmDomMain* board = boardOf(control);
    return board ? QAccessible::queryAccessibleInterface(board->accessibleTable()) : nullptr;
}

// The board's controls sit in the table (squares and bars) or in the client area (the
// pile); the one under the keyboard cursor has the focus.
class BoardControlAccessible : public QAccessibleWidget {
public:
    BoardControlAccessible(QWidget* w, QAccessible::Role role, bool underCursor = true)
        : QAccessibleWidget(w, role), underCursor_(underCursor) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        if (underCursor_) {
            const FrmDomMain* board = boardOf(widget());
            s.focused = board && board->cursorTarget() == widget();
        } else {
            // Focused while it has the keyboard and the cursor does not show.
            const FrmDomMain* board = boardOf(widget());
            s.focused = widget()->hasFocus() && board && !board->cursorTarget();
        }
        return s;
    }

private:
    bool underCursor_;
};

class InTableAccessible : public BoardControlAccessible {
public:
    using BoardControlAccessible::BoardControlAccessible;
    QAccessibleInterface* parent() const override {
        QAccessibleInterface* table = tableOf(widget());
        return table ? table : QAccessibleWidget::parent();
    }
};

class SquareAccessible : public InTableAccessible, public QAccessibleTableCellInterface {
public:
    explicit SquareAccessible(Square* square)
        : InTableAccessible(square, QAccessible::Cell), square_(square) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return InTableAccessible::interface_cast(t);
    }

    // Rows and columns count from 0 here, as the table's do.
    int rowIndex() const override { return game().CellRow(square_->index()) - 1; }
    int columnIndex() const override { return game().CellCol(square_->index()) - 1; }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QAccessibleInterface* table() const override { return tableOf(widget()); }

private:
    // A square only ever stands on a board.
    const ModQuorrel& game() const { return boardOf(square_)->game(); }
    Square* square_;
};

// A press from a screen reader sends the control the same mouse events a click does, so
// a disabled control ignores it just the same.
void click(QWidget* w, Qt::MouseButton button) {
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// QAccessibleWidget is an action interface already; this gives it the one press.
template <class Base> class PressedLike : public Base {
public:
    PressedLike(QWidget* w, QAccessible::Role role, Qt::MouseButton button)
        : Base(w, role), button_(button) {}

    QStringList actionNames() const override {
        return this->widget()->isEnabled() && this->widget()->isVisible()
                   ? QStringList{QAccessibleActionInterface::pressAction()}
                   : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction() && this->widget()->isEnabled() &&
            this->widget()->isVisible())
            click(this->widget(), button_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Qt::MouseButton button_;
};

class BarAccessible : public PressedLike<BoardControlAccessible> {
public:
    explicit BarAccessible(QWidget* bar) : PressedLike(bar, QAccessible::Button, Qt::LeftButton) {}
    QAccessibleInterface* parent() const override {
        const FrmDomMain* board = boardOf(widget());
        QObject* cell =
            board ? static_cast<BoardTable*>(board->accessibleTable())->cellOf(widget()) : nullptr;
        return cell ? QAccessible::queryAccessibleInterface(cell) : QAccessibleWidget::parent();
    }
};

// A bar's cell: no name or state of its own, only its place and the bar.
class BarCellAccessible : public QAccessibleObject, public QAccessibleTableCellInterface {
public:
    explicit BarCellAccessible(BarCell* cell) : QAccessibleObject(cell), cell_(cell) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleObject::interface_cast(t);
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override {
        const Bar* bar = cell_->bar();
        return {bar->mapToGlobal(QPoint(0, 0)), bar->size()};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(cell_->table());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(cell_->bar()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == cell_->bar() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return rect().contains(x, y) ? child(0) : nullptr;
    }

    int rowIndex() const override { return cell_->table()->barRow(ref()) - 1; }
    int columnIndex() const override { return cell_->table()->barCol(ref()) - 1; }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    BarRef ref() const { return {cell_->bar()->family(), cell_->bar()->index()}; }
    BarCell* cell_;
};

// A press on a pile domino rings its numbers, as a right click does.
class PileAccessible : public PressedLike<BoardControlAccessible> {
public:
    explicit PileAccessible(QWidget* label)
        : PressedLike(label, QAccessible::StaticText, Qt::RightButton) {}
    QString text(QAccessible::Text t) const override {
        // The caption is the name already; the label's own text is not read twice.
        if (t == QAccessible::Value) return {};
        return PressedLike::text(t);
    }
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
        const ModQuorrel& m = game();
        QWidget* client = table_->board().client;
        const QRect first = table_->board().bar({Family::Horizontal, 0})->geometry();
        const QRect last =
            table_->board().bar({Family::Horizontal, Int(m.NumHBars() - 1)})->geometry();
        const QRect area = first.united(last);
        return {client->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(table_->board().client);
    }
    int childCount() const override { return int(table_->children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& children = table_->children();
        if (index < 0 || std::size_t(index) >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& children = table_->children();
        const auto found = std::find(children.begin(), children.end(), child->object());
        return found == children.end() ? -1 : int(found - children.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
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
        const ModQuorrel& m = game();
        const Int r = Int(std::clamp(row, 0, m.NumRows - 1) + 1);
        const Int c = Int(std::clamp(column, 0, m.NumCols - 1) + 1);
        return QAccessible::queryAccessibleInterface(table_->board().square(m.CellIndex(r, c)));
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("AccessibleNames", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("AccessibleNames", "row %1").arg(row + 1);
    }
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
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const ModQuorrel& game() const { return table_->board().game(); }
    BoardTable* table_;
};

// The board's client area: the table in place of its squares and bars, then the pile and
// the buttons, and the news of the last move; the cursor's mark and the unused first pile
// label are not there.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(QWidget* client, FrmDomMain& board)
        : QAccessibleWidget(client, QAccessible::Client), board_(board) {}

    int childCount() const override { return int(listed().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> all = listed();
        if (index < 0 || index >= all.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(all[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(listed().indexOf(child->object()));
    }

private:
    QList<QObject*> listed() const {
        QList<QObject*> all{board_.accessibleTable()};
        for (QObject* o : widget()->children()) {
            if (dynamic_cast<BoardNews*>(o)) {
                all.push_back(o);
                continue;
            }
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || dynamic_cast<Square*>(w) || dynamic_cast<Bar*>(w) ||
                dynamic_cast<CursorMark*>(w))
                continue;
            if (auto* label = dynamic_cast<PileLabel*>(w); label && label->domino() == 0) continue;
            all.push_back(w);
        }
        return all;
    }
    FrmDomMain& board_;
};

// Square, Bar and the cursor's mark have no meta-object of their own, so Qt asks about them
// as "QWidget"; a pile label as "QLabel", the table and the news as "QObject".
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* square = dynamic_cast<Square*>(object)) return new SquareAccessible(square);
        if (auto* bar = dynamic_cast<Bar*>(object)) return new BarAccessible(bar);
        auto* w = static_cast<QWidget*>(object);
        if (auto* board = dynamic_cast<FrmDomMain*>(w->parentWidget()); board && board->client == w)
            return new ClientAccessible(w, *board);
        return nullptr;
    }
    if (className == QLatin1String("QPushButton")) {
        // The hidden button only holds the focus while the board is played: a reader hears
        // the game and how to start, not a button that does nothing.
        auto* w = static_cast<QWidget*>(object);
        if (w->objectName() == QLatin1String("CmdHidden") && dynamic_cast<FrmDomMain*>(w->window()))
            return new BoardControlAccessible(w, QAccessible::Client, false);
        return nullptr;
    }
    if (className == QLatin1String("QLabel")) {
        if (auto* label = dynamic_cast<PileLabel*>(object)) return new PileAccessible(label);
        return nullptr;
    }
    if (className == QLatin1String("QObject")) {
        if (auto* table = dynamic_cast<BoardTable*>(object)) return new TableAccessible(table);
        if (auto* news = dynamic_cast<BoardNews*>(object)) return newsAccessible(news);
        if (auto* cell = dynamic_cast<BarCell*>(object)) return new BarCellAccessible(cell);
    }
    return nullptr;
}
} // namespace

void installBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}

} // namespace quorrel::ui
