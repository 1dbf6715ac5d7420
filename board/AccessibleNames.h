#pragma once

#include "Move.h"
#include "Types.h"

#include <QString>

namespace quorrel {
struct BoardState;
}

namespace quorrel::ui::AccessibleNames {

// What a screen reader says for each control of the board, built from the model alone so
// that the words always match the game and not whatever a control happens to show.

// "3:4".
QString dominoText(const BoardState& m, Int domino);
// Where a bar lies: "bar between row 2 column 3 and row 2 column 4", "bar left of row 2
// column 1".
QString barPlace(const BoardState& m, BarRef bar);

// "5, free, row 2 column 4" or "5, covered by 3:5, row 2 column 4": one square alone says
// where it is, since a reader walks the bars between squares too.
QString square(const BoardState& m, Int cell);
// A bar's name, in as few words as say it: "open", "wall", "joint of 3:4", "locked",
// "wall, locked", "border": the squares either side of it were just heard.
QString bar(const BoardState& m, BarRef bar);
// A bar with its place, as said when the cursor lands on it by a jump: "bar between row 2
// column 3 and row 2 column 4: wall".
QString barInFull(const BoardState& m, BarRef bar);
// "0:0, 1 of 28": a domino of the pile with its place among those left and their count;
// "domino 3:4, on the board" once placed.
QString pileDomino(const BoardState& m, Int domino);
// The game as a whole, with the keys that start play, for the control that holds the focus
// until the cursor shows. It never changes during a game, so a reader never hears it again
// after a move.
QString game(const BoardState& m);
// R and C: a row's or a column's numbers in order, covered squares marked: "row 2: 1, 3,
// 0, 3 covered, 1".
QString rowRead(const BoardState& m, Int row);
QString columnRead(const BoardState& m, Int col);
// S: "placed 12, left 16, walls 3".
QString status(const BoardState& m);
// An arrow that cannot go on: the board's edge it met, or the pile's end.
enum class Edge { Left, Right, Top, Bottom, PileStart, PileEnd };
QString edge(Edge side);
// Enter or Space on a square: what fits with it, "fits here: 3:4 right, 2:3 below", or
// "nothing fits here"; on a covered one the domino and where it lies.
QString onSquare(const BoardState& m, Int cell);
// The board's table; a reader adds its rows and columns.
QString table();

// How a pile domino is played, for its description.
QString pileHint();

// Where a located domino's rings stand, row by row: "3:4 located: 3 in row 1 columns 2
// and 5; 4 in row 2 column 1"; a number on no free square says so. A second sentence
// says where it can still go: "It can go at row 1 columns 2 and 3."
QString located(const BoardState& m, Int domino);
// A located domino that lies on the board: "3:4 is on the board at row 2 columns 3 and 4".
QString onTheBoard(const BoardState& m, Int domino);
// Two digits typed that name no domino of this set: "no domino 3:7".
QString noDomino(int first, int second);
// Esc hid the cursor.
QString cursorHidden();

} // namespace quorrel::ui::AccessibleNames
