// What a player does with the windows next, under a real window manager
// (QUORREL_WINDOW_MANAGER) on an X server with two monitors side by side: moving a window,
// minimising and restoring it, a title bar's maximise, the window manager replaced, a panel
// coming up, a monitor the board is on, the screen shrinking. Every one of them is done by
// another X client, as a window manager, a taskbar or xrandr does it, never by the game.
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"
#include "X11Kit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "StartWindow.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
constexpr QSize Screen{2560, 1024};
const QRect LeftMonitor(0, 0, 1280, 1024);
const QRect RightMonitor(1280, 0, 1280, 1024);

// Longer than any window manager takes to map, frame, restore or maximise a window, and
// longer than the game holds a window at its first place.
constexpr int SettleMs = 1500;

unsigned idOf(const QWidget* window) {
    return unsigned(window->winId());
}

QPoint corner(const QWidget* window) {
    return window->frameGeometry().topLeft();
}

// How long a window manager may take to frame a new window on a busy machine: xfwm4 with
// its compositor, starting beside a loaded suite, once took more than 5 s for the first one.
constexpr int FramedWithinMs = 20000;

// Framed, and left alone long enough for the game to have put it right.
bool settled(const QWidget* window) {
    const bool framed = QTest::qWaitFor(
        [window] { return window->frameGeometry() != window->geometry(); }, FramedWithinMs);
    QTest::qWait(SettleMs);
    return framed;
}

// The window manager moves the window where another client asks, by its own reading of the
// point; where the frame then stands is the player's place.
QPoint movedByOtherClient(x11kit::OtherClient& other, QWidget* window, QPoint to) {
    const QPoint before = corner(window);
    other.move(idOf(window), to);
    if (!QTest::qWaitFor([&] { return corner(window) != before; }, 5000)) return before;
    // Until it has stood still for a while.
    QPoint seen = corner(window);
    QElapsedTimer still;
    still.start();
    for (QElapsedTimer all; !all.isValid() || all.elapsed() < 10000;) {
        if (!all.isValid()) all.start();
        QTest::qWait(50);
        if (corner(window) != seen) {
            seen = corner(window);
            still.restart();
        } else if (still.elapsed() >= SettleMs) {
            break;
        }
    }
    return seen;
}

BoardWindow* boardOf(int n) {
    testkit::flow().showBoard(n);
    BoardWindow* board = testkit::flow().board();
    return board && settled(board) ? board : nullptr;
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyClick(focus, k, mods);
}

QString text(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class X11PlaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(other_.connected());
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->geometry(), LeftMonitor);
        QCOMPARE(screens[1]->geometry(), RightMonitor);
    }

    void cleanup() {
        testkit::resetFlow();
        other_.removePanel();
        other_.pointAt(LeftMonitor.center());
        testkit::settle();
    }

    // Put somewhere by the player, the board stays there through every restore: the place
    // it was first put at is not its place any more.
    void restoredBoardKeepsThePlayersPlace() {
        BoardWindow* board = boardOf(3);
        QVERIFY(board);
        const QPoint centred = corner(board);
        const QPoint place = movedByOtherClient(other_, board, {200, 150});
        QVERIFY2(place != centred, "the window manager did not move the board");
        for (int round = 1; round <= 2; ++round) {
            other_.minimise(idOf(board));
            // mutter minimises no window without a minimise box; it stays where it is.
            if (QTest::qWaitFor([board] { return board->windowState() & Qt::WindowMinimized; },
                                3000)) {
                QTest::qWait(300);
                other_.activate(idOf(board));
                QTRY_VERIFY_WITH_TIMEOUT(board->isActiveWindow(), 5000);
            }
            QTest::qWait(SettleMs);
            QCOMPARE(corner(board), place);
            // To another workspace and back.
            other_.switchDesktop(1);
            QTest::qWait(500);
            other_.switchDesktop(0);
            QTest::qWait(SettleMs);
            QCOMPARE(corner(board), place);
        }
    }

    // The window manager moves a board late in its first showing, once it has been seen in
    // place (as some do once they have done framing it, or a loaded one does): it goes back
    // to where the game put it, which a hold of the first showing much shorter than that
    // would take for the player's place.
    void lateMoveOfANewBoardIsUndone_data() {
        QTest::addColumn<int>("lateMs");
        for (int ms : {300, 600, 900})
            QTest::newRow(qPrintable(QString("%1 ms").arg(ms))) << ms;
    }

    void lateMoveOfANewBoardIsUndone() {
        QFETCH(int, lateMs);
        testkit::flow().showBoard(3);
        BoardWindow* board = testkit::flow().board();
        QVERIFY(board);
        QVERIFY(
            QTest::qWaitFor([board] { return board->frameGeometry() != board->geometry(); }, 5000));
        QTest::qWait(lateMs);
        const QPoint placed = corner(board);
        other_.move(idOf(board), placed + QPoint(200, 100));
        QTest::qWait(SettleMs);
        QVERIFY2(corner(board) == placed, qPrintable("board at " + text(board->frameGeometry()) +
                                                     ", put at " + text({placed, QSize(1, 1)})));
    }

    // A title bar's maximise, three times over: each is undone, and the board goes back to
    // where the player had it, not to where it first came.
    void forcedMaximiseIsUndoneEveryTime() {
        BoardWindow* board = boardOf(3);
        QVERIFY(board);
        const QRect own = board->frameGeometry();
        const QPoint place = movedByOtherClient(other_, board, {260, 120});
        for (int round = 1; round <= 3; ++round) {
            other_.maximise(idOf(board));
            QTest::qWait(SettleMs);
            QCOMPARE(board->windowState(), Qt::WindowNoState);
            // A loaded machine may take longer; the place must come, and stay. fluxbox
            // may leave it off by its border's pixel, which no player would see.
            const auto back = [&] {
                const QPoint off = corner(board) - place;
                return board->frameGeometry().size() == own.size() && std::abs(off.x()) <= 1 &&
                       std::abs(off.y()) <= 1;
            };
            QTRY_VERIFY_WITH_TIMEOUT(back(), 5000);
            QTest::qWait(500);
            QVERIFY2(back(), qPrintable("board at " + text(board->frameGeometry())));
        }
    }

    // Dialogs open on the monitor the board is on, and so do the start window New Puzzle
    // opens and the board after it.
    void windowsOpenOnTheMonitorInUse() {
        BoardWindow* board = boardOf(3);
        QVERIFY(board);
        // The player's mouse goes along, where KWin places new windows first.
        other_.pointAt(RightMonitor.center());
        movedByOtherClient(other_, board, {RightMonitor.left() + 300, 200});
        QCOMPARE(board->screen(), QGuiApplication::screens()[1]);
        QVERIFY(QTest::qWaitForWindowActive(board));
        testkit::ModalScript script;
        QRect what;
        script << [&what](QDialog* modal) {
            QVERIFY(settled(modal));
            what = modal->frameGeometry();
            QTest::keyClick(modal, Qt::Key_Escape);
        };
        QCOMPARE(script.run([] { key(Qt::Key_F1); }), 1);
        QVERIFY2(RightMonitor.contains(what), qPrintable("What at " + text(what)));
        QVERIFY(std::abs(what.center().x() - RightMonitor.center().x()) <= 1);

        QVERIFY(QTest::qWaitForWindowActive(board));
        key(Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(testkit::flow().startWindow());
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(settled(start));
        QVERIFY2(RightMonitor.contains(start->frameGeometry()),
                 qPrintable("start window at " + text(start->frameGeometry())));
        // Straight to the list: whether the window manager hands the new window the keys is
        // not what this test is about.
        QTest::keyClick(start->sizeList(), Qt::Key_Return);
        QTRY_VERIFY(testkit::flow().board());
        BoardWindow* next = testkit::flow().board();
        QVERIFY(settled(next));
        QVERIFY2(RightMonitor.contains(next->frameGeometry()),
                 qPrintable("next board at " + text(next->frameGeometry())));
    }

    // A panel comes up along the top where the player has the board: the board moves down
    // off it; a window opened then stays off it too.
    void panelPushesWindowsOffIt() {
        BoardWindow* board = boardOf(3);
        QVERIFY(board);
        const QPoint place = movedByOtherClient(other_, board, {300, 10});
        QVERIFY(place.y() < 64);
        other_.addPanel(QRect(0, 0, Screen.width(), 64));
        QTRY_COMPARE_WITH_TIMEOUT(board->screen()->availableGeometry().top(), 64, 5000);
        (void)QTest::qWaitFor([board] { return board->frameGeometry().top() >= 64; }, 5000);
        QTest::qWait(SettleMs);
        QVERIFY2(board->frameGeometry().top() >= 64,
                 qPrintable("board at " + text(board->frameGeometry())));
        QCOMPARE(board->frameGeometry().left(), place.x());
    }

    // A new window manager takes over the board: it stays where the player had it. Runs
    // after the others, which a window manager might not yet have settled to.
    void boardKeepsItsPlaceUnderANewWindowManager() {
        BoardWindow* board = boardOf(3);
        QVERIFY(board);
        const QPoint place = movedByOtherClient(other_, board, {240, 180});
        QVERIFY(session_->replaceWindowManager());
        QTest::qWait(2000);
        QVERIFY(settled(board));
        QCOMPARE(corner(board), place);
    }

    // The screen shrinks under the board: it moves to where it is wholly on what is left,
    // drawn smaller where it no longer fits, every control of it on the screen.
    // Runs last: it takes the second monitor away.
    void shrunkScreenBringsTheBoardBack() {
        BoardWindow* board = boardOf(9);
        QVERIFY(board);
        movedByOtherClient(other_, board, {1500, 600});
        QVERIFY(x11kit::xrandr({"--delmonitor", "right"}));
        QVERIFY(x11kit::xrandr({"--delmonitor", "left"}));
        QVERIFY(x11kit::xrandr(
            {"--newmode", "small", "40", "800", "801", "802", "803", "600", "601", "602", "603"}));
        QVERIFY(x11kit::xrandr({"--addmode", "screen", "small"}));
        QVERIFY(x11kit::xrandr({"--output", "screen", "--mode", "small"}));
        const QRect small(0, 0, 800, 600);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry(), small, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(small.contains(board->frameGeometry()), 5000);
        QTest::qWait(SettleMs);
        QVERIFY2(small.contains(board->frameGeometry()),
                 qPrintable("board at " + text(board->frameGeometry())));
        for (const QWidget* w : board->client()->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName() == "hiddenButton") continue;
            const QRect on(w->mapToGlobal(QPoint()), w->size());
            QVERIFY2(small.contains(on) && board->client()->rect().contains(w->geometry()),
                     qPrintable(w->objectName() + " at " + text(on)));
        }
    }

public:
    x11kit::Session* session_ = nullptr;

private:
    x11kit::OtherClient other_;
};

namespace {
int monitorsListed() {
    QProcess list;
    list.start("xrandr", {"--listmonitors"});
    if (!list.waitForFinished(5000)) return 0;
    return int(list.readAllStandardOutput().count("\n "));
}

bool twoMonitors() {
    for (int tries = 0; tries < 50; ++tries) {
        if (x11kit::xrandr({"--setmonitor", "left", "1280/338x1024/270+0+0", "screen"}) &&
            x11kit::xrandr({"--setmonitor", "right", "1280/338x1024/270+1280+0", "none"})) {
            QThread::msleep(200);
            if (monitorsListed() == 2) return true;
        }
        QThread::msleep(100);
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    const x11kit::WindowManager manager = x11kit::windowManagerFromEnvironment();
    x11kit::Session session;
    const QString why = session.start(Screen, manager);
    if (!why.isEmpty()) return x11kit::skip(why);
    {
        // A client stays connected, so that the server keeps the monitors; one that left
        // just before may still be resetting it, so they are set until they stay.
        //
        // The monitors are set once the window manager has set itself up. The right one has
        // no output of its own (Xvfb has one), and a window manager that goes by outputs
        // (GTK's, so xfwm4) reads the left one alone: it would keep every window off the
        // right, where the game is asked to put them. Set afterwards, they are the game's
        // (Qt's), and the window manager keeps the one screen the width of both it read.
        x11kit::OtherClient keeper;
        for (QElapsedTimer waited; keeper.connected() && !keeper.windowManagerRunning();) {
            if (!waited.isValid()) waited.start();
            if (waited.elapsed() > 20000) break;
            QThread::msleep(50);
        }
        if (!keeper.connected() || !keeper.windowManagerRunning()) {
            std::printf("FAIL: %s did not take the screen\n", qPrintable(x11kit::nameOf(manager)));
            return 1;
        }
        if (!twoMonitors()) {
            std::printf("FAIL: xrandr could not set two monitors\n");
            return 1;
        }
        QApplication app(argc, argv);
        if (!x11kit::Session::waitForWindowManager()) {
            std::printf("FAIL: %s framed no window\n", qPrintable(x11kit::nameOf(manager)));
            return 1;
        }
        X11PlaceTest test;
        test.session_ = &session;
        return QTest::qExec(&test, argc, argv);
    }
}

#include "x11_place_test.moc"
