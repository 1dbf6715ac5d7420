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

// "5, free, row 2 column 4" or "5, covered, row 2 column 4": one square alone says where
// it is, since a reader walks the bars between squares too.
QString square(const BoardState& m, Int cell);
// "bar between row 2 column 3 and row 2 column 4: wall"; border bars say where they lie,
// "bar left of row 2 column 1: border".
QString bar(const BoardState& m, BarRef bar);
// "domino 3:4, in the pile" or "domino 3:4, on the board".
QString pileDomino(const BoardState& m, Int domino);
// The game as a whole, with the keys that start play, for the control that holds the focus
// until the cursor shows. It never changes during a game, so a reader never hears it again
// after a move.
QString game(const BoardState& m);
// The board's table; a reader adds its rows and columns.
QString table();

// How a pile domino is played, for its description.
QString pileHint();

// Where a located domino's rings stand, row by row: "3:4 located: 3 in row 1 columns 2
// and 5; 4 in row 2 column 1"; a number on no free square says so.
QString located(const BoardState& m, Int domino);
// A located domino that lies on the board: "3:4 is on the board".
QString onTheBoard(const BoardState& m, Int domino);
// Two digits typed that name no domino of this set: "no domino 3:7".
QString noDomino(int first, int second);
// Esc hid the cursor.
QString cursorHidden();

} // namespace quorrel::ui::AccessibleNames
