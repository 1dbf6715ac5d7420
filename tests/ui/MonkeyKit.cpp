#include "MonkeyKit.h"

#include "BoardKit.h"
#include "HelpKit.h"
#include "MirrorKit.h"
#include "ModalKit.h"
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
using boardkit::barText;
using boardkit::cellsOf;
using boardkit::Side;
using boardkit::sideOf;

namespace {
constexpr Side Sides[] = {boardkit::Left, boardkit::Top, boardkit::Bottom, boardkit::Right};

// A domino fits on a bar that is open and has its two numbers either side.
bool fits(const ModQuorrel& m, BarRef bar, Int domino) {
    if (m.State(bar) != BarOpen) return false;
    const auto [a, b] = cellsOf(m, bar);
    return m.DominoOf[m.CellValue(a)][m.CellValue(b)] == domino;
}

// The side of a square that a drop at (x, y) places the domino on: the four sides in the
// order of their distance from the point, ties left, top, bottom, right; the first that
// fits. Null when none does.
std::optional<BarRef> nearestFittingSide(const ModQuorrel& m, Int cell, Int domino, QPoint at,
                                         QSize size) {
    const int distance[4] = {at.x(), at.y(), size.height() - at.y(), size.width() - at.x()};
    std::array<int, 4> order = {0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return distance[a] < distance[b]; });
    for (int side : order)
        if (fits(m, sideOf(cell, Sides[side]), domino)) return sideOf(cell, Sides[side]);
    return std::nullopt;
}

bool sameBar(BarRef a, BarRef b) {
    return a.family == b.family && a.index == b.index;
}

// Keys go to the active window, and where the keyboard cursor is shows only then: a board
// behind a window that has just closed may not be active yet.
void activate(QWidget* window);

// The cell of one of the board's squares; -1 for any other widget.
Int cellOf(const FrmDomMain* board, const QWidget* w) {
    const auto* square = dynamic_cast<const Square*>(w);
    return square && board->square(square->index()) == square ? square->index() : Int(-1);
}
std::optional<BarRef> barOf(const FrmDomMain* board, const QWidget* w) {
    const auto* bar = dynamic_cast<const Bar*>(w);
    const BarRef ref = bar ? BarRef{bar->family(), bar->index()} : BarRef{};
    if (bar && board->bar(ref) == bar) return ref;
    return std::nullopt;
}

// Lets events run until `done`, in small steps, for at most two seconds.
void waitFor(const std::function<bool()>& done, const char* what) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 2000) {
            QTest::qFail(qPrintable(QString("no %1 in two seconds").arg(what)), __FILE__, __LINE__);
            return;
        }
        QTest::qWait(2);
    }
}

void activate(QWidget* window) {
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    waitFor([window] { return QApplication::activeWindow() == window; }, "activation");
}

// Waits for a button that an access key has pressed to be clicked, which happens a
// moment later.
void letPressedButtonsGo(const QPointer<QWidget>& window) {
    waitFor(
        [&window] {
            if (!window) return true;
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->isDown()) return false;
            return true;
        },
        "click after the access key");
}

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

std::unique_ptr<Hands> sentEvents() {
    return std::make_unique<SentEvents>();
}

// What an action must do, worked out before it.
struct Monkey::Expectation {
    enum class Where { Board, NewBoard, Menu, Ended };
    enum class Play { Unchanged, WallOn, WallOff, Placed, TakenBack };

    QString action;
    Where where = Where::Board;
    Int size = 0;    // of the new board
    int menuRow = 3; // the start window's selection
    Play play = Play::Unchanged;
    BarRef bar{};
    Int domino = 0;
    bool win = false; // the win dialog must come
    bool winSeen = false;
    bool ringsTimer = false;     // the rings' timer must run
    QWidget* focusNot = nullptr; // the focus must have moved off this control
    ModQuorrel before;           // the play as it was
};

Monkey::Monkey(std::uint64_t seed, Hands& hands) : random_(seed), hands_(hands) {}
Monkey::~Monkey() = default;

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
    if (log_.size() > 40) log_.pop_front();
}

QString Monkey::recentActions() const {
    return QStringList(log_.begin(), log_.end()).join("\n  ");
}

QString Monkey::summary() const {
    return QString("%1 games started (%2 of them 9:9), %3 won (%4 of them 9:9), %5 placements, "
                   "%6 take-backs, %7 walls, %8 help windows, %9 keys, %10 ends of the program")
        .arg(games_)
        .arg(bigGames_)
        .arg(wins_)
        .arg(bigWins_)
        .arg(placements_)
        .arg(takeBacks_)
        .arg(walls_)
        .arg(helpWindows_)
        .arg(keys_)
        .arg(ends_);
}

QString Monkey::run(int actions) {
    Forms::showMenu();
    for (step_ = 0; step_ < actions; ++step_) {
        expected_ = std::make_unique<Expectation>();
        if (const FrmDomMain* board = Forms::board()) expected_->before = board->game();
        act();
        testkit::settle();
        if (fault_.isEmpty() && QTest::currentTestFailed())
            fault_ = "a check inside the action failed";
        if (fault_.isEmpty()) fault_ = verify();
        if (fault_.isEmpty()) fault_ = check();
        if (!fault_.isEmpty())
            return QString("after action %1 (%2): %3")
                .arg(step_ + 1)
                .arg(expected_->action, fault_);
        if (expected_->where == Expectation::Where::Ended) restart();
    }
    return {};
}

// --- One action ------------------------------------------------------------------------

void Monkey::act() {
    if (FrmDomMain* board = Forms::board(); board && board->isVisible()) {
        if (board != board_) newBoard(board);
        boardAction(board);
    } else if (FrmMenu* menu = Forms::menu(); menu && menu->isVisible()) {
        expected_->where = Expectation::Where::Menu;
        expected_->menuRow = menu->ListPipSize->currentRow();
        menuAction();
    } else {
        fault_ = "neither the board nor the start window is shown";
    }
}

void Monkey::newBoard(FrmDomMain* board) {
    board_ = board;
    located_ = 0;
    solution_.clear();
    ++games_;
    bigGames_ += boardkit::game().HighDouble == 9;
    // Some games are played mostly at random, some mostly towards the solution.
    guided_ = 100 + below(400);
}

void Monkey::boardAction(FrmDomMain* board) {
    if (below(1000) < guided_) return guidedStep(board);
    const int r = below(1000);
    if (r < 300) return clickBar(board);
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

BarRef Monkey::randomBar() {
    const ModQuorrel& m = boardkit::game();
    const Family f = chance(0.5) ? Family::Vertical : Family::Horizontal;
    return {f, Int(below(m.NumBars(f)))};
}

// A click on a bar: an open bar becomes a wall, a wall goes, a joint gives its domino
// back; a locked bar takes no clicks.
void Monkey::expectClickOn(BarRef ref) {
    Expectation& e = *expected_;
    const ModQuorrel& m = e.before;
    e.bar = ref;
    switch (m.State(ref)) {
    case BarOpen:
        e.play = Expectation::Play::WallOn;
        break;
    case BarWall:
        e.play = Expectation::Play::WallOff;
        break;
    case BarJoint: {
        const auto [a, b] = cellsOf(m, ref);
        e.play = Expectation::Play::TakenBack;
        e.domino = m.DominoOf[m.CellValue(a)][m.CellValue(b)];
        break;
    }
    default:
        break;
    }
}

void Monkey::clickBar(FrmDomMain* board) {
    const BarRef ref = randomBar();
    const bool left = chance(0.9);
    const QPoint at = pointIn(boardkit::bar(board, ref));
    expected_->action = QString("%1 click on bar %2 at (%3, %4)")
                            .arg(left ? "left" : "right", barText(ref))
                            .arg(at.x())
                            .arg(at.y());
    note(expected_->action);
    if (left)
        clickAt(board, boardkit::bar(board, ref), at, expected_->action);
    else
        hands_.click(boardkit::bar(board, ref), Qt::RightButton, at);
}

// A left click on the board: whatever bar the pointer reaches there takes it. Bars run
// over each other at the crossings, and on a real screen the one in front is clicked.
void Monkey::clickAt(FrmDomMain* board, QWidget* target, QPoint at, const QString& what) {
    const QWidget* reached = hands_.reach(target, at).first;
    if (const std::optional<BarRef> ref = barOf(board, reached)) {
        if (reached != target) expected_->action = what + ", reaching bar " + barText(*ref);
        expectClickOn(*ref);
    }
    hands_.click(target, Qt::LeftButton, at);
}

void Monkey::clickButton(QWidget* button) {
    const QPoint at = pointIn(button);
    const QWidget* reached = hands_.reach(button, at).first;
    if (reached != button) {
        fault_ = QString("the pointer on %1 reaches %2")
                     .arg(button->objectName(), reached ? reached->objectName() : "nothing");
        return;
    }
    hands_.click(button, Qt::LeftButton, at);
}

void Monkey::clickSquare(FrmDomMain* board) {
    const Int cell = Int(below(boardkit::game().NumCells()));
    Square* square = board->square(cell);
    expected_->action = QString("click on square %1").arg(cell);
    note(expected_->action);
    hands_.click(square, chance(0.5) ? Qt::LeftButton : Qt::RightButton, pointIn(square));
}

void Monkey::pressFromScreenReader(FrmDomMain* board) {
    const BarRef ref = randomBar();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(boardkit::bar(board, ref));
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions) {
        fault_ = "bar " + barText(ref) + " has no accessible actions";
        return;
    }
    expected_->action = "screen reader presses bar " + barText(ref);
    note(expected_->action);
    expectClickOn(ref);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// A pile domino dropped anywhere: mostly a real drag from the pile, sometimes data that
// no drag of this board's pile carries, on a square, a bar or elsewhere.
void Monkey::dropAtRandom(FrmDomMain* board) {
    const ModQuorrel& m = boardkit::game();
    std::vector<Int> pile;
    for (Int d = 1; d <= m.NumDominoes; ++d)
        if (m.InPile[d] == FlagTrue) pile.push_back(d);
    Int domino =
        pile.empty() ? Int(1 + below(m.NumDominoes)) : pile[std::size_t(below(int(pile.size())))];
    QWidget* target = nullptr;
    QString what;
    const int where = below(100);
    if (where < 45) {
        const Int cell = Int(below(m.NumCells()));
        target = board->square(cell);
        what = QString("square %1").arg(cell);
    } else if (where < 88) {
        const BarRef ref = randomBar();
        target = boardkit::bar(board, ref);
        what = "bar " + barText(ref);
    } else if (where < 94) {
        const Int d = Int(1 + below(m.NumDominoes));
        target = board->pileLabel(d);
        what = QString("pile domino %1").arg(d);
    } else if (where < 97) {
        target = board->client;
        what = "the background";
    } else {
        target = chance(0.5) ? board->CmdNew : board->CmdExit;
        what = target->objectName();
    }
    if (pile.empty() || (hands_.dropsForeignData() && chance(0.08))) domino = -domino;
    dropOn(board, domino, target, pointIn(target), what);
}

// A drop of `domino` from the pile; a negative number drops data that no drag of this
// board's pile carries: the number alone, the data of an earlier drag, or something
// that is not a domino at all.
void Monkey::dropOn(FrmDomMain* board, Int domino, QWidget* target, QPoint at,
                    const QString& what) {
    Expectation& e = *expected_;
    const ModQuorrel& m = e.before;
    const bool real = domino > 0;
    std::unique_ptr<QMimeData> data;
    QString kind;
    if (!real) {
        Int number = Int(-domino);
        const int k = below(3);
        if (k == 0) {
            data.reset(dominoMimeData(number));
            kind = "the number alone";
        } else if (k == 1 && m.DominoesLeft > 0) {
            std::vector<PileLabel*> shown;
            for (Int d = 1; d <= m.NumDominoes; ++d)
                if (m.InPile[d] == FlagTrue) shown.push_back(board->pileLabel(d));
            const auto anyShown = [&] { return shown[std::size_t(below(int(shown.size())))]; };
            PileLabel* earlier = anyShown();
            data = boardkit::dragData(earlier);
            boardkit::dragData(anyShown());
            number = earlier->domino();
            kind = "the data of an earlier drag";
        } else {
            data = std::make_unique<QMimeData>();
            data->setData(DominoMimeType, "not a domino");
            kind = "not a domino";
        }
        domino = number;
    }
    e.action = QString("drop domino %1%2 on %3 at (%4, %5)")
                   .arg(domino)
                   .arg(real ? "" : " (" + kind + ")", what)
                   .arg(at.x())
                   .arg(at.y());
    note(e.action);
    if (real) {
        // The drop goes to the control that the pointer reaches, or to none.
        const auto [reached, point] = hands_.reach(target, at);
        if (reached != target)
            e.action += QString(", reaching %1").arg(reached ? reached->objectName() : "nothing");
        std::optional<BarRef> joint;
        if (const Int cell = cellOf(board, reached); cell >= 0) {
            joint = nearestFittingSide(m, cell, domino, point, reached->size());
        } else if (const std::optional<BarRef> bar = barOf(board, reached)) {
            if (fits(m, *bar, domino)) joint = bar;
        }
        if (joint) {
            e.play = Expectation::Play::Placed;
            e.bar = *joint;
            e.domino = domino;
            e.win = m.DominoesLeft == 1;
        }
    }
    PileLabel* label = board->pileLabel(domino);
    // Only a drop that may win opens a window; the dialog's choice ends it.
    testkit::withModal(
        [&] {
            if (real)
                hands_.dragPile(label, target, at);
            else
                boardkit::drop(target, *data, at);
        },
        [this](QDialog* modal) { chooseAfterWin(modal); });
}

// Behind the win dialog the board shows the last placement; then one of the dialog's
// ways out, by mouse, key or close request.
void Monkey::chooseAfterWin(QWidget* modal) {
    Expectation& e = *expected_;
    e.winSeen = true;
    auto* dialog = dynamic_cast<FrmWinDom*>(modal);
    if (!dialog) {
        fault_ = QString("a drop opened %1").arg(modal->objectName());
        modal->close();
        return;
    }
    ++wins_;
    bigWins_ += boardkit::game().HighDouble == 9;
    if (!e.win) fault_ = "the win dialog came, but the pile was not emptied";
    if (fault_.isEmpty()) fault_ = verify();
    if (fault_.isEmpty()) fault_ = mirrorkit::modelFault();
    if (fault_.isEmpty()) fault_ = mirrorkit::boardFault(Forms::board(), located_);
    if (!fault_.isEmpty()) fault_ = "behind the win dialog: " + fault_;
    // From here on the board is to go.
    e.play = Expectation::Play::Unchanged;
    const int way = below(100);
    QString how;
    if (way < 55) {
        e.where = Expectation::Where::NewBoard;
        e.size = boardkit::game().HighDouble;
        if (chance(0.6)) {
            how = "Same Size";
            clickButton(dialog->CmdSame);
        } else if (chance(0.7)) {
            how = "Enter";
            press(dialog, Qt::Key_Return, how);
        } else {
            how = "Alt+S";
            press(dialog, Qt::ALT | Qt::Key_S, how);
        }
    } else if (way < 85) {
        e.where = Expectation::Where::Menu;
        e.menuRow = 3;
        if (chance(0.7)) {
            how = "Change Size";
            clickButton(dialog->CmdMenu);
        } else {
            how = "Alt+C";
            press(dialog, Qt::ALT | Qt::Key_C, how);
        }
    } else {
        e.where = Expectation::Where::Ended;
        const int k = below(4);
        if (k == 0) {
            how = "Quit";
            clickButton(dialog->CmdQuit);
        } else if (k == 1) {
            how = "Escape";
            press(dialog, Qt::Key_Escape, how);
        } else if (k == 2) {
            how = "Alt+Q";
            press(dialog, Qt::ALT | Qt::Key_Q, how);
        } else {
            how = "a close request";
            dialog->close();
        }
    }
    note("won; " + how);
    e.action += "; won; " + how;
}

// One step towards a solution: off-solution dominoes go back, walls across its joints
// go, and then its dominoes come, dropped on the joint or on a square next to it.
void Monkey::guidedStep(FrmDomMain* board) {
    const ModQuorrel& m = boardkit::game();
    if (solution_.empty()) solution_ = boardkit::solution();
    if (solution_.empty()) {
        fault_ = "the puzzle has no solution";
        return;
    }
    std::set<std::pair<int, int>> joints;
    for (const BarRef& j : solution_)
        joints.insert({int(j.family), j.index});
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
    const auto any = [this](const std::vector<BarRef>& from) {
        return from[std::size_t(below(int(from.size())))];
    };
    if (!wrong.empty() || !walled.empty()) {
        const BarRef ref = any(!wrong.empty() ? wrong : walled);
        const QPoint at = pointIn(boardkit::bar(board, ref));
        expected_->action = QString("click on %1 %2 (guided)")
                                .arg(m.State(ref) == BarJoint ? "joint" : "wall", barText(ref));
        note(expected_->action);
        clickAt(board, boardkit::bar(board, ref), at, expected_->action);
        return;
    }
    if (open.empty()) {
        fault_ = "nothing left to do towards the solution, yet no win";
        return;
    }
    const BarRef joint = any(open);
    const Int domino = m.BarDomino(joint);
    Bar* bar = boardkit::bar(board, joint);
    if (chance(0.6))
        return dropOn(board, domino, bar, pointIn(bar), "joint " + barText(joint) + " (guided)");
    // Close to the joint on one of its squares, mostly the nearest side, now and then
    // farther in.
    const bool across = joint.family == Family::Vertical;
    const auto [first, second] = cellsOf(m, joint);
    const bool onSecond = chance(0.5);
    const Int cell = onSecond ? second : first;
    Square* square = board->square(cell);
    const int side = across ? square->width() : square->height();
    const int depth = below(side / 2 + 1);
    const int edge = onSecond ? depth : side - 1 - depth;
    const int along = below(across ? square->height() : square->width());
    const QPoint at = across ? QPoint(edge, along) : QPoint(along, edge);
    dropOn(board, domino, square, at, QString("square %1 (guided)").arg(cell));
}

void Monkey::locate(FrmDomMain* board) {
    std::vector<Int> shown;
    for (Int d = 1; d <= boardkit::game().NumDominoes; ++d)
        if (!board->pileLabel(d)->isHidden()) shown.push_back(d);
    if (shown.empty()) return;
    const Int d = shown[std::size_t(below(int(shown.size())))];
    PileLabel* label = board->pileLabel(d);
    expected_->action = QString("right click on pile domino %1").arg(d);
    note(expected_->action);
    expected_->ringsTimer = true;
    hands_.click(label, Qt::RightButton, pointIn(label));
    located_ = d;
    freshRings_ = true;
}

// A left click on a pile label starts a drag, which ends where nothing takes it.
void Monkey::pressPile(FrmDomMain* board) {
    const Int d = Int(1 + below(boardkit::game().NumDominoes));
    PileLabel* label = board->pileLabel(d);
    if (label->isHidden()) return;
    expected_->action = QString("left click on pile domino %1").arg(d);
    note(expected_->action);
    hands_.dragPile(label, label, pointIn(label));
}

// Eight seconds go by.
void Monkey::eraseRings(FrmDomMain* board) {
    if (!board->TmrEraseCircles->isActive()) return;
    expected_->action = "the rings' timer runs out";
    note(expected_->action);
    QMetaObject::invokeMethod(board->TmrEraseCircles, "timeout");
}

// Pages at random through the help chain from one of its entries, then closes it.
void Monkey::help(FrmDomMain* board) {
    const int entry = below(12);
    QAction* action = entry == 0   ? board->menuEntry(FrmDomMain::Entry::What)
                      : entry == 1 ? board->menuEntry(FrmDomMain::Entry::How)
                      : entry == 2 ? nullptr // F1
                                   : board->tipEntry(entry - 2);
    const int pages = below(5);
    expected_->action =
        QString("%1, %2 pages on, close").arg(action ? action->objectName() : "F1").arg(pages);
    note(expected_->action);
    runHelp(
        [this, action, board] {
            if (action)
                action->trigger();
            else
                press(board, Qt::Key_F1, "F1");
        },
        pages, "CmdClose");
}

void Monkey::about(FrmDomMain* board) {
    expected_->action = "About, close";
    note(expected_->action);
    runHelp([board] { board->menuEntry(FrmDomMain::Entry::About)->trigger(); }, 0, "CmdOK");
}

void Monkey::runHelp(const std::function<void()>& open, int pages, const char* closer) {
    testkit::ModalScript script;
    for (int i = 0; i < pages; ++i)
        script << [this](QDialog* window) { pageOn(window); };
    script << [this, closer](QDialog* window) { closeHelp(window, closer); };
    const int played = script.run(open);
    helpWindows_ += played;
    if (played != pages + 1)
        fault_ = QString("the help played %1 windows of %2").arg(played).arg(pages + 1);
}

void Monkey::pageOn(QWidget* window) {
    std::vector<QPushButton*> pagers;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->objectName() != "CmdClose") pagers.push_back(b);
    if (pagers.empty()) {
        fault_ = window->objectName() + " has nothing to page to";
        window->close();
        return;
    }
    QPushButton* b = pagers[std::size_t(below(int(pagers.size())))];
    note("  " + window->objectName() + ": " + b->objectName());
    clickButton(b);
}

void Monkey::closeHelp(QWidget* window, const char* closer) {
    const int way = below(3);
    if (way == 0) {
        note("  " + window->objectName() + ": Escape");
        press(window, Qt::Key_Escape, "Escape");
    } else if (way == 1) {
        note("  " + window->objectName() + ": a close request");
        window->close();
    } else if (QPushButton* b = helpkit::button(window, closer)) {
        note("  " + window->objectName() + ": " + closer);
        clickButton(b);
    } else {
        fault_ = window->objectName() + " has no " + closer;
        window->close();
    }
}

void Monkey::hints(FrmDomMain* board) {
    expected_->action = "Hints, OK";
    note(expected_->action);
    const bool came =
        testkit::withModal([board] { board->menuEntry(FrmDomMain::Entry::Hints)->trigger(); },
                           [this](QDialog* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               if (!box) {
                                   fault_ = "Hints opened " + modal->objectName();
                                   modal->close();
                                   return;
                               }
                               clickButton(box->button(QMessageBox::Ok));
                           });
    if (!came) fault_ = "Hints showed no message";
}

// A key into a window, to its focused control as the keyboard would.
void Monkey::press(QWidget* window, QKeyCombination key, const QString& what) {
    ++keys_;
    const QPointer<QWidget> guard = window; // the key may unload it
    // Keys go to the active window; a dialog that shares its owner's activation is not it.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        waitFor([window] { return QApplication::activeWindow() == window; }, "activation");
    }
    QWidget* focus = window->focusWidget();
    QWidget* target = focus && focus->isVisible() ? focus : window;
    Q_UNUSED(what);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    if (key.keyboardModifiers() & Qt::AltModifier) letPressedButtonsGo(guard);
}

// Keys on the board: Escape and Exit's access key end the program, New Puzzle's goes
// back to the start window, Tab moves the focus and Enter presses the focused button
// (the hidden default button does nothing).
void Monkey::boardKey(FrmDomMain* board) {
    Expectation& e = *expected_;
    activate(board);
    const int k = below(100);
    QWidget* focus = board->focusWidget();
    if (k < 40) {
        e.action = "Tab on the board";
        e.focusNot = focus;
        note(e.action);
        press(board, Qt::Key_Tab, e.action);
    } else if (k < 92 && board->cursorTarget()) {
        // With the keyboard cursor shown, Enter and Escape are the cursor's.
        cursorAct(board, k < 80 ? Qt::Key_Return : Qt::Key_Escape);
    } else if (k < 80) {
        e.action = QString("Enter on the board, the focus on %1")
                       .arg(focus ? focus->objectName() : "nothing");
        if (focus == board->CmdNew) e.where = Expectation::Where::Menu;
        if (focus == board->CmdExit) e.where = Expectation::Where::Ended;
        note(e.action);
        press(board, Qt::Key_Return, e.action);
    } else if (k < 92) {
        e.action = "Escape on the board";
        e.where = Expectation::Where::Ended;
        note(e.action);
        press(board, Qt::Key_Escape, e.action);
    } else if (k < 96) {
        e.action = "Alt+N on the board";
        e.where = Expectation::Where::Menu;
        note(e.action);
        press(board, Qt::ALT | Qt::Key_N, e.action);
    } else {
        e.action = "Alt+X on the board";
        e.where = Expectation::Where::Ended;
        note(e.action);
        press(board, Qt::ALT | Qt::Key_X, e.action);
    }
}

// The keyboard cursor's keys, where the focus is when the board opens: the moves of the
// cursor change nothing; Space on a bar is its click, Enter on a bar drops the domino its
// squares show, either on a pile domino rings it, two digits ring that domino, Escape
// hides the cursor (or, with none shown, ends the program).
void Monkey::cursorKey(FrmDomMain* board) {
    if (board->focusWidget() != board->CmdHidden) return;
    activate(board);
    static constexpr Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                        Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
    const int k = below(100);
    if (k < 45) {
        const Qt::Key key = moves[below(6)];
        const bool ctrl = chance(0.15);
        expected_->action = QString("cursor key %1%2").arg(ctrl ? "Ctrl+" : "").arg(int(key), 0, 16);
        note(expected_->action);
        press(board, ctrl ? Qt::CTRL | key : QKeyCombination(key), expected_->action);
    } else if (k < 53) {
        expected_->action = "P, into the pile or out";
        note(expected_->action);
        press(board, Qt::Key_P, expected_->action);
    } else if (k < 72) {
        cursorAct(board, Qt::Key_Space);
    } else if (k < 93) {
        cursorAct(board, Qt::Key_Return);
    } else if (k < 97) {
        const ModQuorrel& m = expected_->before;
        const int a = below(10);
        const int b = below(10);
        expected_->action = QString("digits %1 %2").arg(a).arg(b);
        note(expected_->action);
        if (a <= m.HighDouble && b <= m.HighDouble && m.InPile[m.DominoOf[a][b]] == FlagTrue) {
            expected_->ringsTimer = true;
            located_ = m.DominoOf[a][b];
            freshRings_ = true;
        }
        press(board, Qt::Key(Qt::Key_0 + a), expected_->action);
        press(board, Qt::Key(Qt::Key_0 + b), expected_->action);
    } else {
        cursorAct(board, Qt::Key_Escape);
    }
}

// Space, Enter or Escape where the cursor is.
void Monkey::cursorAct(FrmDomMain* board, Qt::Key key) {
    Expectation& e = *expected_;
    const ModQuorrel& m = e.before;
    activate(board);
    QWidget* at = board->cursorTarget();
    e.action = QString("%1 with the cursor on %2")
                   .arg(key == Qt::Key_Space ? "Space" : key == Qt::Key_Escape ? "Escape" : "Enter")
                   .arg(at ? at->accessibleName() : "nothing");
    note(e.action);
    if (key == Qt::Key_Escape) {
        if (!at) e.where = Expectation::Where::Ended;
        press(board, key, e.action);
        return;
    }
    if (auto* label = dynamic_cast<PileLabel*>(at)) {
        if (m.InPile[label->domino()] != FlagTrue) {
            fault_ = "the cursor is on domino " + label->text() + ", which is on the board";
            return;
        }
        e.ringsTimer = true;
        located_ = label->domino();
        freshRings_ = true;
    } else if (auto* bar = dynamic_cast<Bar*>(at)) {
        const BarRef ref{bar->family(), bar->index()};
        if (key == Qt::Key_Space) {
            if (bar->isEnabled()) expectClickOn(ref);
        } else if (!m.IsBorder(ref)) {
            const auto [a, b] = cellsOf(m, ref);
            const Int domino = m.DominoOf[m.CellValue(a)][m.CellValue(b)];
            if (fits(m, ref, domino) && m.InPile[domino] == FlagTrue) {
                e.play = Expectation::Play::Placed;
                e.bar = ref;
                e.domino = domino;
                e.win = m.DominoesLeft == 1;
            }
        }
    }
    testkit::withModal([&] { press(board, key, e.action); },
                       [this](QDialog* modal) { chooseAfterWin(modal); });
}

// New Puzzle, Exit or a close request from the window manager.
void Monkey::boardButton(FrmDomMain* board) {
    Expectation& e = *expected_;
    const int k = below(100);
    if (k < 70) {
        e.action = "New Puzzle";
        e.where = Expectation::Where::Menu;
        note(e.action);
        clickButton(board->CmdNew);
    } else if (k < 85) {
        e.action = "Exit";
        e.where = Expectation::Where::Ended;
        note(e.action);
        clickButton(board->CmdExit);
    } else {
        e.action = "a close request to the board";
        e.where = Expectation::Where::Ended;
        note(e.action);
        board->close();
    }
}

// The start window: mostly Create Puzzle at a size picked in the list, small sizes most
// of the time so that games are won, by mouse or by keys; now and then its own help,
// and now and then Quit.
void Monkey::menuAction() {
    Expectation& e = *expected_;
    FrmMenu* menu = Forms::menu();
    QListWidget* list = menu->ListPipSize;
    const int r = below(100);
    if (r < 8) {
        e.action = "Huh ... ?, close";
        note(e.action);
        runHelp([menu] { menu->MnuHuh->trigger(); }, 0, "CmdClose");
        return;
    }
    if (r < 14) {
        e.where = Expectation::Where::Ended;
        const int k = below(4);
        e.action = k == 0   ? "Quit"
                   : k == 1 ? "Escape in the start window"
                   : k == 2 ? "Alt+Q in the start window"
                            : "a close request to the start window";
        note(e.action);
        if (k == 0)
            clickButton(menu->CmdQuit);
        else if (k == 1)
            press(menu, Qt::Key_Escape, e.action);
        else if (k == 2)
            press(menu, Qt::ALT | Qt::Key_Q, e.action);
        else
            menu->close();
        return;
    }
    if (r < 30) {
        // Up or Down in the list, or Tab, then look again next time.
        QWidget* focus = menu->focusWidget();
        if (focus == list && chance(0.8)) {
            const bool down = chance(0.5);
            e.action = down ? "Down in the size list" : "Up in the size list";
            e.menuRow = std::clamp(list->currentRow() + (down ? 1 : -1), 0, list->count() - 1);
            note(e.action);
            press(menu, down ? Qt::Key_Down : Qt::Key_Up, e.action);
        } else {
            e.action = "Tab in the start window";
            e.focusNot = focus;
            note(e.action);
            press(menu, Qt::Key_Tab, e.action);
        }
        return;
    }
    static constexpr int weights[] = {30, 30, 25, 4, 3, 3, 5}; // 3:3 .. 9:9
    int roll = below(100);
    int row = 0;
    while (roll >= weights[row])
        roll -= weights[row++];
    list->scrollToItem(list->item(row));
    note(QString("pick %1:%1").arg(row + MinHighDouble));
    hands_.click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
    testkit::settle();
    if (list->currentRow() != row) {
        fault_ = QString("a click on %1:%1 selected row %2")
                     .arg(row + MinHighDouble)
                     .arg(list->currentRow());
        return;
    }
    e.where = Expectation::Where::NewBoard;
    e.size = Int(row + MinHighDouble);
    const int k = below(100);
    QWidget* focus = menu->focusWidget();
    if (k < 60) {
        e.action = QString("%1:%1, Create Puzzle").arg(e.size);
        note(e.action);
        clickButton(menu->CmdGen);
    } else if (k < 95) {
        e.action = QString("%1:%1, Enter, the focus on %2")
                       .arg(e.size)
                       .arg(focus ? focus->objectName() : "nothing");
        // Enter presses the focused button, or else the default one.
        if (focus == menu->CmdQuit) e.where = Expectation::Where::Ended;
        note(e.action);
        press(menu, Qt::Key_Return, e.action);
    } else {
        e.action = QString("%1:%1, Alt+P").arg(e.size);
        note(e.action);
        press(menu, Qt::ALT | Qt::Key_P, e.action);
    }
}

// --- After each action -------------------------------------------------------------------

// Whether the action did exactly what was expected of it.
QString Monkey::verify() {
    using Where = Expectation::Where;
    using Play = Expectation::Play;
    Expectation& e = *expected_;
    const bool inWinDialog = Forms::win() != nullptr;
    if (e.win && !e.winSeen && !inWinDialog) return "the last domino went, but no win dialog came";
    if (!e.win && e.winSeen) return "a win dialog came without a win";

    if (e.where == Where::Ended) {
        if (!Forms::endRequested()) return "the program was to end, but it goes on";
        if (Forms::menu() || Forms::board() || Forms::win() || testkit::visibleTopLevels() != 0)
            return "the program ended, but windows are left";
        ++ends_;
        return {};
    }
    if (Forms::endRequested()) return "the program ended";
    if (e.where == Where::Menu || (e.where == Where::NewBoard && !inWinDialog)) {
        FrmMenu* menu = Forms::menu();
        FrmDomMain* board = Forms::board();
        if (e.where == Where::Menu) {
            if (board) return "the board is still there; the start window was to come";
            if (!menu || !menu->isVisible()) return "the start window was to come";
            if (e.focusNot && menu->focusWidget() == e.focusNot)
                return "Tab left the focus where it was";
            if (menu->ListPipSize->currentRow() != e.menuRow)
                return QString("the start window has row %1 selected, not %2")
                    .arg(menu->ListPipSize->currentRow())
                    .arg(e.menuRow);
            return {};
        }
        if (!board || board == board_) return "no new board came";
        if (menu) return "the start window is still there";
        if (boardkit::game().HighDouble != e.size)
            return QString("a %1:%1 game started, not %2:%2")
                .arg(boardkit::game().HighDouble)
                .arg(e.size);
        if (boardkit::game().DominoesLeft != boardkit::game().NumDominoes)
            return "the new game has dominoes placed";
        return {};
    }

    // The same board, with exactly the expected change in its play.
    if (Forms::board() != board_ || !board_) return "the board was replaced";
    if (e.focusNot && board_->focusWidget() == e.focusNot) return "Tab left the focus where it was";
    if (e.ringsTimer && !board_->TmrEraseCircles->isActive())
        return "the rings' timer does not run";
    ModQuorrel want = e.before;
    const auto sidesChange = [&](int by) {
        for (Int cell : cellsOf(want, e.bar))
            for (Side s : Sides)
                if (const BarRef ref = sideOf(cell, s); !sameBar(ref, e.bar)) want.State(ref) += by;
    };
    switch (e.play) {
    case Play::Unchanged:
        break;
    case Play::WallOn:
        want.State(e.bar) = BarWall;
        ++walls_;
        break;
    case Play::WallOff:
        want.State(e.bar) = BarOpen;
        break;
    case Play::Placed:
        want.State(e.bar) = BarJoint;
        sidesChange(4);
        for (Int cell : cellsOf(want, e.bar))
            want.CellCovered[cell] = FlagTrue;
        want.InPile[e.domino] = FlagFalse;
        --want.DominoesLeft;
        ++placements_;
        break;
    case Play::TakenBack:
        want.State(e.bar) = BarOpen;
        sidesChange(-4);
        for (Int cell : cellsOf(want, e.bar))
            want.CellCovered[cell] = FlagFalse;
        want.InPile[e.domino] = FlagTrue;
        ++want.DominoesLeft;
        ++takeBacks_;
        break;
    }
    const ModQuorrel& m = boardkit::game();
    // The change itself first, in words, then anything else that differs.
    if (e.play != Play::Unchanged && m.State(e.bar) != want.State(e.bar)) {
        const QString was = QString("bar %1 went from %2 to %3")
                                .arg(barText(e.bar))
                                .arg(e.before.State(e.bar))
                                .arg(m.State(e.bar));
        switch (e.play) {
        case Play::WallOn:
            return "no wall was marked: " + was;
        case Play::WallOff:
            return "the wall stayed: " + was;
        case Play::Placed:
            return QString("domino %1 was to lie across bar %2: ")
                       .arg(e.domino)
                       .arg(barText(e.bar)) +
                   was;
        default:
            return QString("domino %1 was to come back from bar %2: ")
                       .arg(e.domino)
                       .arg(barText(e.bar)) +
                   was;
        }
    }
    for (Family f : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < m.NumBars(f); ++i)
            if (m.State({f, i}) != want.State({f, i}))
                return QString("bar %1 has state %2, not %3")
                    .arg(barText({f, i}))
                    .arg(m.State({f, i}))
                    .arg(want.State({f, i}));
    for (Int c = 0; c < m.NumCells(); ++c)
        if (m.CellCovered[c] != want.CellCovered[c])
            return QString("square %1 covered %2, not %3")
                .arg(c)
                .arg(m.CellCovered[c])
                .arg(want.CellCovered[c]);
    for (Int d = 1; d <= m.NumDominoes; ++d)
        if (m.InPile[d] != want.InPile[d])
            return QString("domino %1 in the pile %2, not %3")
                .arg(d)
                .arg(m.InPile[d])
                .arg(want.InPile[d]);
    if (m.DominoesLeft != want.DominoesLeft)
        return QString("%1 dominoes left, not %2").arg(m.DominoesLeft).arg(want.DominoesLeft);
    return {};
}

// Whatever the action, the windows and the model agree.
QString Monkey::check() {
    if (expected_->where == Expectation::Where::Ended) return {};
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->objectName() + " is still open";
    if (Forms::win()) return "the win dialog is still registered";
    if (testkit::visibleTopLevels() != 1)
        return QString("%1 windows are shown").arg(testkit::visibleTopLevels());
    if (FrmDomMain* board = Forms::board()) {
        if (board != board_) newBoard(board);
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

// After the end, the program starts again.
void Monkey::restart() {
    board_ = nullptr;
    testkit::resetForms();
    Forms::showMenu();
}

} // namespace quorrel::monkeykit
