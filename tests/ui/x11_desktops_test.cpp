// The game under the window managers of the desktops people use, each with a frame of its
// own (QUORREL_WINDOW_MANAGER: openbox, mutter as GNOME runs it, KWin with Breeze as KDE
// runs it), on a real X server. Every window is opened as a player opens it, from the
// keyboard, and must show every control whole inside its frame; every window must appear
// once, at its final size and place, as another client watching the screen sees it.
#include "BoardKit.h"
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"
#include "X11Kit.h"

#include "BoardState.h"
#include "BoardWindow.h"
#include "FixedWindow.h"
#include "GameFlow.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
constexpr QSize Screen{1600, 1000};

QSize boardOuter(int n) {
    return {(n + 2) * 38 + 20 + (n + 1) * 46 + 50, (n + 1) * 38 + 106};
}

// The outer sizes the windows are designed with, at 96 dpi: the least they may have.
QSize designOuter(const QWidget* w) {
    const QString name = w->objectName();
    if (name == "StartWindow") return {250, 264};
    if (name == "WinDialog") return {311, 154};
    if (name == "WhatWindow") return {533, 326};
    if (name == "HowWindow") return {535, 481};
    if (name == "TipWindow7") return {541, 355};
    if (name.startsWith("TipWindow")) return {314, 355};
    if (name == "AboutWindow") return {252, 138};
    return {};
}

QPoint centred(QSize outer) {
    return {(Screen.width() - outer.width()) / 2, (Screen.height() - outer.height()) / 2};
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyClick(focus, k, mods);
}

// Framed, and left alone long enough for the game to have put it right.
bool settled(const QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000 && window->frameGeometry() == window->geometry())
        QTest::qWait(10);
    QTest::qWait(1200);
    return window->frameGeometry() != window->geometry();
}

// Every control shown on the window lies wholly inside its parent, and so inside the window,
// below the title bar and within the frame: nothing of it is cut off, not even the mark of
// the keyboard focus around it. The board's hidden default button stands outside on
// purpose.
void controlsInside(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || w->objectName() == "hiddenButton") continue;
        const QRect at(w->mapTo(window, QPoint()), w->size());
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                 qPrintable(QString("%1 in %2: %3,%4 %5x%6 outside %7x%8")
                                .arg(w->objectName(), window->objectName())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(window->width())
                                .arg(window->height())));
    }
    const QSize design = designOuter(window);
    const QSize outer = window->frameGeometry().size();
    QVERIFY2(outer.width() >= design.width() && outer.height() >= design.height(),
             qPrintable(window->objectName() + " is smaller than its design"));
}

// Watches each window of these names the game creates from the moment it exists on the
// server, one at a time.
class Watcher : public QObject {
public:
    explicit Watcher(QStringList names) : names_(std::move(names)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // A window that goes loses its id too; the next one may already be watched.
        if (e->type() == QEvent::WinIdChange && names_.contains(o->objectName()))
            if (const WId id = static_cast<QWidget*>(o)->internalWinId()) watch.watch(unsigned(id));
        return false;
    }
    // The window was first seen on the screen where it stays, at the size it keeps.
    void verifyAppearedOnce(const QWidget* window) {
        const std::vector<x11kit::MapWatch::Sample> seen = watch.changes();
        const QRect final(window->geometry());
        QVERIFY2(!seen.empty() && seen.back().viewable, "the window was never seen");
        QCOMPARE(seen.back().inside, final);
        QString all;
        for (const auto& sample : seen)
            all += QString(" %1%2,%3 %4x%5")
                       .arg(sample.viewable ? "shown " : "")
                       .arg(sample.inside.x())
                       .arg(sample.inside.y())
                       .arg(sample.inside.width())
                       .arg(sample.inside.height());
        // KWin maps every new frame at 1x1 in the screen's top-left corner for a few
        // milliseconds before it puts it where it was asked to go, a plain Qt window's too:
        // the window in it is seen there at its own size, and shows a pixel of itself.
        const bool kwin = x11kit::windowManagerFromEnvironment() == x11kit::WindowManager::KWin;
        for (const auto& sample : seen)
            if (!(kwin && sample.inside == QRect(QPoint(0, 0), final.size())))
                QVERIFY2(!sample.viewable || sample.inside == final,
                         qPrintable(window->objectName() + " seen:" + all));
    }
    x11kit::MapWatch watch;

private:
    QStringList names_;
};

// Opens modal windows one after the other: each must be `names[i]`, is checked once it
// has settled (the game's own windows also for having appeared once, in place), then gets
// `keys[i]`, which closes it and may open the next.
void walkModals(const std::function<void()>& open, const QStringList& names,
                const QList<QKeyCombination>& keys) {
    testkit::ModalScript script;
    Watcher watcher(names);
    for (qsizetype i = 0; i < names.size(); ++i)
        script << [&names, &keys, &watcher, i](QDialog* modal) {
            QElapsedTimer since;
            since.start();
            QCOMPARE(modal->objectName(), names[i]);
            // Framed and active, and held long enough for the game to have put it right.
            // Qt may never learn the frame of the Hints box, a message box of its own.
            const bool framed = QTest::qWaitFor(
                [modal] {
                    return modal->isActiveWindow() &&
                           (modal->frameGeometry() != modal->geometry() || !FixedWindow::of(modal));
                },
                8000);
            QVERIFY2(framed, qPrintable(modal->objectName() + " never came up framed and active"));
            QTest::qWait(int(std::max<qint64>(0, 1200 - since.elapsed())));
            controlsInside(modal);
            if (FixedWindow::of(modal)) watcher.verifyAppearedOnce(modal);
            QTest::keyClick(QApplication::focusWidget(), keys[i].key(),
                            keys[i].keyboardModifiers());
        };
    // Keys go to the active window, which the window manager hands back once the last
    // modal window has gone.
    QTRY_VERIFY(QApplication::activeWindow());
    QCOMPARE(script.run(open), int(names.size()));
}

// Places every domino of the board but the last by keys; the key that places the last one
// wins the game.
void playAllButOne(BoardWindow* board) {
    QVERIFY(QTest::qWaitForWindowActive(board));
    key(Qt::Key_Right);
    QVERIFY(keyskit::keyAllButLast(board));
}
} // namespace

class X11DesktopsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), Screen); }

    // The first window of the process, before any frame has been seen.
    void startWindowAppearsOnceInPlace() {
        Watcher watcher({"StartWindow"});
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(settled(start));
        watcher.verifyAppearedOnce(start);
        QCOMPARE(start->frameGeometry(), QRect(centred({250, 264}), QSize(250, 264)));
        controlsInside(start);
    }

    // Create Puzzle from the keyboard; then a 3:3 game won by keys, its win dialog, Same
    // Size from it, and Change Size back to the start window.
    void boardsAppearOnceInPlace_data() {
        QTest::addColumn<int>("n");
        for (int n : {3, 6, 9})
            QTest::addRow("%d:%d", n, n) << n;
    }
    void boardsAppearOnceInPlace() {
        QFETCH(int, n);
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start && QTest::qWaitForWindowActive(start));
        start->sizeList()->setFocus();
        key(Qt::Key_Home);
        for (int i = 3; i < n; ++i)
            key(Qt::Key_Down);
        Watcher watcher({"BoardWindow"});
        key(Qt::Key_Return);
        QPointer<BoardWindow> board = testkit::flow().board();
        QVERIFY(board && settled(board));
        watcher.verifyAppearedOnce(board);
        QCOMPARE(board->frameGeometry(), QRect(centred(boardOuter(n)), boardOuter(n)));
        controlsInside(board);
        if (n != 3) {
            key(Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY(testkit::flow().startWindow());
            return;
        }
        playAllButOne(board);
        walkModals([] { key(Qt::Key_Return); }, {"WinDialog"}, {Qt::Key_Return});
        testkit::settle();
        board = testkit::flow().board();
        QVERIFY(board && settled(board));
        watcher.verifyAppearedOnce(board);
        QCOMPARE(board->frameGeometry(), QRect(centred(boardOuter(n)), boardOuter(n)));
        playAllButOne(board);
        walkModals([] { key(Qt::Key_Return); }, {"WinDialog"}, {Qt::AltModifier | Qt::Key_C});
        testkit::settle();
        QVERIFY(testkit::flow().startWindow() && settled(testkit::flow().startWindow()));
    }

    // The help chain from F1 on a board to the last tip, About from its menu key, Hints
    // from a click on its menu entry, and the reduced What from the start window.
    void helpWindowsShowEveryControl() {
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start && QTest::qWaitForWindowActive(start));
        walkModals([] { key(Qt::Key_F1); }, {"WhatWindow"}, {Qt::Key_Escape});
        QVERIFY(QTest::qWaitForWindowActive(start));
        key(Qt::Key_Return);
        BoardWindow* board = testkit::flow().board();
        QVERIFY(board && QTest::qWaitForWindowActive(board));
        QStringList chain{"WhatWindow", "HowWindow"};
        QList<QKeyCombination> keys{Qt::Key_Return, Qt::Key_Return};
        for (int tip = 1; tip <= 9; ++tip) {
            chain << QString("TipWindow%1").arg(tip);
            keys << QKeyCombination(tip < 9 ? Qt::Key_Return : Qt::Key_Escape);
        }
        walkModals([] { key(Qt::Key_F1); }, chain, keys);
        walkModals([] { key(Qt::Key_A, Qt::AltModifier); }, {"AboutWindow"}, {Qt::Key_Return});
        walkModals(
            [board] {
                QMenuBar* bar = board->menuBar();
                QTest::mouseClick(
                    bar, Qt::LeftButton, {},
                    bar->actionGeometry(board->menuEntry(BoardWindow::Entry::Hints)).center());
            },
            {""}, {Qt::Key_Return});
    }

    // A window manager that maximises the board stretches it: it gets its size and place back.
    void forcedMaximiseIsUndone() {
        BoardWindow* board = testkit::flow().board();
        QVERIFY(board && settled(board));
        const QRect before = board->frameGeometry();
        board->setWindowState(Qt::WindowMaximized);
        QVERIFY(settled(board));
        QCOMPARE(board->windowState(), Qt::WindowNoState);
        QCOMPARE(board->frameGeometry(), before);
    }
};

int main(int argc, char** argv) {
    return x11kit::runOnX11(Screen, argc, argv, [&] {
        X11DesktopsTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "x11_desktops_test.moc"
