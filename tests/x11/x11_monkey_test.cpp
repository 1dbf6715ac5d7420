// The monkey on the real X11 platform, under a window manager: its pointer is the X
// server's, moved and pressed through XTest, so drags are real drags with the toolkit's
// own drag loop, the win dialog opening from inside it, and clicks reach whatever is on
// top on the screen; its undo and redo are typed on the server's keyboard, and come to the
// board's shortcuts as a player's keys do. The test starts its own Xvfb and openbox;
// without them it is skipped, or fails where QUORREL_X11_REQUIRED is set, as in CI.
//
// QUORREL_MONKEY_SEED and QUORREL_MONKEY_ACTIONS as for the offscreen monkey (300 here).
#include "BoardKit.h"
#include "MonkeyKit.h"
#include "X11Kit.h"
#include "XTestDisplay.h"
#include "XTestHands.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "TestKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QtTest>

#include <chrono>
#include <cstdio>

using namespace quorrel;

namespace {
// Taps `key` with Ctrl, and Shift where `shift`, on the server's keyboard; false for a
// key it has no keysym for. Below, with Xlib's macros.
bool typeOnServer(_XDisplay* display, Qt::Key key, bool shift);
void closeServer(_XDisplay* display);

// Counts the key releases that reach the application's windows, so that a key can wait
// until the application has had it.
class ReleaseCounter : public QObject {
public:
    int releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && watched->isWindowType() &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++releases;
        return false;
    }
};

// The XTest pointer, and the server's keyboard for the keys that it knows.
class XTestHandsAndKeys : public monkeykit::Hands {
public:
    XTestHandsAndKeys(std::unique_ptr<monkeykit::Hands> pointer, _XDisplay* keyboard)
        : pointer_(std::move(pointer)), keyboard_(keyboard) {
        qApp->installEventFilter(&counter_);
    }
    ~XTestHandsAndKeys() override {
        qApp->removeEventFilter(&counter_);
        if (keyboard_) closeServer(keyboard_);
    }
    bool ready() const { return pointer_ && keyboard_; }

    void click(QWidget* target, Qt::MouseButton button, QPoint at) override {
        pointer_->click(target, button, at);
    }
    void dragPile(ui::PileLabel* label, QWidget* target, QPoint at) override {
        pointer_->dragPile(label, target, at);
    }
    bool dropsForeignData() const override { return pointer_->dropsForeignData(); }
    std::pair<QWidget*, QPoint> reach(QWidget* target, QPoint at) override {
        return pointer_->reach(target, at);
    }

    void key(QWidget* window, QKeyCombination key) override {
        const Qt::KeyboardModifiers mods = key.keyboardModifiers();
        const int before = counter_.releases;
        if (!(mods & Qt::ControlModifier) || (mods & ~(Qt::ControlModifier | Qt::ShiftModifier)) ||
            !typeOnServer(keyboard_, key.key(), mods & Qt::ShiftModifier))
            return Hands::key(window, key);
        // Ctrl and Shift are let go of last; their releases come after the key's.
        const int releases = mods & Qt::ShiftModifier ? 3 : 2;
        QElapsedTimer clock;
        clock.start();
        while (counter_.releases < before + releases) {
            if (clock.elapsed() > 5000) {
                QTest::qFail("a key never reached the application", __FILE__, __LINE__);
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

private:
    std::unique_ptr<monkeykit::Hands> pointer_;
    _XDisplay* keyboard_;
    ReleaseCounter counter_;
};
} // namespace

class X11MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void cleanup() { boardkit::reset(); }

    void realPointerPlay() {
        bool ok = false;
        const int wanted = qEnvironmentVariableIntValue("QUORREL_MONKEY_ACTIONS", &ok);
        const int actions = ok && wanted > 0 ? wanted : 300;
        const QByteArray seedText = qgetenv("QUORREL_MONKEY_SEED");
        const std::uint64_t seed =
            seedText == "random"
                ? std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count())
            : seedText.isEmpty() ? 20261224
                                 : seedText.toULongLong();
        qInfo("X11 monkey seed %llu, %d actions", qulonglong(seed), actions);
        const auto hands =
            std::make_unique<XTestHandsAndKeys>(x11::xtestHands(), x11::openXTestDisplay());
        QVERIFY2(hands->ready(), "the X server has no XTest extension");
        testkit::flow().setRandomSource(boardkit::seededRandom(unsigned(seed ^ (seed >> 32))));
        QElapsedTimer clock;
        clock.start();
        monkeykit::Monkey monkey(seed, *hands);
        const QString fault = monkey.run(actions);
        qInfo("%s in %.1f s", qPrintable(monkey.summary()), double(clock.elapsed()) / 1000);
        if (!fault.isEmpty())
            QFAIL(qPrintable(QString("%1\nlast actions:\n  %2\nrerun with QUORREL_MONKEY_SEED=%3")
                                 .arg(fault, monkey.recentActions())
                                 .arg(qulonglong(seed))));
        QVERIFY2(monkey.wins() > 0, "no game was won");
    }
};

int main(int argc, char** argv) {
    return x11kit::runOnX11({1280, 1024}, argc, argv, [&] {
        X11MonkeyTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "x11_monkey_test.moc"

// Last, since Xlib's macros (None, KeyRelease, Bool, ...) would break Qt's headers and
// the game's.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
bool typeOnServer(_XDisplay* display, Qt::Key key, bool shift) {
    const KeySym sym = key == Qt::Key_Z ? XK_z : key == Qt::Key_Y ? XK_y : NoSymbol;
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
    if (!code || !control || !shiftKey) return false;
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    if (shift) XTestFakeKeyEvent(display, shiftKey, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(display, shiftKey, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
    return true;
}

void closeServer(_XDisplay* display) {
    XCloseDisplay(display);
}
} // namespace
