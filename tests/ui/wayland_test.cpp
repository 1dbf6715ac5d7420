// The game on a Wayland compositor (weston nested in its own Xvfb, or KWin's, mutter's or
// sway's with QUORREL_COMPOSITOR), on the platform the
// game chooses there: with no X display, Qt's native Wayland platform, where Qt draws the
// window frames itself. No control is cut off by that frame, the close box does what the
// window's cancel button does, and a game is played to a win from the keyboard. Where an X display
// is there too, as in GNOME's and KDE's Wayland sessions, the game runs on it, and says nothing.
// Without Xvfb or weston it is skipped, except in CI.
#include "BoardKit.h"
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"
#include "X11Kit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "PlatformChoice.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using quorrel::keyskit::key;

namespace {
QByteArray xDisplay; // the Xvfb weston runs in

// Every control the window shows lies wholly inside it.
QStringList cutOff(QWidget* window) {
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || w == window) continue;
        // The board's hidden default button stands outside on purpose; it is never seen.
        if (w->objectName() == "hiddenButton") continue;
        const QRect in(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(in))
            cut << QString("%1 at %2,%3 %4x%5 in %6x%7")
                       .arg(w->objectName(), QString::number(in.x()), QString::number(in.y()),
                            QString::number(in.width()), QString::number(in.height()),
                            QString::number(window->width()), QString::number(window->height()));
    }
    return cut;
}

// Once the window has had the time to learn of its frame (it looks again up to 600 ms
// after it is shown).
#define VERIFY_WHOLE(window)                                                                       \
    do {                                                                                           \
        QVERIFY(QTest::qWaitForWindowExposed(window));                                             \
        QTest::qWait(700);                                                                         \
        const QStringList cut = cutOff(window);                                                    \
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));                                       \
    } while (false)

// Plays the board to a win from the keyboard: Enter on each joint of a solution places the
// domino its two squares show. (A drag on Wayland needs the compositor's grab of a real
// pointer button, which no synthetic press has.) The win dialog gets `choose`.
bool winByKeys(BoardWindow* board, const std::function<void(WinDialog*)>& choose) {
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) return false;
    if (!keyskit::keyAllButLast(board)) return false;
    bool chosen = false;
    testkit::withModal([] { key(Qt::Key_Return); },
                       [&](QDialog* modal) {
                           auto* win = dynamic_cast<WinDialog*>(modal);
                           if (!win) return;
                           chosen = true;
                           choose(win);
                       });
    return chosen;
}

// The game as a player starts it, for a second and a half: what it printed.
QString gameSays(const QProcessEnvironment& env, const QStringList& arguments = {}) {
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QUORREL_GAME, arguments);
    if (!game.waitForStarted()) return "cannot start " QUORREL_GAME;
    if (game.waitForFinished(1500)) return "ended at once: " + game.readAllStandardError();
    game.kill();
    game.waitForFinished();
    return QString::fromLocal8Bit(game.readAllStandardError());
}
} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("wayland")); }
    void cleanup() { boardkit::reset(); }

    void noControlIsCutOffAndTheGameIsWon() {
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        VERIFY_WHOLE(start);
        start->sizeList()->setCurrentRow(6);
        QTest::mouseClick(start->createPuzzleButton(), Qt::LeftButton);
        testkit::settle();
        BoardWindow* board = testkit::flow().board();
        QVERIFY(board);
        VERIFY_WHOLE(board);
        bool answered = false;
        QVERIFY(winByKeys(board, [&](WinDialog* win) {
            answered = true;
            VERIFY_WHOLE(win);
            QTest::mouseClick(win->changeSizeButton(), Qt::LeftButton);
        }));
        QVERIFY(answered);
        testkit::settle();
        QVERIFY(testkit::flow().startWindow());
    }

    // Whoever draws the title bar, Qt (as under weston) or the compositor, each window's
    // inside is the one its design gives it in a plain desktop frame (openbox's: a 20-pixel
    // title bar and 1-pixel borders), not what is left of its outer size by a taller frame or
    // all of it where the frame is drawn outside.
    void insideIsTheDesignedOne() {
        const QSize plainFrame(2, 21);
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(QTest::qWaitForWindowExposed(start));
        QCOMPARE(start->size(), QSize(250, 264) - plainFrame);
        for (int n : {3, 9}) {
            boardkit::reset();
            BoardWindow* board = boardkit::openBoard(n);
            QVERIFY(QTest::qWaitForWindowExposed(board));
            const QSize outer((n + 2) * 38 + 20 + (n + 1) * 46 + 50, (n + 1) * 38 + 106);
            QCOMPARE(board->size(), outer - plainFrame);
        }
        bool seen = false;
        testkit::withModal(
            [] { testkit::flow().board()->menuEntry(BoardWindow::Entry::What)->trigger(); },
            [&](QDialog* what) {
                seen = true;
                QCOMPARE(what->size(), QSize(533, 326) - plainFrame);
                testkit::closeModal(what);
            });
        QVERIFY(seen);
    }

    // Qt's frame always has a close box; it asks the window to close, which is what the
    // window's cancel button does: Quit in the start window, Exit on the board, both of
    // which end the game.
    void closeBoxIsTheCancelButton_data() {
        QTest::addColumn<bool>("board");
        QTest::newRow("start window: Quit") << false;
        QTest::newRow("board: Exit") << true;
    }
    void closeBoxIsTheCancelButton() {
        QFETCH(bool, board);
        QWidget* window = nullptr;
        if (board) {
            window = boardkit::openBoard(3);
        } else {
            testkit::flow().showStartWindow();
            window = testkit::flow().startWindow();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!testkit::flow().endRequested());
        window->windowHandle()->close();
        testkit::settle();
        QVERIFY(testkit::flow().endRequested());
        QVERIFY(!testkit::flow().startWindow() && !testkit::flow().board());
    }

    // Wayland places windows itself and ignores a place asked for; the game asks none, so
    // the board's inside stays at the origin Qt gives it. (Qt itself still centres a
    // dialog in its own books as it shows it, which reaches no compositor.)
    void noPlaceIsAskedFor() {
        boardkit::openBoard(3);
        BoardWindow* board = testkit::flow().board();
        QVERIFY(QTest::qWaitForWindowExposed(board));
        QCOMPARE(board->geometry().topLeft(), QPoint(0, 0));
    }

    // GNOME's and KDE's Wayland sessions have both displays: the game takes the X one
    // (WAYLAND_DEBUG would log every Wayland message it sent) and prints nothing, where Qt
    // left to itself would try Wayland first.
    void withAnXDisplayTooTheGameTakesItSilently() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLocal8Bit(xDisplay));
        env.insert("WAYLAND_DEBUG", "1");
        QCOMPARE(gameSays(env), QString());
        env.remove("DISPLAY");
        QVERIFY(gameSays(env).contains("wl_display"));
    }

    // An X display that does not answer: the game plays on Wayland, and says so in one line
    // of its own, whether DISPLAY or -display named it.
    void deadXDisplayFallsBackInOneLine() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", ":nowhere");
        const QString line =
            "quorrel: the X display :nowhere does not answer; the game plays on Wayland\n";
        QCOMPARE(gameSays(env), line);
        env.remove("DISPLAY");
        QCOMPARE(gameSays(env, {"-display", ":nowhere"}), line);
    }
};

int main(int argc, char** argv) {
    x11kit::Session session;
    // weston, or with QUORREL_COMPOSITOR=kwin KWin's compositor, with mutter mutter's, with
    // sway sway.
    const QByteArray compositor = qgetenv("QUORREL_COMPOSITOR");
    const QString why = compositor == "kwin"     ? session.startKWinWayland(QSize(1366, 768))
                        : compositor == "mutter" ? session.startMutterWayland(QSize(1366, 768))
                        : compositor == "sway"   ? session.startSway(QSize(1366, 768))
                                                 : session.startWeston(QSize(1366, 768));
    if (!why.isEmpty()) return x11kit::skip(why);
    // A Wayland session without Xwayland: the game's own choice then is Wayland.
    xDisplay = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    app::Arguments arguments(argc, argv, app::platformFor(app::Session::current(false, false)));
    QApplication qapp(arguments.argc(), arguments.argv());
    WaylandTest test;
    return QTest::qExec(&test, arguments.argc(), arguments.argv());
}

#include "wayland_test.moc"
