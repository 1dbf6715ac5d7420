// Another X client drags the game's own type over the board through XDND and never answers
// the request for the data, as a hung or hostile program may. The board refuses the drag
// without asking for its data, so every XdndPosition has its answer at once and the game
// keeps running meanwhile. The test starts its own Xvfb and openbox; without them it is
// skipped, or fails where QUORREL_X11_REQUIRED is set, as in CI.
#include "BoardKit.h"
#include "ForgedDrag.h"
#include "X11Kit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "DominoMime.h"
#include "PileLabel.h"
#include "Square.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace quorrel;

namespace {
QPoint middleOnScreen(const QWidget* w) {
    return w->mapToGlobal(w->rect().center());
}
} // namespace

class X11ForgedDragTest : public QObject {
    Q_OBJECT

private slots:
    void forgedDragIsRefusedWithoutWaiting() {
        ui::BoardWindow* board = boardkit::openBoard(6);
        QVERIFY(QTest::qWaitForWindowExposed(board));
        QTest::qWait(300);
        const std::vector<QPoint> over{middleOnScreen(board->square(0)),
                                       middleOnScreen(board->bar({Family::Vertical, 1})),
                                       middleOnScreen(board->square(9))};
        // How long the game's own thread goes without running its timers.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longestGap = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(5);
        x11::ForgedDrag drag(unsigned(board->winId()), ui::DominoMimeType, over);
        QVERIFY(QTest::qWaitFor([&] { return drag.done(); }, 60000));
        tick.stop();
        const x11::ForgedDrag::Result& r = drag.result();
        QVERIFY(r.connected);
        QString waits;
        for (long long ms : r.statusMs)
            waits += QString(" %1").arg(ms);
        qInfo("status after ms:%s; finished after %lld ms; longest pause of the game %lld ms",
              qPrintable(waits), r.finishedMs, longestGap);
        for (long long ms : r.statusMs) {
            QVERIFY2(ms >= 0, "a position had no status");
            QVERIFY2(ms < 500, qPrintable("the board took" + waits + " ms to answer"));
        }
        QVERIFY(r.finishedMs >= 0 && r.finishedMs < 500);
        QVERIFY2(!r.accepted, "the board would take another program's drag");
        QCOMPARE(r.dataRequests, 0);
        QVERIFY2(longestGap < 300,
                 qPrintable(QString("the game stood still for %1 ms").arg(longestGap)));
        QVERIFY(board->pileLabel(1)->isVisible());
    }
};

int main(int argc, char** argv) {
    return x11kit::runOnX11({1024, 768}, argc, argv, [&] {
        X11ForgedDragTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "x11_forged_drag_test.moc"
