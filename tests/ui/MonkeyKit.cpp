/*
 * Plays the program at random from a seed and checks it after each action. run() shows the start
 * window, then for each step sets up an Expectation, lets act() pick an action for the window that
 * is up, waits for things to settle, and asks verify() and then check() for a fault; the first one
 * ends the run. newBoard() resets what is remembered per game and has to run before a new board is
 * played or checked. Clicks and drags go through Hands, so their delivery can be swapped without
 * touching the choices.
 */
#include "MonkeyKit.h"
#include "MonkeyKitParts.h"

#include "BoardKit.h"
#include "HelpKit.h"
#include "MirrorKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "DominoMime.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "Game.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace quorrel::monkeykit {

using namespace quorrel::ui;
using namespace parts;
using boardkit::barText;
using boardkit::cellsOf;
using boardkit::Side;
using boardkit::sideOf;

namespace {
// QTest hands the click straight to the target, so whatever lies over it at that point plays no
// part.
class SentEvents : public Hands {
public:
    void click(QWidget* target, Qt::MouseButton button, QPoint at) override {
        QTest::mouseClick(target, button, Qt::NoModifier, at);
    }
    void dragPile(PileLabel* label, QWidget* target, QPoint at) override {
        const std::unique_ptr<QMimeData> data = boardkit::dragData(label);
        boardkit::drop(target, *data, at);
    }
    bool dropsForeignData() const override { return true; }
};
} // namespace

void Hands::key(QWidget* window, QKeyCombination key) {
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus && focus->isVisible() ? focus : window, key.key(),
                    key.keyboardModifiers());
}

std::unique_ptr<Hands> sentEvents() {
    return std::make_unique<SentEvents>();
}

Monkey::Monkey(std::uint64_t seed, Hands& hands) : random_(seed), hands_(hands) {}
Monkey::~Monkey() = default;

// n must be at least 1, as the distribution needs an upper bound no lower than 0; pointIn()
// therefore needs a widget with some width and height.
int Monkey::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}
bool Monkey::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}
QPoint Monkey::pointIn(const QWidget* w) {
    return {below(w->width()), below(w->height())};
}

void Monkey::note(const QString& what) {
    log_.push_back(QString("%1: %2").arg(step_ + 1).arg(what));
    // A hang shows no fault; QUORREL_MONKEY_TRACE=1 shows where it happened.
    static const bool trace = qEnvironmentVariableIsSet("QUORREL_MONKEY_TRACE");
    if (trace) qInfo("%s", qPrintable(log_.back()));
    // One line goes in and at most one out, so the log holds the last 40.
    if (log_.size() > 40) log_.pop_front();
}

QString Monkey::recentActions() const {
    return QStringList(log_.begin(), log_.end()).join("\n  ");
}

QString Monkey::summary() const {
    return QString("%1 games started (%2 of them 9:9), %3 won (%4 of them 9:9), %5 placements, "
                   "%6 take-backs, %7 walls, %8 help windows, %9 keys, %10 ends of the program, "
                   "%11 undos and %12 redos (%13 and %14 of them changed the board)")
        .arg(games_)
        .arg(bigGames_)
        .arg(wins_)
        .arg(bigWins_)
        .arg(placements_)
        .arg(takeBacks_)
        .arg(walls_)
        .arg(helpWindows_)
        .arg(keys_)
        .arg(ends_)
        .arg(undos_)
        .arg(redos_)
        .arg(undoneMoves_)
        .arg(redone_);
}

QString Monkey::run(int actions) {
    testkit::flow().showStartWindow();
    for (step_ = 0; step_ < actions; ++step_) {
        expected_ = std::make_unique<Expectation>();
        // Taken before act() touches the model, so the position before the move is still known
        // afterwards.
        if (const BoardWindow* board = testkit::flow().board())
            expected_->before = board->game().state();
        act();
        testkit::settle();
        // A failed QVERIFY in a helper only returns from that helper, so the failure has to be
        // looked up here to stop the run.
        if (fault_.isEmpty() && QTest::currentTestFailed())
            fault_ = "a check inside the action failed";
        if (fault_.isEmpty()) fault_ = verify();
        if (fault_.isEmpty()) fault_ = check();
        if (!fault_.isEmpty())
            return QString("after action %1 (%2): %3")
                .arg(step_ + 1)
                .arg(expected_->action, fault_);
        remember();
        if (expected_->where == Expectation::Where::Ended) restart();
    }
    return {};
}

// --- One action ------------------------------------------------------------------------

void Monkey::act() {
    if (BoardWindow* board = testkit::flow().board(); board && board->isVisible()) {
        if (board != board_) newBoard(board);
        boardAction(board);
    } else if (StartWindow* start = testkit::flow().startWindow(); start && start->isVisible()) {
        expected_->where = Expectation::Where::Menu;
        expected_->menuRow = start->sizeList()->currentRow();
        menuAction();
    } else {
        fault_ = "neither the board nor the start window is shown";
    }
}

void Monkey::newBoard(BoardWindow* board) {
    board_ = board;
    located_ = 0;
    solution_.clear();
    made_.clear();
    undone_.clear();
    historyRun_ = 0;
    // Slot 0 is a dummy, so a domino's number, counted from 1, indexes its place directly.
    pilePlaces_.assign(1, QRect());
    for (Int d = 1; d <= board->game().state().NumDominoes; ++d)
        pilePlaces_.push_back(board->pileLabel(d)->geometry());
    ++games_;
    bigGames_ += boardkit::game().HighDouble == 9;
    // Some games are played mostly at random, some mostly towards the solution.
    guided_ = 100 + below(400);
}

void Monkey::boardAction(BoardWindow* board) {
    // A run of history keys is mixed with other actions: about one turn in four goes elsewhere
    // without using up the count.
    if (historyRun_ > 0 && chance(0.75)) {
        --historyRun_;
        return historyKey(board);
    }
    // guided_ is in thousandths, drawn per game from 100 to 499: at 250, about a quarter of the
    // turns that reach this line go to guidedStep().
    if (below(1000) < guided_) return guidedStep(board);
    // A fresh draw, with running totals as bounds: the gap to the bound before is an action's
    // weight. clickBar gets 260 in 1000, dropAtRandom 640 - 300 = 340, boardButton the last 10.
    const int r = below(1000);
    if (r < 260) return clickBar(board);
    if (r < 300) return undoOrRedo(board);
    if (r < 640) return dropAtRandom(board);
    if (r < 720) return cursorKey(board);
    if (r < 800) return locate(board);
    if (r < 830) return pressPile(board);
    if (r < 850) return eraseRings(board);
    if (r < 890) return pressFromScreenReader(board);
    if (r < 900) return clickSquare(board);
    if (r < 935) return help(board);
    if (r < 945) return hints(board);
    if (r < 955) return about(board);
    if (r < 990) return boardKey(board);
    return boardButton(board);
}

// Whatever the action, the windows and the model agree.
QString Monkey::check() {
    if (expected_->where == Expectation::Where::Ended) return {};
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->objectName() + " is still open";
    if (testkit::flow().winDialog()) return "the win dialog is still registered";
    if (testkit::visibleTopLevels() != 1)
        return QString("%1 windows are shown").arg(testkit::visibleTopLevels());
    if (BoardWindow* board = testkit::flow().board()) {
        // The action itself may have opened this board. Without the reset, located_ would still
        // name a domino of the last game and boardFault() would judge the rings by it.
        if (board != board_) newBoard(board);
        if (QString fault = mirrorkit::modelFault(); !fault.isEmpty()) return fault;
        // Cleared as it is read, so just the check right after the action that set it demands the
        // full rings.
        const bool fresh = freshRings_;
        freshRings_ = false;
        return mirrorkit::boardFault(board, located_, fresh);
    }
    if (!testkit::flow().startWindow() || !testkit::flow().startWindow()->isVisible())
        return "no window is shown";
    if (testkit::flow().startWindow()->sizeList()->selectedItems().size() != 1)
        return "the size list has no selection";
    return {};
}

// After the end, the program starts again.
void Monkey::restart() {
    // Forgotten before the flow is reset, so the next board is taken as new.
    board_ = nullptr;
    testkit::resetFlow();
    testkit::flow().showStartWindow();
}

} // namespace quorrel::monkeykit
