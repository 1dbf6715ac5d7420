#pragma once

// What the monkey's parts share: the expectation an action is checked against and the
// small rules and waits they all use. Private to MonkeyKit*.cpp.

#include "BoardKit.h"
#include "MonkeyKit.h"

#include "BoardState.h"
#include "Game.h"

#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>

namespace quorrel::monkeykit {

// What an action must do, worked out before it.
struct Monkey::Expectation {
    enum class Where { Board, NewBoard, Menu, Ended };
    enum class Play { Unchanged, WallOn, WallOff, Placed, TakenBack };
    enum class History { None, Undo, Redo };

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
    BoardState before;           // the play as it was
    // An undo or a redo: what the board's history must do, in the terms the board's words
    // are composed from, and how often it had spoken before the key.
    History history = History::None;
    HistoryStep step;
    int sayingsBefore = 0;
};

// A move the monkey saw made, as it keeps them to predict undo and redo.
struct Monkey::Played {
    Expectation::Play play = Expectation::Play::Unchanged;
    BarRef bar{};
    Int domino = 0;
};

namespace parts {

inline constexpr boardkit::Side Sides[] = {boardkit::Left, boardkit::Top, boardkit::Bottom,
                                           boardkit::Right};

// A domino fits on a bar that is open and has its two numbers either side.
bool fits(const BoardState& m, BarRef bar, Int domino);

// The side of a square that a drop at (x, y) places the domino on: the four sides in the
// order of their distance from the point, ties left, top, bottom, right; the first that
// fits. Null when none does.
std::optional<BarRef> nearestFittingSide(const BoardState& m, Int cell, Int domino, QPoint at,
                                         QSize size);

bool sameBar(BarRef a, BarRef b);

// The cell of one of the board's squares; -1 for any other widget.
Int cellOf(const ui::BoardWindow* board, const QWidget* w);
std::optional<BarRef> barOf(const ui::BoardWindow* board, const QWidget* w);

// Lets events run until `done`, in small steps, for at most two seconds.
void waitFor(const std::function<bool()>& done, const char* what);

// Keys go to the active window, and where the keyboard cursor is shows only then: a board
// behind a window that has just closed may not be active yet.
void activate(QWidget* window);

// Waits for a button that an access key has pressed to be clicked, which happens a
// moment later.
void letPressedButtonsGo(const QPointer<QWidget>& window);

} // namespace parts
} // namespace quorrel::monkeykit
