/*
 * Replaces a digit-row press that types some other character with a press of the digit itself, so
 * the menu sees one event and not both.
 */
#include "DigitRowMenu.h"

#include "DigitKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace quorrel::ui {

namespace {
class DigitRowFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int digit = digitOf(*key);
        // A press whose text already is its digit passes through. The one sent below is such a
        // press, so it comes back through this filter without looping.
        if (digit < 0 || key->text() == QString::number(digit)) return false;
        // The same press as the digit itself, which the menu matches to its entries.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier,
                        key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(),
                        QString::number(digit), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &typed);
        return true;
    }
};
} // namespace

void chooseByDigitRow(QMenu* menu) {
    // The menu, as parent, deletes the filter.
    menu->installEventFilter(new DigitRowFilter(menu));
}

} // namespace quorrel::ui
