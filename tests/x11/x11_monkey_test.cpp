// The monkey on the real X11 platform, under a window manager: its pointer is the X
// server's, moved and pressed through XTest, so drags are real drags with the toolkit's
// own drag loop, the win dialog opening from inside it, and clicks reach whatever is on
// top on the screen. The test starts its own Xvfb and openbox; without them it is skipped,
// or fails where QUORREL_X11_REQUIRED is set, as in CI.
//
// QUORREL_MONKEY_SEED and QUORREL_MONKEY_ACTIONS as for the offscreen monkey (300 here).
#include "BoardKit.h"
#include "MonkeyKit.h"
#include "X11Kit.h"
#include "XTestHands.h"

#include "GameFlow.h"
#include "TestKit.h"
#include "BoardWindow.h"

#include <QApplication>
#include <QtTest>

#include <chrono>
#include <cstdio>

using namespace quorrel;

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
        const std::unique_ptr<monkeykit::Hands> hands = x11::xtestHands();
        QVERIFY2(hands, "the X server has no XTest extension");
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
    x11kit::Session session;
    if (const QString why = session.start({1280, 1024}); !why.isEmpty()) return x11kit::skip(why);
    QApplication app(argc, argv);
    if (!x11kit::Session::waitForWindowManager()) {
        std::printf("FAIL: openbox framed no window\n");
        return 1;
    }
    X11MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_monkey_test.moc"
