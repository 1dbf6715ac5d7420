#include "FocusReturn.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace quorrel::ui {

namespace {
class FocusReturn : public QObject {
public:
    explicit FocusReturn(QObject* application) : QObject(application) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { focusMoved(now); });
        qApp->installEventFilter(this);
        // One look for the last window closed: a player who closes windows faster than
        // that has the keyboard anyway, and no look is left waiting for each.
        constexpr int LookAfterMs = 300;
        lookAgain_.setSingleShot(true);
        lookAgain_.setInterval(LookAfterMs);
        connect(&lookAgain_, &QTimer::timeout, this, &FocusReturn::lookAgain);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);
    void giveBack(QWidget* window);
    void closed(QWidget* window);
    void lookAgain();

    // By top-level window: the control that last had the keyboard there, other than the
    // menu bar.
    QHash<QWidget*, QPointer<QWidget>> places_;
    // The window the last dialog closed stood over, looked at again a moment later.
    QPointer<QWidget> opener_;
    QTimer lookAgain_;
};

bool inMenu(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || w->window()->windowType() == Qt::Popup;
}

void FocusReturn::focusMoved(QWidget* now) {
    if (!now) return;
    QWidget* window = now->window();
    if (!inMenu(now)) {
        if (!places_.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { places_.remove(window); });
        places_[window] = now;
        return;
    }
    // The menu bar with the keyboard and no entry lit: it navigates no more.
    auto* bar = qobject_cast<QMenuBar*>(now);
    if (bar && !bar->activeAction())
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(window)] {
                if (window) giveBack(window);
            },
            Qt::QueuedConnection);
}

void FocusReturn::giveBack(QWidget* window) {
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!bar || bar->window() != window || bar->activeAction()) return;
    const QPointer<QWidget> place = places_.value(window);
    if (place && place->isVisible() && place->isEnabled() && place->window() == window)
        place->setFocus(Qt::OtherFocusReason);
}

// A window that closes was the one with the keyboard, closed by the player's key or click,
// and the window manager gives the keyboard to the window it stood over. Under fluxbox no
// window of the game hears of the keyboard coming back, and KWin under load sometimes
// gives it to none; then no key reaches the game until a click. Where no
// window has it a moment later, the window it stood over asks for it.
void FocusReturn::closed(QWidget* window) {
    QWidget* opener = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!opener) return;
    opener_ = opener;
    lookAgain_.start();
}

void FocusReturn::lookAgain() {
    QWidget* opener = opener_;
    if (opener && opener->isVisible() && !QApplication::activeWindow() &&
        !QApplication::activePopupWidget() &&
        (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == opener))
        opener->activateWindow();
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // A dialog the player had the keyboard in, not a tool tip or a menu that goes. Qt
        // has taken the activation from it by now: no window of the game is active.
        if (window->windowType() == Qt::Dialog && !QApplication::activeWindow() &&
            !event->spontaneous())
            closed(window);
        return false;
    }
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    // A drop-down menu of the menu bar: the menu closes as usual and lights its title on the
    // bar; the bar is then told Esc as well, which ends its navigation and gives the
    // keyboard back where it was. (A submenu's Esc goes back to its menu, as usual.)
    auto* menu = qobject_cast<QMenu*>(watched);
    auto* bar = menu ? qobject_cast<QMenuBar*>(menu->parentWidget()) : nullptr;
    if (!bar) return false;
    QMetaObject::invokeMethod(
        this,
        [bar = QPointer<QMenuBar>(bar)] {
            if (!bar || QApplication::focusWidget() != bar || !bar->activeAction() ||
                QApplication::activePopupWidget())
                return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(bar, &escape);
        },
        Qt::QueuedConnection);
    return false;
}
} // namespace

void installFocusReturn() {
    static const bool installed = [] {
        new FocusReturn(qApp);
        return true;
    }();
    (void)installed;
}

} // namespace quorrel::ui
