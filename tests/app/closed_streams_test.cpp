// The game started with some of stdin, stdout and stderr closed, as some launchers and
// scripts start it: each start opens the start window, a board from the keyboard, and
// ends on Esc with status 0. Left closed, the X connection would take the number of a
// closed stream, and Qt's first warning (here about XDG_RUNTIME_DIR, which is left unset
// for that) would go into the X protocol stream and hang the game. The X server is a
// private Xvfb with openbox.
#include "X11Kit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {

bool made(const QString& title) {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
    return search.waitForFinished(5000) && search.exitCode() == 0;
}

bool waitFor(const QString& title) {
    QElapsedTimer waited;
    waited.start();
    while (!made(title)) {
        if (waited.elapsed() > 15000) return false;
        QTest::qWait(50);
    }
    return true;
}

// To the window that has the keyboard, as a player's key press goes.
void press(const QString& key) {
    QProcess::execute("xdotool", {"key", key});
}

} // namespace

class ClosedStreamsTest : public QObject {
    Q_OBJECT

    quorrel::x11kit::Session session_;

private slots:
    void initTestCase() {
        const bool required = qEnvironmentVariableIsSet("QUORREL_X11_REQUIRED");
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) {
            if (required) QFAIL("xdotool is not installed");
            QSKIP("xdotool is not installed");
        }
        const QString why = session_.start({1024, 768});
        if (!why.isEmpty()) {
            if (required) QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        // The first game is started once openbox has taken the screen: one mapped before
        // that is given the keyboard by nobody, and the first key pressed went nowhere.
        quorrel::x11kit::OtherClient other;
        QVERIFY(other.connected());
        QVERIFY2(QTest::qWaitFor([&other] { return other.windowManagerRunning(); }, 20000),
                 "openbox did not take the screen");
    }

    void startsAndPlays_data() {
        QTest::addColumn<QList<int>>("closed");
        QTest::newRow("stdin") << QList<int>{0};
        QTest::newRow("stdout") << QList<int>{1};
        QTest::newRow("stderr") << QList<int>{2};
        QTest::newRow("stdout and stderr") << QList<int>{1, 2};
        QTest::newRow("all three") << QList<int>{0, 1, 2};
    }

    void startsAndPlays() {
        QFETCH(QList<int>, closed);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("WAYLAND_DISPLAY");
        env.remove("XDG_RUNTIME_DIR");
        env.insert("QT_QPA_PLATFORM", "xcb");
        // Hung starts came in about two of three tries with stderr closed.
        constexpr int Starts = 6;
        for (int start = 1; start <= Starts; ++start) {
            QProcess game;
            game.setProcessEnvironment(env);
            game.setStandardInputFile(QProcess::nullDevice());
            game.setStandardOutputFile(QProcess::nullDevice());
            game.setStandardErrorFile(QProcess::nullDevice());
            game.setChildProcessModifier([closed] {
                for (int fd : closed)
                    close(fd);
            });
            game.start(QUORREL_GAME, {});
            QVERIFY(game.waitForStarted());
            const QString where = QString(" (start %1)").arg(start);
            QVERIFY2(waitFor("Welcome to Quorrel"), qPrintable("no start window" + where));
            press("Return");
            QVERIFY2(waitFor("Quorrel"), qPrintable("no board" + where));
            QTest::qWait(300);
            press("Escape");
            const bool ended = game.waitForFinished(15000);
            if (!ended) game.kill();
            QVERIFY2(ended, qPrintable("Esc did not end the game" + where));
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(game.exitCode(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(ClosedStreamsTest)
#include "closed_streams_test.moc"
