#include "BoardAccessible.h"

#include "Bar.h"
#include "CursorMark.h"
#include "FrmDomMain.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

namespace quorrel::ui {

BoardTable::BoardTable(FrmDomMain& board) : QObject(board.client), board_(board) {
    setObjectName("board");
}

void BoardTable::readInOrder() {
    const ModQuorrel& m = board_.game();
    children_.clear();
    children_.reserve(std::size_t(m.NumCells() + m.NumVBars() + m.NumHBars()));
    for (Int row = 0; row <= m.NumRows; ++row) {
        if (row > 0) {
            children_.push_back(board_.bar({Family::Vertical, m.VBarIndex(row, 0)}));
            for (Int col = 1; col <= m.NumCols; ++col) {
                children_.push_back(board_.square(m.CellIndex(row, col)));
                children_.push_back(board_.bar({Family::Vertical, m.VBarIndex(row, col)}));
            }
        }
        for (Int col = 1; col <= m.NumCols; ++col)
            children_.push_back(board_.bar({Family::Horizontal, m.HBarIndex(row, col)}));
    }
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
    BoardControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        const FrmDomMain* board = boardOf(widget());
        s.focused = board && board->cursorTarget() == widget();
        return s;
    }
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

class BarAccessible : public PressedLike<InTableAccessible> {
public:
    explicit BarAccessible(QWidget* bar)
        : PressedLike(bar, QAccessible::Button, Qt::LeftButton) {}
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
        if (t != QAccessible::Name) return {};
        const ModQuorrel& m = game();
        return QString("board, %1 rows, %2 columns").arg(m.NumRows).arg(m.NumCols);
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
        for (QWidget* w : table_->children())
            if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(w);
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
        return QString("column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QString("row %1").arg(row + 1); }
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
// the buttons; the cursor's mark and the unused first pile label are not there.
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
// as "QWidget"; a pile label as "QLabel", the table as "QObject".
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* square = dynamic_cast<Square*>(object)) return new SquareAccessible(square);
        if (auto* bar = dynamic_cast<Bar*>(object)) return new BarAccessible(bar);
        auto* w = static_cast<QWidget*>(object);
        if (auto* board = dynamic_cast<FrmDomMain*>(w->parentWidget());
            board && board->client == w)
            return new ClientAccessible(w, *board);
        return nullptr;
    }
    if (className == QLatin1String("QLabel")) {
        if (auto* label = dynamic_cast<PileLabel*>(object)) return new PileAccessible(label);
        return nullptr;
    }
    if (className == QLatin1String("QObject")) {
        if (auto* table = dynamic_cast<BoardTable*>(object)) return new TableAccessible(table);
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
