// A thousand games in a row through Same Size must not make the process grow: every game
// loads a fresh board window and whatever it built has to go with it.
//
// QUORREL_MEMORY_GAMES=<n> plays n games instead (the valgrind run plays a few); the
// resident size is compared only when there are enough games for a trend to show.
#include "BoardKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmWinDom.h"

#include "ModQuorrel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUORREL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_UNDER_ASAN 1
#endif
#endif

using namespace quorrel;
using namespace quorrel::ui;

namespace {
constexpr int DefaultGames = 1000;
constexpr int WarmUpGames = 10;
constexpr int FewestGamesToCompare = 100;
constexpr qint64 AllowedGrowth = 1024 * 1024;

// Resident set size in bytes, from the second field of /proc/self/statm.
qint64 residentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

int gamesFromEnvironment() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUORREL_MEMORY_GAMES", &ok);
    return ok && n > 0 ? n : DefaultGames;
}
} // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void sameSizeAgainAndAgainDoesNotGrow() {
#ifdef QUORREL_UNDER_ASAN
        QSKIP("AddressSanitizer's quarantine holds freed memory on purpose");
#endif
        const int games = gamesFromEnvironment();
        boardkit::openBoard(3, boardkit::seededRandom(1));
        qint64 warm = 0;
        QElapsedTimer clock;
        clock.start();
        for (int game = 1; game <= games; ++game) {
            QPointer<FrmDomMain> board = Forms::board();
            QVERIFY(board);
            const bool won = playkit::winBoard(board, [](FrmWinDom* dialog) {
                QTest::mouseClick(dialog->CmdSame, Qt::LeftButton);
            });
            QVERIFY2(won, qPrintable(QString("game %1 was not won").arg(game)));
            // The old board goes with the deferred deletes; the new one is ready for play.
            testkit::settle();
            QVERIFY(board.isNull());
            QVERIFY(Forms::board() && Forms::board()->isVisible());
            QCOMPARE(Module().DominoesLeft, Module().NumDominoes);
            if (game == WarmUpGames) warm = residentBytes();
        }
        const qint64 last = residentBytes();
        qInfo("%d games in %.1f s; resident %.2f MiB after %d games, %.2f MiB at the end", games,
              double(clock.elapsed()) / 1000, double(warm) / (1 << 20), WarmUpGames,
              double(last) / (1 << 20));
        if (games < FewestGamesToCompare) return;
        QVERIFY(warm > 0 && last > 0);
        QVERIFY2(last - warm <= AllowedGrowth,
                 qPrintable(QString("grew by %1 KiB").arg((last - warm) / 1024)));
    }
};

QTEST_MAIN(MemoryTest)
#include "memory_test.moc"
