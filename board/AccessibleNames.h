#pragma once

#include "Move.h"
#include "Types.h"

#include <QString>

namespace quorrel {
struct ModQuorrel;
}

namespace quorrel::ui::AccessibleNames {

// What a screen reader says for each control of the board, built from the model alone so
// that the words always match the game and not whatever a control happens to show.

// "5, free" or "5, covered"; the board's table gives the row and column.
QString square(const ModQuorrel& m, Int cell);
// "bar between row 2 column 3 and row 2 column 4: wall"; border bars say where they lie,
// "bar left of row 2 column 1: border".
QString bar(const ModQuorrel& m, BarRef bar);
// "domino 3:4, in the pile" or "domino 3:4, on the board".
QString pileDomino(const ModQuorrel& m, Int domino);
// The game as a whole, "6:6 puzzle, 28 dominoes in the pile", for the control that holds
// the focus while the board is played with the mouse.
QString game(const ModQuorrel& m);

// How a pile domino is played, for its description.
QString pileHint();

// What a reader says after an action, on the control that has the focus: "wall", "wall
// removed", "placed 3:4, 9 dominoes left", "taken back 3:4, 10 dominoes left".
QString moveSaid(const ModQuorrel& m, const MoveResult& move);
// Why Enter on a bar placed nothing, in a few words.
QString notPlaced(const ModQuorrel& m, BarRef bar);
// Why Space on a bar did nothing: it is locked.
QString notClicked(const ModQuorrel& m, BarRef bar);
// Where a located domino's numbers stand: "3:4 located: 3 on 2 squares, 4 on 1 square".
QString located(const ModQuorrel& m, Int domino);
// A located domino that lies on the board: "3:4 is on the board".
QString onTheBoard(const ModQuorrel& m, Int domino);
// Two digits typed that name no domino of this set: "no domino 3:7".
QString noDomino(int first, int second);

} // namespace quorrel::ui::AccessibleNames
