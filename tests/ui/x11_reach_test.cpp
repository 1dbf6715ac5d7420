// Every window on a small screen, scaled up, under a real window manager
// (QUORREL_WINDOW_MANAGER) with a panel along the top: each lies wholly in the area the
// panel leaves, and every control on it can be reached, by the mouse where it shows and by
// the keys that walk its controls. Then the screen or its panel changes under each open
// window, as a dock growing and xrandr do it: the window moves and fits what is left, and
// is drawn at its size again once there is room. The screen, the panel and the scale come
// from QUORREL_REACH_SCREEN ("1366x768,36": pixels, and the panel's height in pixels) and
// QT_SCALE_FACTOR (tests/ui/CMakeLists.txt).
#include "TestKit.h"
#include "WindowsKit.h"
#include "X11Kit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace quorrel;

namespace {
struct Layout {
    QSize screen;  // pixels
    int panel = 0; // pixels along the top
    QSize smaller; // pixels, the screen shrunk with xrandr
};

Layout layoutFromEnvironment() {
    const QStringList parts =
        qEnvironmentVariable("QUORREL_REACH_SCREEN", "1366x768,36").split(',');
    const QStringList size = parts.value(0).split('x');
    const QSize screen(size.value(0).toInt(), size.value(1).toInt());
    // Smaller by about a quarter each way: a laptop's screen from a monitor's.
    return {screen, parts.value(1).toInt(), screen * 3 / 4};
}

const Layout layout = layoutFromEnvironment();
x11kit::OtherClient* other = nullptr;

QString text(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// In logical pixels, as the game sees the screen at its scale.
int logical(int pixels) {
    return int(pixels / QGuiApplication::primaryScreen()->devicePixelRatio());
}

// The window as the player sees it, its frame included, and the area the panels leave, in
// the screen's pixels: Qt's own reading of a frame at a scale can be off (under KWin a
// message box's frame is now and then read as taking up its whole inside).
QRect framed(const QWidget* window) {
    return other->framedOnRoot(unsigned(window->winId()));
}

// Whole pixels inside the logical rectangle: at 150 % a logical pixel's edge may fall
// halfway across one of the screen's.
QRect inPixels(QRect logicalRect) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int left = int(std::ceil(logicalRect.x() * ratio));
    const int top = int(std::ceil(logicalRect.y() * ratio));
    const int right = int(std::floor((logicalRect.x() + logicalRect.width()) * ratio));
    const int bottom = int(std::floor((logicalRect.y() + logicalRect.height()) * ratio));
    return {left, top, right - left, bottom - top};
}

QRect areaInPixels(const QWidget* window) {
    return inPixels(window->screen()->availableGeometry());
}

// Framed, and standing still long enough for the window manager and the game to have put
// it where it stays. A message box that a window manager attaches to the window it opened
// over (mutter, KWin) is given no frame of its own.
void settle(const QWidget* window) {
    (void)QTest::qWaitFor([window] { return framed(window) != inPixels(window->geometry()); },
                          2000);
    QRect seen = framed(window);
    QSize inside = window->size();
    QElapsedTimer still;
    still.start();
    for (QElapsedTimer all; !all.isValid() || all.elapsed() < 8000;) {
        if (!all.isValid()) all.start();
        QTest::qWait(50);
        if (framed(window) != seen || window->size() != inside) {
            seen = framed(window);
            inside = window->size();
            still.restart();
        } else if (still.elapsed() >= 1200) {
            break;
        }
    }
}

// The window inside the available area, every control inside the window and on top at
// its middle, where the mouse clicks it.
void inArea(QWidget* window) {
    const QRect area = areaInPixels(window);
    QVERIFY2(area.contains(framed(window)),
             qPrintable(window->objectName() + " at " + text(framed(window)) + " on " + text(area) +
                        " (pixels)"));
    windowskit::controlsInside(window);
    if (QTest::currentTestFailed()) return;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName() == "hiddenButton" || w->window() != window)
            continue;
        if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QListWidget*>(w))
            continue;
        const QWidget* under = window->childAt(w->mapTo(window, w->rect().center()));
        QVERIFY2(under && (under == w || w->isAncestorOf(under)),
                 qPrintable(QString("%1 of %2: %3 at its middle")
                                .arg(w->objectName(), window->objectName(),
                                     under ? under->objectName() : QString("nothing"))));
    }
}

// Every button and list the keys can walk to is reached by Tab, from the control that has
// the keyboard as the window opens, and the walk comes back to it.
void walkedByKeys(QWidget* window) {
    QList<const QWidget*> walkable;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if ((qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QListWidget*>(w)) &&
            w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == window)
            walkable.append(w);
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 5000);
    const QWidget* first = window->focusWidget();
    QVERIFY2(first, qPrintable(window->objectName() + ": no control has the keyboard"));
    QList<const QWidget*> reached{first};
    for (int tabs = 0; tabs < walkable.size() + 1; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
        reached.append(QApplication::focusWidget());
    }
    for (const QWidget* w : walkable)
        QVERIFY2(reached.contains(w), qPrintable(QString("%1 of %2 is not reached by Tab")
                                                     .arg(w->objectName(), window->objectName())));
}

void reachable(QWidget* window) {
    QVERIFY(window);
    settle(window);
    inArea(window);
    if (QTest::currentTestFailed()) return;
    walkedByKeys(window);
}

// Waits for the game to hear of the new area, then for the window to settle in it.
void areaChanged(QWidget* window, QRect before) {
    QTRY_VERIFY_WITH_TIMEOUT(window->screen()->availableGeometry() != before, 5000);
    QTest::qWait(200);
    settle(window);
}

void fitsAndFitsBack(QWidget* window, const QRect& roomy, const std::function<void()>& shrink,
                     const std::function<void()>& grow, const char* what) {
    // Its inside: a window manager may frame a message box once it moves (mutter).
    const QSize designed = window->size();
    shrink();
    areaChanged(window, roomy);
    if (QTest::currentTestFailed()) return;
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(areaInPixels(window).contains(framed(window)),
             qPrintable(QString("%1: %2 at %3 on %4 (pixels)")
                            .arg(what, window->objectName(), text(framed(window)),
                                 text(areaInPixels(window)))));
    inArea(window);
    grow();
    areaChanged(window, area);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(window->screen()->availableGeometry(), roomy);
    QVERIFY2(window->size() == designed, qPrintable(QString("%1 back: %2 is %3 x %4, was %5 x %6")
                                                        .arg(what, window->objectName())
                                                        .arg(window->width())
                                                        .arg(window->height())
                                                        .arg(designed.width())
                                                        .arg(designed.height())));
    inArea(window);
}

// The panel grows to take half the screen, then shrinks back; the screen shrinks by a
// quarter each way, then grows back.
void refits(QWidget* window) {
    QVERIFY(window);
    settle(window);
    const QRect roomy = window->screen()->availableGeometry();
    const int width = layout.screen.width();
    fitsAndFitsBack(
        window, roomy, [width] { other->addPanel(QRect(0, 0, width, layout.screen.height() / 2)); },
        [width] { other->addPanel(QRect(0, 0, width, layout.panel)); }, "panel grown");
    if (QTest::currentTestFailed()) return;
    const QString mode = QString("%1x%2").arg(layout.smaller.width()).arg(layout.smaller.height());
    const QString full = QString("%1x%2").arg(layout.screen.width()).arg(layout.screen.height());
    fitsAndFitsBack(
        window, roomy,
        [mode] {
            QVERIFY(x11kit::xrandr({"--output", "screen", "--mode", mode}));
        },
        [full] {
            QVERIFY(x11kit::xrandr({"--output", "screen", "--mode", full}));
        },
        "screen shrunk");
}

// A smaller mode for the screen, as a laptop's own screen has.
bool addSmallerMode() {
    const QString name = QString("%1x%2").arg(layout.smaller.width()).arg(layout.smaller.height());
    const int w = layout.smaller.width();
    const int h = layout.smaller.height();
    return x11kit::xrandr({"--newmode", name, "40", QString::number(w), QString::number(w + 1),
                           QString::number(w + 2), QString::number(w + 3), QString::number(h),
                           QString::number(h + 1), QString::number(h + 2),
                           QString::number(h + 3)}) &&
           x11kit::xrandr({"--addmode", "screen", name});
}
} // namespace

class X11ReachTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(other->connected());
        QVERIFY(addSmallerMode());
        other->addPanel(QRect(0, 0, layout.screen.width(), layout.panel));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry().top(),
                                  logical(layout.panel), 5000);
        screen_ = QGuiApplication::primaryScreen()->geometry();
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
    }

    // The screen and the panel as they were, should a case have failed halfway.
    void cleanup() {
        testkit::resetFlow();
        if (!QTest::currentTestFailed()) return;
        other->addPanel(QRect(0, 0, layout.screen.width(), layout.panel));
        (void)x11kit::xrandr(
            {"--output", "screen", "--mode",
             QString("%1x%2").arg(layout.screen.width()).arg(layout.screen.height())});
        QTest::qWait(500);
        (void)QTest::qWaitFor(
            [this] {
                return QGuiApplication::primaryScreen()->geometry() == screen_ &&
                       QGuiApplication::primaryScreen()->availableGeometry() == area_;
            },
            5000);
    }

    void everyWindowAndControlCanBeReached_data() { table(reachable); }
    void everyWindowAndControlCanBeReached() { run(reachable); }

    void openWindowFitsAChangedScreen_data() { table(refits); }
    void openWindowFitsAChangedScreen() { run(refits); }

private:
    QRect screen_;
    QRect area_;

    static void table(windowskit::Check check) {
        QTest::addColumn<int>("window");
        const auto all = windowskit::everyWindow(check);
        for (int w = 0; w < all.size(); ++w)
            QTest::addRow("%s", qPrintable(all[w].first)) << w;
    }
    static void run(windowskit::Check check) {
        QFETCH(int, window);
        windowskit::everyWindow(check)[window].second();
    }
};

int main(int argc, char** argv) {
    return x11kit::runOnX11(layout.screen, argc, argv, [&] {
        x11kit::OtherClient client;
        other = &client;
        X11ReachTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "x11_reach_test.moc"
