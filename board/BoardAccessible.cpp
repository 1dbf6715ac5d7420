#include "BoardAccessible.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "BoardAccessibleTable.h"
#include "BoardNews.h"
#include "BoardWindow.h"
#include "CursorMark.h"
#include "PileLabel.h"
#include "Square.h"

#include "Game.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace quorrel::ui {

namespace {
BoardWindow* boardOf(const QWidget* control) {
    return dynamic_cast<BoardWindow*>(control->window());
}

QAccessibleInterface* tableOf(const QWidget* control) {
    BoardWindow* board = boardOf(control);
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
            const BoardWindow* board = boardOf(widget());
            s.focused = board && board->cursorTarget() == widget();
        } else {
            // Focused while it has the keyboard and the cursor does not show.
            const BoardWindow* board = boardOf(widget());
            s.focused = widget()->hasFocus() && board && !board->cursorTarget();
        }
        return s;
    }

    // A bar and the hidden button stand in cells of the board's table.
    QAccessibleInterface* parent() const override {
        const BoardWindow* board = boardOf(widget());
        QObject* cell = board ? board->accessibleTable()->cellOf(widget()) : nullptr;
        return cell ? QAccessible::queryAccessibleInterface(cell) : QAccessibleWidget::parent();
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
    const BoardState& game() const { return boardOf(square_)->game().state(); }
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

// A bar's name is short (AccessibleNames::bar). Its place is not its description: Orca
// speaks a description on every focus, which would make each bar a dozen words again; the
// place is said where a reader needs it, after a jump and after R and C.
class BarAccessible : public PressedLike<BoardControlAccessible> {
public:
    explicit BarAccessible(QWidget* bar) : PressedLike(bar, QAccessible::Button, Qt::LeftButton) {}
};

// A press on a pile domino rings its numbers, as a right click does.
class PileAccessible : public PressedLike<BoardControlAccessible> {
public:
    explicit PileAccessible(QWidget* label)
        : PressedLike(label, QAccessible::StaticText, Qt::RightButton) {}
    QString text(QAccessible::Text t) const override {
        // The caption is the name already; the label's own text is not read twice.
        if (t == QAccessible::Value) return {};
        // Its place in the pile and the pile's count change with every move elsewhere, so
        // the name is read afresh rather than kept.
        const auto* label = static_cast<PileLabel*>(widget());
        const BoardWindow* board = boardOf(label);
        if (t == QAccessible::Name && board && label->domino() > 0)
            return AccessibleNames::pileDomino(board->game().state(), label->domino());
        return PressedLike::text(t);
    }
};

// The board's client area: the table in place of its squares, bars and hidden button, then
// the pile, the buttons and the news of the last move; the cursor's mark and the unused
// first pile label are not there.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(QWidget* client, BoardWindow& board)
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
            if (o == &board_.news()) {
                all.push_back(o);
                continue;
            }
            auto* w = qobject_cast<QWidget*>(o);
            // Squares, bars and the hidden button are in the table.
            if (!w || dynamic_cast<Square*>(w) || dynamic_cast<Bar*>(w) ||
                dynamic_cast<CursorMark*>(w) || w == board_.hiddenButton())
                continue;
            if (auto* label = dynamic_cast<PileLabel*>(w); label && label->domino() == 0) continue;
            all.push_back(w);
        }
        return all;
    }
    BoardWindow& board_;
};

// Square, Bar and the cursor's mark have no meta-object of their own, so Qt asks about them
// as "QWidget"; a pile label as "QLabel", the table and the news as "QObject".
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* square = dynamic_cast<Square*>(object)) return new SquareAccessible(square);
        if (auto* bar = dynamic_cast<Bar*>(object)) return new BarAccessible(bar);
        auto* w = static_cast<QWidget*>(object);
        if (auto* board = dynamic_cast<BoardWindow*>(w->parentWidget());
            board && board->client() == w)
            return new ClientAccessible(w, *board);
        return nullptr;
    }
    if (className == QLatin1String("QPushButton")) {
        // The hidden button only holds the focus while the board is played: a reader hears
        // the game and how to start, not a button that does nothing.
        auto* w = static_cast<QWidget*>(object);
        if (w->objectName() == QLatin1String("hiddenButton") &&
            dynamic_cast<BoardWindow*>(w->window()))
            return new BoardControlAccessible(w, QAccessible::Client, false);
        return nullptr;
    }
    if (className == QLatin1String("QLabel")) {
        if (auto* label = dynamic_cast<PileLabel*>(object)) return new PileAccessible(label);
        return nullptr;
    }
    if (className == QLatin1String("QObject")) {
        if (auto* table = dynamic_cast<BoardTable*>(object)) return tableAccessible(table);
        if (auto* news = dynamic_cast<BoardNews*>(object)) return newsAccessible(news);
        if (auto* cell = dynamic_cast<BarCell*>(object)) return barCellAccessible(cell);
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
