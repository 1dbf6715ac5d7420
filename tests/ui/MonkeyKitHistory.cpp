// The monkey's undo and redo: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y from whichever control holds
// the focus, predicted from the monkey's own record of the moves it saw made, never from
// the game's.
#include "MonkeyKit.h"
#include "MonkeyKitParts.h"

#include "BoardKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "BoardWindow.h"
#include "MoveWords.h"
#include "PileLabel.h"

#include "BoardState.h"
#include "Game.h"

#include <QtTest>

namespace quorrel::monkeykit {

using namespace quorrel::ui;
using namespace parts;
using boardkit::barText;
using Play = Monkey::Expectation::Play;
using History = Monkey::Expectation::History;

namespace {
Play opposite(Play play) {
    switch (play) {
    case Play::WallOn:
        return Play::WallOff;
    case Play::WallOff:
        return Play::WallOn;
    case Play::Placed:
        return Play::TakenBack;
    case Play::TakenBack:
        return Play::Placed;
    case Play::Unchanged:
        break;
    }
    return Play::Unchanged;
}

MoveKind kindOf(Play play) {
    switch (play) {
    case Play::WallOn:
        return MoveKind::WallMarked;
    case Play::WallOff:
        return MoveKind::WallRemoved;
    case Play::Placed:
        return MoveKind::Placed;
    case Play::TakenBack:
        return MoveKind::TakenBack;
    case Play::Unchanged:
        break;
    }
    return MoveKind::None;
}

// Whether the board as it is lets `play` be made again: a history step changes nothing
// where the board no longer shows what the move expects.
bool playable(const BoardState& m, Play play, BarRef bar, Int domino) {
    switch (play) {
    case Play::WallOn:
        return m.State(bar) == BarOpen;
    case Play::WallOff:
        return m.State(bar) == BarWall;
    case Play::Placed:
        return m.InPile[domino] && fits(m, bar, domino);
    case Play::TakenBack:
        return m.State(bar) == BarJoint && m.BarDomino(bar) == domino;
    case Play::Unchanged:
        break;
    }
    return false;
}

QString describe(Play play, BarRef bar, Int domino) {
    switch (play) {
    case Play::WallOn:
        return "a wall on bar " + barText(bar);
    case Play::WallOff:
        return "no wall on bar " + barText(bar);
    case Play::Placed:
        return QString("domino %1 onto bar %2").arg(domino).arg(barText(bar));
    case Play::TakenBack:
        return QString("domino %1 off bar %2").arg(domino).arg(barText(bar));
    case Play::Unchanged:
        break;
    }
    return "nothing";
}
} // namespace

// A run of undo and redo keys begins, to come among the next actions, so that a redo meets
// what was just undone about as often as a list that a new move has cleared.
void Monkey::undoOrRedo(BoardWindow* board) {
    historyRun_ = below(8);
    historyKey(board);
}

void Monkey::historyKey(BoardWindow* board) {
    Expectation& e = *expected_;
    if (chance(0.25)) {
        // The keys are the window's, whichever control holds the focus.
        e.focusNot = board->focusWidget();
        note("Tab on the board, before undo or redo");
        press(board, Qt::Key_Tab, "Tab");
    }
    const bool undo = chance(0.55);
    const int way = below(2);
    const QKeyCombination key = undo       ? Qt::CTRL | Qt::Key_Z
                                : way == 0 ? Qt::CTRL | Qt::SHIFT | Qt::Key_Z
                                           : Qt::CTRL | Qt::Key_Y;
    e.history = undo ? History::Undo : History::Redo;
    HistoryStep& step = e.step;
    step.outcome = HistoryOutcome::Empty;
    QString effect = undo ? "nothing to undo" : "nothing to redo";
    if (const std::vector<Played>& from = undo ? made_ : undone_; !from.empty()) {
        const Played& move = from.back();
        const Play play = undo ? opposite(move.play) : move.play;
        step.move = {kindOf(move.play), move.bar, move.domino};
        step.outcome = HistoryOutcome::Mismatch;
        effect = "nothing, the board has changed";
        if (playable(e.before, play, move.bar, move.domino)) {
            step.outcome = HistoryOutcome::Done;
            e.play = play;
            e.bar = move.bar;
            e.domino = move.domino;
            // A redone placement that empties the pile wins, as a drop would.
            e.win = play == Play::Placed && e.before.DominoesLeft == 1;
            step.change.kind = kindOf(play);
            step.change.bar = move.bar;
            step.change.domino = move.domino;
            step.change.won = e.win;
            effect = describe(play, move.bar, move.domino);
        }
    }
    activate(board);
    QWidget* focus = board->focusWidget();
    e.action = QString("%1, the focus on %2: %3")
                   .arg(undo       ? "Ctrl+Z"
                        : way == 0 ? "Ctrl+Shift+Z"
                                   : "Ctrl+Y",
                        focus ? focus->objectName() : "nothing", effect);
    note(e.action);
    e.sayingsBefore = boardkit::sayings(board);
    ++keys_;
    testkit::withModal([&] { hands_.key(board, key); },
                       [this](QDialog* modal) { chooseAfterWin(modal); });
}

// The board says each undo and redo once, in the words that its moves' words give the
// step the monkey predicted.
QString Monkey::saidFault(const BoardState& want) {
    const Expectation& e = *expected_;
    const QString wanted = e.history == History::Undo ? MoveWords::undone(want, e.step)
                                                      : MoveWords::redone(want, e.step);
    const QString said = boardkit::news(board_);
    const int times = boardkit::sayings(board_) - e.sayingsBefore;
    if (times != 1)
        return QString("the board spoke %1 times, not once, the last \"%2\"").arg(times).arg(said);
    if (said != wanted) return QString("the board said \"%1\", not \"%2\"").arg(said, wanted);
    return {};
}

// A domino back in the pile shows where it stood before it was placed.
QString Monkey::pilePlaceFault(Int domino) {
    if (std::size_t(domino) >= pilePlaces_.size()) return {};
    const QRect now = board_->pileLabel(domino)->geometry();
    const QRect place = pilePlaces_[std::size_t(domino)];
    if (now == place) return {};
    return QString("pile domino %1 came back at (%2, %3) %4 x %5, not at (%6, %7) %8 x %9")
        .arg(domino)
        .arg(now.x())
        .arg(now.y())
        .arg(now.width())
        .arg(now.height())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// A new move goes on the record and forgets what was undone; an undo or a redo moves the
// last move from one list to the other, unless it changed nothing. A new board starts
// both lists afresh (newBoard).
void Monkey::remember() {
    const Expectation& e = *expected_;
    if (e.where != Expectation::Where::Board) return;
    if (e.history == History::None) {
        if (e.play == Play::Unchanged) return;
        made_.push_back({e.play, e.bar, e.domino});
        undone_.clear();
        return;
    }
    const bool undo = e.history == History::Undo;
    ++(undo ? undos_ : redos_);
    if (e.step.outcome != HistoryOutcome::Done) return;
    ++(undo ? undoneMoves_ : redone_);
    std::vector<Played>& from = undo ? made_ : undone_;
    (undo ? undone_ : made_).push_back(from.back());
    from.pop_back();
}

} // namespace quorrel::monkeykit
