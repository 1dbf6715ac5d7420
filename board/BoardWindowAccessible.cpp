// Accessible names of the board's squares and bars, kept as current as their pictures: the
// whole board at load, then exactly what each move changed. A pile domino's name is read
// from the game when asked (BoardAccessible.cpp): it tells its place among all those left.
#include "BoardWindow.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "Square.h"

#include "Game.h"

#include <QPushButton>

namespace quorrel::ui {

namespace N = AccessibleNames;

void BoardWindow::nameAll() {
    const BoardState& m = game_->state();
    for (Int cell = 0; cell < m.NumCells(); ++cell)
        square(cell)->setAccessibleName(N::square(m, cell));
    for (Family family : {Family::Vertical, Family::Horizontal})
        for (Int b = 0; b < m.NumBars(family); ++b)
            bar({family, b})->setAccessibleName(N::bar(m, {family, b}));
    hiddenButton_->setAccessibleName(N::game(m));
}

void BoardWindow::nameMove(const MoveResult& move) {
    const BoardState& m = game_->state();
    const auto nameBar = [&](BarRef ref) { bar(ref)->setAccessibleName(N::bar(m, ref)); };
    switch (move.kind) {
    case MoveKind::None:
        return;
    case MoveKind::WallMarked:
    case MoveKind::WallRemoved:
        nameBar(move.bar);
        return;
    case MoveKind::Placed:
    case MoveKind::TakenBack:
        nameBar(move.bar);
        // Every side, also one that a take-back leaves locked by its other neighbour.
        for (const BarRef& side : move.sides)
            nameBar(side);
        for (Int cell : move.cells)
            square(cell)->setAccessibleName(N::square(m, cell));
        return;
    }
}

} // namespace quorrel::ui
