// How long the player waits: from Create Puzzle to a 9:9 board ready for play, and from a
// drop to its repaint on the screen. Prints the medians; fails only far beyond the budget,
// so that a loaded test machine does not make it flaky.
#include "BoardKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "Square.h"
#include "StartWindow.h"

#include "BoardState.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {
double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

#if defined(__SANITIZE_ADDRESS__)
constexpr double Slack = 20;
#else
constexpr double Slack = 3;
#endif
} // namespace

class BoardSpeedTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    void createPuzzleToReadyBoard() {
        std::vector<double> ms, painted;
        for (int run = 0; run < 15; ++run) {
            testkit::flow().showStartWindow();
            StartWindow* start = testkit::flow().startWindow();
            start->sizeList()->setCurrentRow(6);
            testkit::settle();
            QElapsedTimer clock;
            clock.start();
            start->createPuzzleButton()->click();
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents(); // the first paint of the board
            painted.push_back(double(clock.nsecsElapsed()) / 1e6);
            QVERIFY(testkit::flow().board());
            QCOMPARE(int(game().HighDouble), 9);
            reset();
        }
        const double m = median(ms);
        qInfo("Create Puzzle to a ready 9:9 board: median %.2f ms over %d runs, %.2f ms painted", m,
              int(ms.size()), median(painted));
        QVERIFY2(m < 15 * Slack, qPrintable(QString("%1 ms").arg(m)));
    }

    void dropAndRepaint() {
        BoardWindow* board = openBoard(9);
        const BoardState& m = game();
        board->activateWindow();
        testkit::settle();
        // A drop on a square and its take-back, over and over, painted each time.
        Int cell = -1;
        for (Int c = 0; c < m.NumCells() && cell < 0; ++c)
            if (m.CellCol(c) < m.NumCols) cell = c;
        const BarRef joint{Family::Vertical, m.VBarIndex(m.CellRow(cell), m.CellCol(cell))};
        const std::unique_ptr<QMimeData> data = dragData(board->pileLabel(m.BarDomino(joint)));
        std::vector<double> ms;
        for (int run = 0; run < 50; ++run) {
            QElapsedTimer clock;
            clock.start();
            drop(board->square(cell), *data, {30, 16});
            QCoreApplication::processEvents(); // the repaint
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            QCOMPARE(m.State(joint), BarJoint);
            QTest::mouseClick(bar(board, joint), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        const double med = median(ms);
        qInfo("Drop on a square with its repaint: median %.3f ms over %d drops", med,
              int(ms.size()));
        QVERIFY2(med < 1 * Slack, qPrintable(QString("%1 ms").arg(med)));
    }
};

QTEST_MAIN(BoardSpeedTest)
#include "board_speed_test.moc"
