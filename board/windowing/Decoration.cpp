#include "Decoration.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace quorrel::ui {

namespace {
constexpr const char* DecorationProperty = "quorrelDecoration";

class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* w) : QAccessibleWidget(w) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

// Asked first for every class a decoration's class derives from, before Qt's own.
QAccessibleInterface* decorationFactory(const QString&, QObject* object) {
    // Null leaves an untagged object to the other factories.
    if (!object->isWidgetType() || !object->property(DecorationProperty).toBool()) return nullptr;
    return new DecorationAccessible(static_cast<QWidget*>(object));
}
} // namespace

void hideFromScreenReaders(QWidget* decoration) {
    static const bool installed = [] {
        QAccessible::installFactory(decorationFactory);
        return true;
    }();
    (void)installed;
    decoration->setProperty(DecorationProperty, true);
    // An interface asked for before (a label's text set while a reader listens) would be
    // kept; the next one asked for is the decoration's.
    if (QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(decoration);
        asked && !dynamic_cast<DecorationAccessible*>(asked))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(asked));
}

} // namespace quorrel::ui
