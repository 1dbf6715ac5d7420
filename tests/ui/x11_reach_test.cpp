// Every window on a small screen, scaled up, under a real window manager
// (QUORREL_WINDOW_MANAGER) with a panel along the top: each lies wholly in the area the
// panel leaves, and every control on it can be reached, by the mouse where it shows and by
// the keys that walk its controls. The screen, the panel and the scale come from
// QUORREL_REACH_SCREEN ("1366x768,36": pixels, and the panel's height in pixels) and
// QT_SCALE_FACTOR (tests/ui/CMakeLists.txt).
#include "TestKit.h"
#include "WindowsKit.h"
#include "X11Kit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace quorrel;

namespace {
struct Layout {
    QSize screen;  // pixels
    int panel = 0; // pixels along the top
};

Layout layoutFromEnvironment() {
    const QStringList parts =
        qEnvironmentVariable("QUORREL_REACH_SCREEN", "1366x768,36").split(',');
    const QStringList size = parts.value(0).split('x');
    const QSize screen(size.value(0).toInt(), size.value(1).toInt());
    return {screen, parts.value(1).toInt()};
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

// Framed, and standing still long enough for the window manager and the game to have put
// it where it stays. A message box that a window manager attaches to the window it opened
// over (mutter, KWin) is given no frame of its own.
void settle(const QWidget* window) {
    (void)QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 2000);
    QRect seen = window->frameGeometry();
    QSize inside = window->size();
    QElapsedTimer still;
    still.start();
    for (QElapsedTimer all; !all.isValid() || all.elapsed() < 8000;) {
        if (!all.isValid()) all.start();
        QTest::qWait(50);
        if (window->frameGeometry() != seen || window->size() != inside) {
            seen = window->frameGeometry();
            inside = window->size();
            still.restart();
        } else if (still.elapsed() >= 1200) {
            break;
        }
    }
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QListWidget*>(w) || qobject_cast<const QMenuBar*>(w);
}

// The window inside the available area, every control inside the window and on top at
// its middle, where the mouse clicks it.
void inArea(QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(window->objectName() + " at " + text(window->frameGeometry()) + " on " +
                        text(area)));
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName() == "hiddenButton" || !isControl(w) ||
            w->window() != window)
            continue;
        const QRect inWindow(w->mapTo(window, QPoint()), w->size());
        QVERIFY2(window->rect().contains(inWindow),
                 qPrintable(QString("%1 %2 of %3 at %4 in %5 x %6")
                                .arg(w->metaObject()->className(), w->objectName(),
                                     window->objectName(), text(inWindow))
                                .arg(window->width())
                                .arg(window->height())));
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

} // namespace

class X11ReachTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(other->connected());
        other->addPanel(QRect(0, 0, layout.screen.width(), layout.panel));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry().top(),
                                  logical(layout.panel), 5000);
    }

    void cleanup() { testkit::resetFlow(); }

    void everyWindowAndControlCanBeReached_data() { table(reachable); }
    void everyWindowAndControlCanBeReached() { run(reachable); }

private:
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
