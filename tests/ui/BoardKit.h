#pragma once

#include "BoardWindow.h"
#include "Types.h"

#include <QColor>
#include <QMimeData>
#include <QPoint>
#include <QString>

#include <array>

#include <functional>
#include <memory>
#include <vector>

namespace quorrel {
struct BoardState;
}

namespace quorrel::ui {
class Bar;
class PileLabel;
class Square;
} // namespace quorrel::ui

namespace quorrel::boardkit {

// A repeatable random source: the same seed always lays the same puzzle.
std::function<double()> seededRandom(unsigned seed);

// Starts a game of the given size the way Create Puzzle does, drawing from `random`.
ui::BoardWindow* openBoard(int highDouble, std::function<double()> random = seededRandom(1));

// Between tests: no window left, no end request, the clock as the random source again.
void reset();

// The game of the board that is open.
const BoardState& game();

// The two squares either side of an interior bar, left or upper first.
std::array<Int, 2> cellsOf(const BoardState& m, BarRef bar);
// A bar as failure messages name it: "V12", "H30".
QString barText(BarRef bar);

// The data that a real drag of this pile label carries: presses the left button on it and
// takes the mime data of the QDrag that the press started.
std::unique_ptr<QMimeData> dragData(ui::PileLabel* label);

// Delivers a drag entering `target`, moving and dropping at `at`, as the platform does at
// the end of a drag. Returns whether the target took the drop.
bool drop(QWidget* target, const QMimeData& data, QPoint at);
// The same with the drag of the board's pile label of `domino`.
bool dropDomino(ui::BoardWindow* board, Int domino, QWidget* target, QPoint at);

ui::Square* square(ui::BoardWindow* board, Int row, Int col);
ui::Bar* bar(ui::BoardWindow* board, BarRef ref);

// Whether every black bar lies above every silver or blue one among the board's controls,
// so that black lines run unbroken through the crossings.
bool blackBarsOnTop(ui::BoardWindow* board);

QColor pixelAt(QWidget* widget, QPoint at);
// Whether a square's pixels are exactly those of Face(face), with nothing drawn over it.
bool showsFace(ui::Square* square, int face);

enum Side { Left, Top, Bottom, Right };
// The bar on one side of a square.
BarRef sideOf(Int cell, Side side);

// Joints of a full solution of the current puzzle: every domino used once.
std::vector<BarRef> solution();

// Finds a free square and a pile domino that fits on exactly the given sides of it
// (and on no other side), searching the whole board; cell -1 when there is none.
struct Fit {
    Int cell = -1;
    Int domino = 0;
};
Fit findFit(const std::vector<Side>& sides, bool firstColumn = false);

// What the board said last to a screen reader, as a reader reads it, and how many times
// it has said anything.
QString news(ui::BoardWindow* board);
int sayings(ui::BoardWindow* board);

} // namespace quorrel::boardkit
