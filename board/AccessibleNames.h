#pragma once

#include "Types.h"

#include <QString>

namespace quorrel {
struct ModQuorrel;
}

namespace quorrel::ui::AccessibleNames {

// What a screen reader says for each control of the board, built from the model alone so
// that the words always match the game and not whatever a control happens to show.

// "row 2, column 3: 5, free" or "... covered".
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

} // namespace quorrel::ui::AccessibleNames
