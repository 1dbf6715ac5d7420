// The X server goes away under the running game: the game ends at once with one line of
// its own on stderr and status 1, as when there is no display at all, and neither Qt's
// nor Xlib's messages reach the player. The server is a private Xvfb, killed outright.
#include "X11Kit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Whether a window titled `title` exists on the display: the game is connected and has
// made its start window. (Whether the window manager has framed and mapped it yet does
// not matter here, and under a full parallel test run that can take seconds.)
bool made(const QString& title) {
    QProcess search;
    search.start("xdotool", {"search", "--name", "^" + title + "$"});
    return search.waitForFinished(5000) && search.exitCode() == 0;
}

} // namespace

class DisplayLossTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QStandardPaths::findExecutable("xdotool").isEmpty()) return;
        if (quorrel::x11kit::sessionRequired()) QFAIL("xdotool is not installed");
        QSKIP("xdotool is not installed");
    }

    void lostDisplayIsOneLineAndStatusOne_data() {
        QTest::addColumn<int>("afterMs"); // how long the game has run on the screen
        QTest::newRow("as soon as the window is made") << 0;
        QTest::newRow("a second later") << 1000;
    }

    void lostDisplayIsOneLineAndStatusOne() {
        QFETCH(int, afterMs);
        quorrel::x11kit::Session session;
        const QString why = session.start({1024, 768});
        if (!why.isEmpty()) {
            if (quorrel::x11kit::sessionRequired()) QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        const QString display = qEnvironmentVariable("DISPLAY");
        const pid_t server = session.serverPid();
        QVERIFY(server > 0);

        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");
        // Otherwise Qt says that it made one.
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QUORREL_GAME, {});
        QVERIFY(game.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!made("Welcome to Quorrel") && waited.elapsed() < 30000) QTest::qWait(50);
        QVERIFY2(made("Welcome to Quorrel"),
                 qPrintable("the start window never came: " + game.readAllStandardError()));
        QTest::qWait(afterMs);

        kill(server, SIGKILL);
        QElapsedTimer ending;
        ending.start();
        const bool ended = game.waitForFinished(10000);
        if (!ended) game.kill();
        QVERIFY2(ended, "the game kept running without its display");
        qInfo("ended %lld ms after the server", qlonglong(ending.elapsed()));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(game.readAllStandardOutput(), QByteArray());
        const QStringList err =
            QString::fromLocal8Bit(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(err, QStringList{QString("quorrel: the display %1 has gone; the game ends")
                                      .arg(display)});
    }
};

QTEST_GUILESS_MAIN(DisplayLossTest)
#include "display_loss_test.moc"
