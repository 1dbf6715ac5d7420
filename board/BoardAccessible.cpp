#include "BoardAccessible.h"

#include "Bar.h"
#include "Square.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

namespace quorrel::ui {

namespace {
class SquareAccessible : public QAccessibleWidget {
public:
    explicit SquareAccessible(QWidget* square) : QAccessibleWidget(square, QAccessible::Cell) {}
};

// Pressing a bar from a screen reader does what a left click does, through the same
// events, so a locked bar ignores it just the same.
class BarAccessible : public QAccessibleWidget {
public:
    explicit BarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::Button) {}

    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) return;
        QWidget* bar = widget();
        const QPointF at = QRectF(bar->rect()).center();
        const QPointF global = bar->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Square and Bar have no meta-object of their own, so Qt asks about them as "QWidget".
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget")) return nullptr;
    if (auto* square = dynamic_cast<Square*>(object)) return new SquareAccessible(square);
    if (auto* bar = dynamic_cast<Bar*>(object)) return new BarAccessible(bar);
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
