#include "XTestHands.h"

#include "XTestDisplay.h"

#include "PileLabel.h"

#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorrel::x11 {

namespace {
// Counts the mouse button releases that reach the application's windows, so that a
// click can wait until the application has had it, and the drags that begin: a drag's
// loop takes the release for itself.
class InputCounter : public QObject {
public:
    int releases = 0;
    int drags = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) ++releases;
        if (event->type() == QEvent::ChildAdded &&
            qobject_cast<QDrag*>(static_cast<QChildEvent*>(event)->child()))
            ++drags;
        return false;
    }
};

unsigned buttonNumber(Qt::MouseButton button) {
    return button == Qt::RightButton ? 3 : button == Qt::MiddleButton ? 2 : 1;
}

class XTestHands : public monkeykit::Hands {
public:
    explicit XTestHands(Display* display) : display_(display) {
        qApp->installEventFilter(&counter_);
    }
    ~XTestHands() override {
        qApp->removeEventFilter(&counter_);
        XCloseDisplay(display_);
    }

    void click(QWidget* target, Qt::MouseButton button, QPoint at) override {
        settle(target->window());
        const QPoint global = target->mapToGlobal(at);
        notTwice(global);
        const int before = counter_.releases;
        XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(display_, buttonNumber(button), True, CurrentTime);
        XTestFakeButtonEvent(display_, buttonNumber(button), False, CurrentTime);
        XSync(display_, False);
        // The click may open a modal window, whose loop runs from inside this wait.
        QElapsedTimer clock;
        clock.start();
        while (counter_.releases == before) {
            if (clock.elapsed() > 5000) {
                QTest::qFail("a click never reached the application", __FILE__, __LINE__);
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // Press on the label, a few moves on the way, the release over the target. The
    // server plays the moves at their pace while the application runs its drag loop,
    // and the drop, with the win dialog it may open, happens inside that loop.
    void dragPile(ui::PileLabel* label, QWidget* target, QPoint at) override {
        settle(label->window());
        const QPoint from = label->mapToGlobal(label->rect().center());
        const QPoint to = target->mapToGlobal(at);
        constexpr int Steps = 6;
        constexpr unsigned long StepMs = 8;
        notTwice(from);
        XTestFakeMotionEvent(display_, -1, from.x(), from.y(), CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        for (int i = 1; i <= Steps; ++i) {
            const QPoint p = from + (to - from) * i / Steps;
            XTestFakeMotionEvent(display_, -1, p.x(), p.y(), StepMs);
        }
        XTestFakeButtonEvent(display_, 1, False, 2 * StepMs);
        XSync(display_, False);
        // Until the moves have played and the release has been handled: a drag that began
        // ran its loop inside this wait and is over once the wait goes on; without a drag
        // the release comes as a plain one.
        const int releases = counter_.releases;
        const int drags = counter_.drags;
        QElapsedTimer clock;
        clock.start();
        const qint64 played = qint64(Steps + 2) * StepMs;
        while (clock.elapsed() < played ||
               (counter_.releases == releases && counter_.drags == drags)) {
            if (clock.elapsed() > 5000) {
                QTest::qFail("a drag never reached the application", __FILE__, __LINE__);
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    bool dropsForeignData() const override { return false; }

    std::pair<QWidget*, QPoint> reach(QWidget* target, QPoint at) override {
        settle(target->window());
        const QPoint global = target->mapToGlobal(at);
        // Qt asks the X server which window is there. Just after a window on top closed, its
        // frame can stand there for a moment longer, a window manager's and not ours, and
        // the answer is none: the question is asked again until one of ours answers, as the
        // pointer would find it a moment later.
        QWidget* w = QApplication::widgetAt(global);
        QElapsedTimer clock;
        clock.start();
        while (!w && clock.elapsed() < 2000) {
            XSync(display_, False);
            QTest::qWait(10);
            w = QApplication::widgetAt(global);
        }
        return {w, w ? w->mapFromGlobal(global) : QPoint()};
    }

private:
    // A press soon after another one close by is a double-click, which acts as one click;
    // the monkey means two, so it lets the double-click time go by.
    void notTwice(QPoint at) {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        if (lastPress_.isValid() && (at - lastAt_).manhattanLength() <= 2 * distance + 2 &&
            lastPress_.elapsed() <= interval)
            QTest::qWait(int(interval - lastPress_.elapsed()) + 20);
        lastAt_ = at;
        lastPress_.start();
    }

    QElapsedTimer lastPress_;
    QPoint lastAt_;

    // A window that has just come is framed and placed by the window manager, and placed
    // once more by the game when its frame turns up; input waits until it stands still.
    void settle(QWidget* window) {
        if (window == settled_) return;
        if (!QTest::qWaitForWindowExposed(window, 5000)) {
            QTest::qFail(qPrintable(window->objectName() + " never came on the screen"), __FILE__,
                         __LINE__);
            return;
        }
        QRect seen = window->frameGeometry();
        for (int still = 0, i = 0; still < 3 && i < 100; ++i) {
            QTest::qWait(20);
            still = window->frameGeometry() == seen ? still + 1 : 0;
            seen = window->frameGeometry();
        }
        settled_ = window;
    }

    Display* display_;
    QPointer<QWidget> settled_;
    InputCounter counter_;
};
} // namespace

std::unique_ptr<monkeykit::Hands> xtestHands() {
    Display* display = openXTestDisplay();
    if (!display) return nullptr;
    return std::make_unique<XTestHands>(display);
}

} // namespace quorrel::x11
