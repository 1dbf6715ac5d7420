// Every way from one game to the next, and every help window, the Hints box and About,
// again and again, must leave the heap as it found it: whatever a board or a window built
// has to go with it. Heap bytes in use are counted, not the resident size, which moves
// with the allocator's and the kernel's own choices and drowns a small leak.
//
// Each round first warms up (caches, glyphs, the first pictures), then notes the bytes
// in use, repeats its step many more times and notes them again. A leak of one QObject
// or of one 100-byte block per step shows as steady growth over the repeats.
//
// QUORREL_MEMORY_GAMES=<n> repeats each step n times instead (the valgrind run plays a
// few); the heap is compared only when there are enough repeats for a leak to show.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "StartWindow.h"
#include "SteadyMenuArrows.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <functional>

// Last: it defines the allocator entry points that the headers above declare.
#include "HeapInUse.h"

using namespace quorrel;
using namespace quorrel::ui;

namespace {
constexpr int DefaultRepeats = 400;
constexpr int WarmUps = 150;
constexpr int FewestRepeatsToCompare = 100;
// Allowed growth per step, on average: a third of the smallest leak to be caught, one
// block of 100 bytes. What stays below it over hundreds of steps is a cache settling,
// not a leak.
constexpr qint64 AllowedBytesPerStep = 36;
// The offscreen platform keeps a record of every native window it has made, and each
// opening of a menu and its submenu makes two.
constexpr qint64 AllowedBytesPerMenuOpening = AllowedBytesPerStep + 150;

int repeatsFromEnvironment() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUORREL_MEMORY_GAMES", &ok);
    return ok && n > 0 ? n : DefaultRepeats;
}

// The start window's list at 3:3, then Create Puzzle: the shortest game.
void createSmallPuzzle() {
    StartWindow* start = testkit::flow().startWindow();
    QVERIFY(start && start->isVisible());
    QListWidget* list = start->sizeList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(start->createPuzzleButton(), Qt::LeftButton);
    testkit::settle();
    QVERIFY(testkit::flow().board() && testkit::flow().board()->isVisible());
    QCOMPARE(boardkit::game().HighDouble, Int(3));
}

// Wins the board on the screen and answers the win dialog with one of its buttons.
void winAndChoose(QPushButton* (WinDialog::*choice)() const) {
    QPointer<BoardWindow> board = testkit::flow().board();
    QVERIFY(board);
    const bool won = playkit::winBoard(board, [choice](WinDialog* dialog) {
        QTest::mouseClick((dialog->*choice)(), Qt::LeftButton);
    });
    QVERIFY(won);
    testkit::settle();
    QVERIFY(board.isNull());
}

// Opens a help window with `open` and closes it with its button `closer`, by Escape
// every other time.
void openAndClose(const std::function<void()>& open, const char* closer) {
    static bool byKey = false;
    byKey = !byKey;
    testkit::ModalScript script;
    script << [closer](QDialog* window) {
        if (byKey)
            helpkit::type(window, "Escape");
        else
            QTest::mouseClick(helpkit::button(window, closer), Qt::LeftButton);
    };
    QCOMPARE(script.run(open), 1);
    testkit::settle();
}

QAction* boardEntry(BoardWindow::Entry entry) {
    return testkit::flow().board()->menuEntry(entry);
}

// Help, Tips for solving and the tip, each clicked on the board's menu. The pointer
// highlights each entry on its way, as a player's does.
void openTipFromMenu(int tip) {
    BoardWindow* board = testkit::flow().board();
    const auto click = [](QWidget* menu, QRect entry) {
        QTest::mouseMove(menu, entry.center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, entry.center());
    };
    QMenuBar* bar = board->menuBar();
    auto* help = board->findChild<QMenu*>("helpMenu");
    auto* tips = board->findChild<QMenu*>("tipsMenu");
    QVERIFY(help && tips);
    click(bar, bar->actionGeometry(help->menuAction()));
    QVERIFY(help->isVisible());
    click(help, help->actionGeometry(tips->menuAction()));
    QVERIFY(tips->isVisible());
    click(tips, tips->actionGeometry(board->tipEntry(tip)));
}

struct Round {
    QByteArray name;
    bool fromMenu; // starts at the start window rather than on a board
    std::function<void()> step;
    qint64 allowedPerStep = AllowedBytesPerStep;
};

const std::vector<Round>& rounds() {
    static const std::vector<Round> all = [] {
        std::vector<Round> r = {
            {"Same Size", false, [] { winAndChoose(&WinDialog::sameSizeButton); }},
            {"Change Size", false,
             [] {
                 winAndChoose(&WinDialog::changeSizeButton);
                 createSmallPuzzle();
             }},
            {"New Puzzle", false,
             [] {
                 // One domino placed first, so the board goes with a game in progress.
                 BoardWindow* board = testkit::flow().board();
                 const BarRef joint = boardkit::solution().front();
                 QVERIFY(boardkit::dropDomino(board, boardkit::game().BarDomino(joint),
                                              boardkit::bar(board, joint), {2, 2}));
                 QTest::mouseClick(board->newPuzzleButton(), Qt::LeftButton);
                 testkit::settle();
                 createSmallPuzzle();
             }},
            {"What", false,
             [] {
                 openAndClose([] { boardEntry(BoardWindow::Entry::What)->trigger(); },
                              "closeButton");
             }},
            {"How", false,
             [] {
                 openAndClose([] { boardEntry(BoardWindow::Entry::How)->trigger(); },
                              "closeButton");
             }},
            {"Huh", true,
             [] {
                 openAndClose([] { testkit::flow().startWindow()->huhEntry()->trigger(); },
                              "closeButton");
             }},
            {"About", false,
             [] {
                 openAndClose([] { boardEntry(BoardWindow::Entry::About)->trigger(); }, "okButton");
             }},
            {"Hints", false,
             [] {
                 const bool came = testkit::withModal(
                     [] { boardEntry(BoardWindow::Entry::Hints)->trigger(); },
                     [](QDialog* modal) {
                         auto* box = qobject_cast<QMessageBox*>(modal);
                         QVERIFY(box);
                         QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                     });
                 QVERIFY(came);
                 testkit::settle();
             }},
        };
        for (int tip = 1; tip <= 9; ++tip)
            r.push_back({"Tip " + QByteArray::number(tip), false, [tip] {
                             openAndClose(
                                 [tip] { testkit::flow().board()->tipEntry(tip)->trigger(); },
                                 "closeButton");
                         }});
        for (int tip : {1, 7})
            r.push_back({"Tip " + QByteArray::number(tip) + " from the menu", false,
                         [tip] { openAndClose([tip] { openTipFromMenu(tip); }, "closeButton"); },
                         AllowedBytesPerMenuOpening});
        return r;
    }();
    return all;
}
} // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    // The menus drawn as the game's own style draws them.
    void initTestCase() { QApplication::setStyle(new SteadyMenuArrows); }
    void cleanup() { boardkit::reset(); }

    // A closed menu is no longer linked to the application's focus tracking; a link left
    // behind at every opening is a few bytes, too few for the heap count to tell from the
    // offscreen platform's own records.
    void closedMenusKeepNoFocusLink() {
        boardkit::openBoard(3, boardkit::seededRandom(1));
        testkit::settle();
        BoardWindow* board = testkit::flow().board();
        for (int i = 0; i < 3; ++i)
            openAndClose([] { openTipFromMenu(1); }, "closeButton");
        for (const char* name : {"helpMenu", "tipsMenu"}) {
            auto* menu = board->findChild<QMenu*>(name);
            QVERIFY(menu);
            QVERIFY(menu->windowHandle());
            QVERIFY2(!QObject::disconnect(menu->windowHandle(), &QWindow::focusObjectChanged, qApp,
                                          nullptr),
                     qPrintable(menu->objectName()));
        }
    }

    void repeatingLeavesTheHeapAsItWas_data() {
        QTest::addColumn<int>("round");
        for (std::size_t i = 0; i < rounds().size(); ++i)
            QTest::newRow(rounds()[i].name.constData()) << int(i);
    }

    void repeatingLeavesTheHeapAsItWas() {
        QFETCH(int, round);
        const Round& r = rounds()[std::size_t(round)];
        const int repeats = repeatsFromEnvironment();
        if (r.fromMenu)
            testkit::flow().showStartWindow();
        else
            boardkit::openBoard(3, boardkit::seededRandom(1));
        testkit::settle();

        qint64 before = 0;
        QElapsedTimer clock;
        clock.start();
        const bool compare = repeats >= FewestRepeatsToCompare;
        const int warmUps = compare ? WarmUps : 0;
        for (int i = 1; i <= warmUps + repeats; ++i) {
            if (i == warmUps + 1) {
                testkit::letTimersRun();
                before = heapInUse();
            }
            r.step();
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("step %1 failed").arg(i)));
            QCOMPARE(testkit::visibleTopLevels(), 1);
        }
        testkit::letTimersRun();
        const qint64 growth = heapInUse() - before;
        qInfo("%s: %d times in %.2f s; heap in use grew by %lld bytes over the last %d",
              r.name.constData(), warmUps + repeats, double(clock.elapsed()) / 1000,
              qlonglong(growth), repeats);
        if (!compare) return;
        QVERIFY2(growth <= r.allowedPerStep * repeats,
                 qPrintable(QString("%1 bytes in use more after %2 times (%3 per time)")
                                .arg(growth)
                                .arg(repeats)
                                .arg(double(growth) / repeats, 0, 'f', 1)));
    }
};

QTEST_MAIN(MemoryTest)
#include "memory_test.moc"
