// Accessible names of the board's controls, kept as current as their pictures: the whole
// board at load, then exactly what each move changed.
#include "FrmDomMain.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QPushButton>

namespace quorrel::ui {

namespace N = AccessibleNames;

void FrmDomMain::nameAll() {
    const ModQuorrel& m = Module();
    for (Int cell = 0; cell < m.NumCells(); ++cell)
        PicGrid[std::size_t(cell)]->setAccessibleName(N::square(m, cell));
    for (Int v = 0; v < m.NumVBars(); ++v)
        ImgVBar[std::size_t(v)]->setAccessibleName(N::bar(m, {Family::Vertical, v}));
    for (Int h = 0; h < m.NumHBars(); ++h)
        ImgHBar[std::size_t(h)]->setAccessibleName(N::bar(m, {Family::Horizontal, h}));
    for (Int d = 1; d <= m.NumDominoes; ++d)
        LblDomPile[std::size_t(d)]->setAccessibleName(N::pileDomino(m, d));
    CmdHidden->setAccessibleName(N::game(m));
}

void FrmDomMain::nameMove(const MoveResult& move) {
    const ModQuorrel& m = Module();
    const auto nameBar = [&](BarRef ref) {
        (ref.family == Family::Vertical ? ImgVBar : ImgHBar)[std::size_t(ref.index)]
            ->setAccessibleName(N::bar(m, ref));
    };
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
            PicGrid[std::size_t(cell)]->setAccessibleName(N::square(m, cell));
        LblDomPile[std::size_t(move.domino)]->setAccessibleName(N::pileDomino(m, move.domino));
        CmdHidden->setAccessibleName(N::game(m));
        return;
    }
}

} // namespace quorrel::ui
