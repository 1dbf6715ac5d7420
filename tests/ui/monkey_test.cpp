// A monkey at the real windows: thousands of random clicks, drops, right clicks, menu
// entries, help windows and new games from one seeded random source, with the model and
// every control checked against each other after each action.
//
// QUORREL_MONKEY_SEED=<number> repeats a run, =random draws a seed from the clock;
// QUORREL_MONKEY_ACTIONS=<n> sets the number of actions (10000).
#include "BoardKit.h"
#include "HelpKit.h"
#include "MirrorKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "DominoMime.h"
#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <deque>
#include <random>
#include <set>

using namespace quorrel;
using namespace quorrel::ui;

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

QString barText(BarRef ref) {
    return QString("%1%2").arg(ref.family == Family::Vertical ? 'V' : 'H').arg(ref.index);
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // Plays `actions` actions; returns the first fault, or an empty string.
    QString run(int actions) {
        Forms::showMenu();
        for (step_ = 0; step_ < actions; ++step_) {
            act();
            testkit::settle();
            if (fault_.isEmpty() && QTest::currentTestFailed())
                fault_ = "a check inside the action failed";
            if (fault_.isEmpty()) fault_ = check();
            if (!fault_.isEmpty()) return QString("after action %1: %2").arg(step_ + 1).arg(fault_);
        }
        return {};
    }

    QString recentActions() const { return QStringList(log_.begin(), log_.end()).join("\n  "); }
    QString summary() const {
        return QString("%1 games started (%2 of them 9:9), %3 won (%4 of them 9:9), %5 placements, "
                       "%6 take-backs, %7 help windows")
            .arg(games_)
            .arg(bigGames_)
            .arg(wins_)
            .arg(bigWins_)
            .arg(placements_)
            .arg(takeBacks_)
            .arg(helpWindows_);
    }
    int wins() const { return wins_; }

private:
    // --- Random choices ----------------------------------------------------------------
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    QPoint pointIn(const QWidget* w) { return {below(w->width()), below(w->height())}; }
    template <class T> T any(const std::vector<T>& from) {
        return from[std::size_t(below(int(from.size())))];
    }

    void note(const QString& what) {
        log_.push_back(QString("%1: %2").arg(step_ + 1).arg(what));
        if (log_.size() > 40) log_.pop_front();
    }

    // --- One action ----------------------------------------------------------------------
    void act() {
        if (FrmDomMain* board = Forms::board(); board && board->isVisible()) {
            if (board != board_) newBoard(board);
            boardAction(board);
        } else if (FrmMenu* menu = Forms::menu(); menu && menu->isVisible()) {
            menuAction(menu);
        } else {
            fault_ = "neither the board nor the start window is shown";
        }
    }

    void newBoard(FrmDomMain* board) {
        board_ = board;
        located_ = 0;
        solution_.clear();
        ++games_;
        bigGames_ += Module().HighDouble == 9;
        if (expectedSize_ && Module().HighDouble != expectedSize_)
            fault_ = QString("a %1:%1 game started, not %2:%2")
                         .arg(Module().HighDouble)
                         .arg(expectedSize_);
        expectedSize_ = 0;
        // Some games are played mostly at random, some mostly towards the solution.
        guided_ = 100 + below(400);
    }

    void boardAction(FrmDomMain* board) {
        const int roll = below(1000);
        if (roll < guided_) return guidedStep(board);
        const int r = below(1000);
        if (r < 330) return clickBar(board);
        if (r < 720) return dropAtRandom(board);
        if (r < 820) return locate(board);
        if (r < 850) return pressPile(board);
        if (r < 870) return eraseRings(board);
        if (r < 910) return pressFromScreenReader(board);
        if (r < 920) return clickSquare(board);
        if (r < 960) return help(board);
        if (r < 975) return hints(board);
        if (r < 990) return about(board);
        return newPuzzle(board);
    }

    BarRef randomBar() {
        const ModQuorrel& m = Module();
        const Family f = chance(0.5) ? Family::Vertical : Family::Horizontal;
        return {f, Int(below(m.NumBars(f)))};
    }

    void click(QWidget* w, Qt::MouseButton button, const QString& what) {
        const QPoint at = pointIn(w);
        note(QString("%1 click on %2 at (%3, %4)")
                 .arg(button == Qt::LeftButton ? "left" : "right", what)
                 .arg(at.x())
                 .arg(at.y()));
        QTest::mouseClick(w, button, Qt::NoModifier, at);
    }

    void clickBar(FrmDomMain* board) {
        const BarRef ref = randomBar();
        const Int before = Module().State(ref);
        click(boardkit::bar(board, ref), chance(0.9) ? Qt::LeftButton : Qt::RightButton,
              "bar " + barText(ref));
        countTakeBack(before, Module().State(ref));
    }

    void clickSquare(FrmDomMain* board) {
        const Int cell = Int(below(Module().NumCells()));
        click(board->PicGrid[std::size_t(cell)], chance(0.5) ? Qt::LeftButton : Qt::RightButton,
              QString("square %1").arg(cell));
    }

    void countTakeBack(Int before, Int after) {
        takeBacks_ += before == BarJoint && after == BarOpen;
    }

    // A pile domino dropped anywhere: mostly one from the pile, sometimes one already on
    // the board or a number the game does not have, on a square, a bar or elsewhere.
    void dropAtRandom(FrmDomMain* board) {
        const ModQuorrel& m = Module();
        std::vector<Int> pile;
        for (Int d = 1; d <= m.NumDominoes; ++d)
            if (m.InPile[d] == True) pile.push_back(d);
        Int domino = 0;
        const int kind = below(100);
        if (kind < 85 && !pile.empty())
            domino = any(pile);
        else if (kind < 95)
            domino = Int(1 + below(m.NumDominoes));
        else
            domino =
                Int(chance(0.5) ? 0 : m.NumDominoes + 1 + below(MaxDominoes - m.NumDominoes + 5));

        QWidget* target = nullptr;
        QString what;
        const int where = below(100);
        if (where < 45) {
            const Int cell = Int(below(m.NumCells()));
            target = board->PicGrid[std::size_t(cell)];
            what = QString("square %1").arg(cell);
        } else if (where < 88) {
            const BarRef ref = randomBar();
            target = boardkit::bar(board, ref);
            what = "bar " + barText(ref);
        } else if (where < 94) {
            const Int d = Int(1 + below(m.NumDominoes));
            target = board->LblDomPile[std::size_t(d)];
            what = QString("pile domino %1").arg(d);
        } else if (where < 97) {
            target = board->client;
            what = "the background";
        } else {
            target = chance(0.5) ? board->CmdNew : board->CmdExit;
            what = target->objectName();
        }
        dropOn(board, domino, target, pointIn(target), what);
    }

    void dropOn(FrmDomMain* board, Int domino, QWidget* target, QPoint at, const QString& what) {
        const ModQuorrel& m = Module();
        std::unique_ptr<QMimeData> data;
        // Mostly the data of a real press on the pile label; sometimes the same domino
        // made up, as another program's drag would carry it, which the board refuses.
        const bool real =
            domino >= 1 && domino <= m.NumDominoes && m.InPile[domino] == True && chance(0.9);
        if (real) {
            data = boardkit::dragData(board->LblDomPile[std::size_t(domino)]);
        } else if (domino > MaxDominoes) {
            data = std::make_unique<QMimeData>();
            data->setData(DominoMimeType, "not a domino");
        } else {
            data.reset(dominoMimeData(domino));
        }
        note(QString("drop domino %1%2 on %3 at (%4, %5)")
                 .arg(domino)
                 .arg(real ? " (dragged)" : "", what)
                 .arg(at.x())
                 .arg(at.y()));
        const Int left = m.DominoesLeft;
        // Only a drop that may win opens a window; the dialog's choice ends it.
        playkit::withModal([&] { boardkit::drop(target, *data, at); },
                           [&](QWidget* modal) { chooseAfterWin(modal); });
        placements_ += Module().DominoesLeft < left || Forms::board() != board;
    }

    void chooseAfterWin(QWidget* modal) {
        auto* dialog = dynamic_cast<FrmWinDom*>(modal);
        if (!dialog) {
            fault_ = QString("a drop opened %1").arg(modal->objectName());
            modal->close();
            return;
        }
        ++wins_;
        bigWins_ += Module().HighDouble == 9;
        if (!Module().Won()) fault_ = "the win dialog came before the pile was empty";
        if (fault_.isEmpty()) fault_ = mirrorkit::modelFault();
        if (fault_.isEmpty()) fault_ = mirrorkit::boardFault(Forms::board(), located_);
        if (!fault_.isEmpty()) fault_ = "behind the win dialog: " + fault_;
        if (chance(0.85)) {
            note("won; Same Size");
            expectedSize_ = Module().HighDouble;
            QTest::mouseClick(dialog->CmdSame, Qt::LeftButton);
        } else {
            note("won; Change Size");
            QTest::mouseClick(dialog->CmdMenu, Qt::LeftButton);
        }
    }

    // One step towards a solution: off-solution dominoes go back, walls across its joints
    // go, and then its dominoes come, dropped on the joint or on a square next to it.
    void guidedStep(FrmDomMain* board) {
        const ModQuorrel& m = Module();
        if (solution_.empty()) solution_ = boardkit::solution();
        if (solution_.empty()) {
            fault_ = "the puzzle has no solution";
            return;
        }
        const std::set<std::pair<int, int>> joints = [&] {
            std::set<std::pair<int, int>> s;
            for (const BarRef& j : solution_)
                s.insert({int(j.family), j.index});
            return s;
        }();
        std::vector<BarRef> wrong, walled, open;
        for (Family f : {Family::Vertical, Family::Horizontal})
            for (Int i = 0; i < m.NumBars(f); ++i) {
                const BarRef ref{f, i};
                const bool inSolution = joints.count({int(f), i}) > 0;
                const Int state = m.State(ref);
                if (state == BarJoint && !inSolution) wrong.push_back(ref);
                if (state == BarWall && inSolution) walled.push_back(ref);
                if (state == BarOpen && inSolution) open.push_back(ref);
            }
        if (!wrong.empty()) {
            const BarRef ref = any(wrong);
            click(boardkit::bar(board, ref), Qt::LeftButton, "joint " + barText(ref) + " (guided)");
            countTakeBack(BarJoint, m.State(ref));
            return;
        }
        if (!walled.empty()) {
            const BarRef ref = any(walled);
            click(boardkit::bar(board, ref), Qt::LeftButton, "wall " + barText(ref) + " (guided)");
            return;
        }
        if (open.empty()) {
            fault_ = "nothing left to do towards the solution, yet no win";
            return;
        }
        const BarRef joint = any(open);
        const Int domino = m.BarDomino(joint);
        if (chance(0.6))
            return dropOn(board, domino, boardkit::bar(board, joint),
                          pointIn(boardkit::bar(board, joint)),
                          "joint " + barText(joint) + " (guided)");
        // Right next to the joint, so that it is the nearest side.
        const bool across = joint.family == Family::Vertical;
        const Int first = across ? m.CellIndex(m.VBarRow(joint.index), m.VBarCol(joint.index))
                                 : m.CellIndex(m.HBarRow(joint.index), m.HBarCol(joint.index));
        const bool second = chance(0.5);
        const Int cell = Int(first + (second ? (across ? 1 : m.NumCols) : 0));
        const int edge = second ? 0 : 31;
        const int along = 8 + below(17);
        const QPoint at = across ? QPoint(edge, along) : QPoint(along, edge);
        dropOn(board, domino, board->PicGrid[std::size_t(cell)], at,
               QString("square %1 (guided)").arg(cell));
    }

    void locate(FrmDomMain* board) {
        std::vector<Int> shown;
        for (Int d = 1; d <= Module().NumDominoes; ++d)
            if (!board->LblDomPile[std::size_t(d)]->isHidden()) shown.push_back(d);
        if (shown.empty()) return;
        const Int d = any(shown);
        click(board->LblDomPile[std::size_t(d)], Qt::RightButton, QString("pile domino %1").arg(d));
        located_ = d;
        freshRings_ = true;
    }

    // A left press on a pile label starts a drag, which ends at once where nothing takes it.
    void pressPile(FrmDomMain* board) {
        const Int d = Int(1 + below(Module().NumDominoes));
        PileLabel* label = board->LblDomPile[std::size_t(d)];
        if (label->isHidden()) return;
        note(QString("left press and release on pile domino %1").arg(d));
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, pointIn(label));
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, pointIn(label));
    }

    // Eight seconds go by.
    void eraseRings(FrmDomMain* board) {
        if (!board->TmrEraseCircles->isActive()) return;
        note("the rings' timer runs out");
        QMetaObject::invokeMethod(board->TmrEraseCircles, "timeout");
    }

    void pressFromScreenReader(FrmDomMain* board) {
        const BarRef ref = randomBar();
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(boardkit::bar(board, ref));
        QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
        if (!actions) {
            fault_ = "bar " + barText(ref) + " has no accessible actions";
            return;
        }
        note("screen reader presses bar " + barText(ref));
        const Int before = Module().State(ref);
        actions->doAction(QAccessibleActionInterface::pressAction());
        countTakeBack(before, Module().State(ref));
    }

    // Pages at random through the help chain from one of its entries, then closes it.
    void help(FrmDomMain* board) {
        const int entry = below(11);
        QAction* action = entry == 0   ? board->MnuWhat
                          : entry == 1 ? board->MnuHow
                                       : board->Tips[std::size_t(entry - 2)];
        const int pages = below(5);
        note(QString("%1, %2 pages on, close").arg(action->objectName()).arg(pages));
        helpkit::ModalScript script;
        for (int i = 0; i < pages; ++i)
            script << [this](QDialog* window) { pageOn(window); };
        script << [this](QDialog* window) { closeHelp(window, "CmdClose"); };
        runHelp(script, pages + 1, [action] { action->trigger(); });
    }

    void about(FrmDomMain* board) {
        note("About, close");
        helpkit::ModalScript script;
        script << [this](QDialog* window) { closeHelp(window, "CmdOK"); };
        runHelp(script, 1, [board] { board->MnuAbout->trigger(); });
    }

    void runHelp(helpkit::ModalScript& script, int windows, const std::function<void()>& open) {
        const QByteArray before = helpkit::puzzleState();
        const int played = script.run(open);
        helpWindows_ += played;
        if (played != windows)
            fault_ = QString("the help played %1 windows of %2").arg(played).arg(windows);
        else if (helpkit::puzzleState() != before)
            fault_ = "the help windows changed the game";
    }

    void pageOn(QDialog* window) {
        std::vector<QPushButton*> pagers;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->isVisible() && b->objectName() != "CmdClose") pagers.push_back(b);
        if (pagers.empty()) {
            fault_ = window->objectName() + " has nothing to page to";
            window->reject();
            return;
        }
        QPushButton* b = any(pagers);
        note("  " + window->objectName() + ": " + b->objectName());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void closeHelp(QDialog* window, const char* button) {
        if (chance(0.5)) {
            note("  " + window->objectName() + ": Escape");
            helpkit::type(window, "Escape");
        } else if (QPushButton* b = helpkit::button(window, button)) {
            note("  " + window->objectName() + ": " + button);
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            fault_ = window->objectName() + " has no " + button;
            window->reject();
        }
    }

    void hints(FrmDomMain* board) {
        note("Hints, OK");
        const bool came =
            playkit::withModal([board] { board->MnuHints->trigger(); },
                               [this](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   if (!box) {
                                       fault_ = "Hints opened " + modal->objectName();
                                       modal->close();
                                       return;
                                   }
                                   QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                               });
        if (!came) fault_ = "Hints showed no message";
    }

    void newPuzzle(FrmDomMain* board) {
        note("New Puzzle");
        QTest::mouseClick(board->CmdNew, Qt::LeftButton);
    }

    // The start window: mostly Create Puzzle at a size picked in the list, small sizes
    // most of the time so that games are won; now and then its own help.
    void menuAction(FrmMenu* menu) {
        if (chance(0.1)) {
            note("Huh ... ?, close");
            helpkit::ModalScript script;
            script << [this](QDialog* window) { closeHelp(window, "CmdClose"); };
            runHelp(script, 1, [menu] { menu->MnuHuh->trigger(); });
            return;
        }
        static constexpr int weights[] = {30, 30, 25, 4, 3, 3, 5}; // 3:3 .. 9:9
        int roll = below(100);
        int row = 0;
        while (roll >= weights[row])
            roll -= weights[row++];
        QListWidget* list = menu->ListPipSize;
        list->scrollToItem(list->item(row));
        note(QString("pick %1:%1, Create Puzzle").arg(row + MinHighDouble));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
        expectedSize_ = Int(row + MinHighDouble);
        QTest::mouseClick(menu->CmdGen, Qt::LeftButton);
    }

    // --- After each action -------------------------------------------------------------------
    QString check() {
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal->objectName() + " is still open";
        if (Forms::win()) return "the win dialog is still registered";
        if (testkit::visibleTopLevels() != 1)
            return QString("%1 windows are shown").arg(testkit::visibleTopLevels());
        if (FrmDomMain* board = Forms::board()) {
            if (board != board_) newBoard(board);
            if (!fault_.isEmpty()) return fault_;
            if (QString fault = mirrorkit::modelFault(); !fault.isEmpty()) return fault;
            const bool fresh = freshRings_;
            freshRings_ = false;
            return mirrorkit::boardFault(board, located_, fresh);
        }
        if (!Forms::menu() || !Forms::menu()->isVisible()) return "no window is shown";
        if (Forms::menu()->ListPipSize->selectedItems().size() != 1)
            return "the size list has no selection";
        return {};
    }

    std::mt19937_64 random_;
    int step_ = 0;
    QString fault_;
    std::deque<QString> log_;

    QPointer<FrmDomMain> board_;
    Int located_ = 0;
    bool freshRings_ = false;
    std::vector<BarRef> solution_;
    int guided_ = 0; // per mille of the actions that go towards the solution
    Int expectedSize_ = 0;

    int games_ = 0, bigGames_ = 0, wins_ = 0, bigWins_ = 0, placements_ = 0, takeBacks_ = 0,
        helpWindows_ = 0;
};
} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void randomPlayKeepsWindowsAndModelInStep() {
        const std::uint64_t seed = seedFromEnvironment();
        const int actions = actionsFromEnvironment();
        qInfo("monkey seed %llu, %d actions (QUORREL_MONKEY_SEED=%llu repeats this run)",
              qulonglong(seed), actions, qulonglong(seed));
        // The puzzles come from the same seed, so a run repeats exactly.
        FrmDomMain::setRandomSourceForTests(boardkit::seededRandom(unsigned(seed ^ (seed >> 32))));
        QElapsedTimer clock;
        clock.start();
        Monkey monkey(seed);
        const QString fault = monkey.run(actions);
        qInfo("%s in %.1f s", qPrintable(monkey.summary()), double(clock.elapsed()) / 1000);
        if (!fault.isEmpty()) {
            const QString report = QString("%1\nlast actions:\n  %2\nmonkey seed %3: rerun with "
                                           "QUORREL_MONKEY_SEED=%3")
                                       .arg(fault, monkey.recentActions())
                                       .arg(qulonglong(seed));
            QFAIL(qPrintable(report));
        }
        // A long run that never won would have missed the win dialog and the new games.
        if (actions >= 1000) QVERIFY2(monkey.wins() > 0, "no game was won");
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
