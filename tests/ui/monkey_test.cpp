// A monkey at the real windows: thousands of random clicks, drops, keys, undos and redos,
// close requests, menu entries, help windows, new games and ends of the program from one
// seeded random source. Each action must have had the effect the rules give it, and
// afterwards the model and every control must agree.
//
// QUORREL_MONKEY_SEED=<number> repeats a run, =random draws a seed from the clock;
// QUORREL_MONKEY_ACTIONS=<n> sets the number of actions (10000).
#include "BoardKit.h"
#include "MonkeyKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "TestKit.h"

#include <QtTest>

#include <chrono>

using namespace quorrel;

namespace {
constexpr std::uint64_t DefaultSeed = 20010220;
constexpr int DefaultActions = 10000;

std::uint64_t seedFromEnvironment() {
    const QByteArray wanted = qgetenv("QUORREL_MONKEY_SEED");
    if (wanted == "random")
        return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    bool ok = false;
    const qulonglong seed = wanted.toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

int actionsFromEnvironment() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUORREL_MONKEY_ACTIONS", &ok);
    return ok && n > 0 ? n : DefaultActions;
}
} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void everyActionHasItsEffect() {
        const std::uint64_t seed = seedFromEnvironment();
        const int actions = actionsFromEnvironment();
        qInfo("monkey seed %llu, %d actions (QUORREL_MONKEY_SEED=%llu repeats this run)",
              qulonglong(seed), actions, qulonglong(seed));
        // The puzzles come from the same seed, so a run repeats exactly.
        testkit::flow().setRandomSource(boardkit::seededRandom(unsigned(seed ^ (seed >> 32))));
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<monkeykit::Hands> hands = monkeykit::sentEvents();
        monkeykit::Monkey monkey(seed, *hands);
        const QString fault = monkey.run(actions);
        qInfo("%s in %.1f s", qPrintable(monkey.summary()), double(clock.elapsed()) / 1000);
        if (!fault.isEmpty()) {
            const QString report = QString("%1\nlast actions:\n  %2\nmonkey seed %3: rerun with "
                                           "QUORREL_MONKEY_SEED=%3")
                                       .arg(fault, monkey.recentActions())
                                       .arg(qulonglong(seed));
            QFAIL(qPrintable(report));
        }
        // A long run that never won, never ended or never redid a move would have missed
        // the win dialog, the new games, the ways out and the history's both ways.
        if (actions >= 1000) {
            QVERIFY2(monkey.wins() > 0, "no game was won");
            QVERIFY2(monkey.ends() > 0, "the program never ended");
            QVERIFY2(monkey.redone() > 0, "no move was undone and made again");
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
