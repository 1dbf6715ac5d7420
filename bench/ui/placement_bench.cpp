// From the Create Puzzle key to the 9:9 board on the screen where it stays, against a plain
// Qt window with as many controls, placed before it is shown, from its construction to the
// same moment. Both run in one process on a private Xvfb with a window manager
// (QUORREL_WINDOW_MANAGER: openbox unless set), watched from another X connection as a
// player's screen shows them: the time is that of the last change the window went through
// before it settled, so a window that appears and then jumps is timed to its jump.
// Repetitions of the two are interleaved; the last line gives the ratio of the medians.
#include "X11Kit.h"

#include "BenchFlow.h"
#include "BoardWindow.h"
#include "StartWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

using namespace quorrel;

namespace {
constexpr QSize Screen{1600, 1000};
std::map<std::string, std::vector<double>> seconds;

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Runs the event loop until the watched window has been viewable and unchanged for a
// while; returns when it last changed, or 0 when it never showed.
long long settledAt(const x11kit::MapWatch& watch) {
    QElapsedTimer waited;
    waited.start();
    long long lastChange = 0;
    size_t changes = 0;
    QElapsedTimer still;
    while (waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto seen = watch.changes();
        if (seen.size() != changes) {
            changes = seen.size();
            lastChange = seen.back().ns;
            still.start();
        }
        if (!seen.empty() && seen.back().viewable && still.isValid() && still.elapsed() > 400)
            return lastChange;
    }
    return 0;
}

// Notes the id of each new board as soon as the board exists on the server.
class BoardIds : public QObject {
public:
    explicit BoardIds(x11kit::MapWatch& watch) : watch_(watch) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WinIdChange && o->objectName() == "BoardWindow")
            if (const WId id = static_cast<QWidget*>(o)->internalWinId())
                watch_.watch(unsigned(id));
        return false;
    }

private:
    x11kit::MapWatch& watch_;
};

void record(benchmark::State& state, const char* name, long long from, long long to) {
    if (!to) {
        state.SkipWithError("the window never settled on the screen");
        return;
    }
    const double s = double(to - from) / 1e9;
    state.SetIterationTime(s);
    seconds[name].push_back(s);
}

void gameBoard(benchmark::State& state) {
    x11kit::MapWatch watch(250);
    BoardIds ids(watch);
    benchFlow().showStartWindow();
    for (auto _ : state) {
        state.PauseTiming();
        ui::StartWindow* start = benchFlow().startWindow();
        if (!QTest::qWaitForWindowActive(start))
            state.SkipWithError("the start window never became active");
        QTest::qWait(300);
        start->sizeList()->setCurrentRow(6);
        state.ResumeTiming();
        const long long from = nowNs();
        QTest::keyClick(start->createPuzzleButton(), Qt::Key_Return);
        record(state, "game", from, settledAt(watch));
        // Back to the start window the way New Puzzle goes, so a window is always loaded.
        benchFlow().showStartWindow();
        benchFlow().unloadBoard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// As many controls as the 9:9 board: 110 squares, 241 bars, 55 pile labels, three
// buttons and a menu bar of three entries, at the board's final size and place.
void plainWindow(benchmark::State& state) {
    x11kit::MapWatch watch(250);
    const QPixmap face(32, 32);
    for (auto _ : state) {
        const long long from = nowNs();
        auto window = std::make_unique<QMainWindow>(nullptr, Qt::Window | Qt::CustomizeWindowHint |
                                                                 Qt::WindowTitleHint);
        window->setWindowTitle("Quorrel");
        for (const char* entry : {"&Help", "Hints", "&About"})
            window->menuBar()->addAction(entry);
        auto* client = new QWidget;
        window->setCentralWidget(client);
        for (int i = 0; i < 110; ++i) {
            auto* square = new QLabel(client);
            square->setPixmap(face);
            square->setGeometry(20 + i % 11 * 38, 20 + i / 11 * 38, 32, 32);
        }
        for (int i = 0; i < 241; ++i) {
            auto* bar = new QWidget(client);
            bar->setAutoFillBackground(true);
            bar->setGeometry(14 + i % 12 * 38, 14 + i / 12 * 19, i % 2 ? 44 : 6, i % 2 ? 6 : 44);
        }
        for (int i = 0; i < 55; ++i) {
            auto* pile = new QLabel(QString(" %1: %2").arg(i % 10).arg(i / 10), client);
            pile->setFrameShape(QFrame::Box);
            pile->setGeometry(458 + i % 10 * 46, 20 + i / 10 * 32, 36, 22);
        }
        for (const char* caption : {"hidden", "&New Puzzle", "E&xit"})
            new QPushButton(caption, client);
        // The 9:9 board's inside under openbox's frame.
        window->setFixedSize(948 - 2, 486 - 21);
        window->move((Screen.width() - 948) / 2, (Screen.height() - 486) / 2);
        watch.watch(unsigned(window->winId()));
        window->show();
        record(state, "plain", from, settledAt(watch));
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

BENCHMARK(gameBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(plainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    x11kit::Session session;
    const x11kit::WindowManager manager = x11kit::windowManagerFromEnvironment();
    const QString why = session.start(Screen, manager);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "placement_bench: %s\n", qPrintable(why));
        return 1;
    }
    QApplication app(argc, argv);
    if (!x11kit::Session::waitForWindowManager()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchFlow().destroyAll();
    const double game = median(seconds["game"]), plain = median(seconds["plain"]);
    std::printf("under %s: game %.1f ms, plain window %.1f ms (medians of %zu and %zu): %.2fx\n",
                qPrintable(x11kit::nameOf(manager)), game * 1e3, plain * 1e3,
                seconds["game"].size(), seconds["plain"].size(), plain > 0 ? game / plain : 0);
    benchmark::Shutdown();
}
