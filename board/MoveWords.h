#pragma once

#include "Move.h"
#include "Types.h"

#include <QString>

namespace quorrel {
struct BoardState;
struct HistoryStep;
} // namespace quorrel

namespace quorrel::ui::MoveWords {

// What the board's news (BoardNews.h) says of a move, a refused move, an undo and a redo,
// in as few words as tell it: the squares beside the move were just heard.

// The two squares of the domino whose joint is `joint`: "row 2 columns 3 and 4", "rows 2
// and 3 column 4".
QString dominoPlace(const BoardState& m, BarRef joint);

// What a move did: "wall", "wall removed", "placed 3:4, 9 dominoes left", "taken back 3:4,
// 10 dominoes left", and "placed 3:4, the pile is empty" for the last one.
QString moveSaid(const BoardState& m, const MoveResult& move);
// Why Enter on a bar placed nothing, in a few words.
QString notPlaced(const BoardState& m, BarRef bar);
// Why Space on a bar did nothing: it is locked.
QString notClicked(const BoardState& m, BarRef bar);
// What an undo or a redo did and where, "undone: wall at bar between row 1 column 1 and row
// 1 column 2", or why it did nothing: "nothing to undo".
QString undone(const BoardState& m, const HistoryStep& step);
QString redone(const BoardState& m, const HistoryStep& step);

} // namespace quorrel::ui::MoveWords
