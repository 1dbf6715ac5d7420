/*
 * Answers questions about the current position without changing it: where a domino could go, where
 * a laid one lies, which pile dominoes fit round a square and how many walls are marked. The
 * searches read the bar states and pile flags that the moves keep in step. A joint lookup that
 * finds nothing returns a default BarRef, with index -1.
 */
#include "BoardState.h"

namespace quorrel {

namespace {
// A square's four sides, in the order a drop on it tries them.
std::array<BarRef, 4> SidesOf(const BoardState& m, Int row, Int col) {
    return {BarRef{Family::Vertical, m.VBarIndex(row, Int(col - 1))},
            BarRef{Family::Horizontal, m.HBarIndex(Int(row - 1), col)},
            BarRef{Family::Horizontal, m.HBarIndex(row, col)},
            BarRef{Family::Vertical, m.VBarIndex(row, col)}};
}
} // namespace

std::vector<BarRef> BoardState::PlacesFor(Int domino) const {
    std::vector<BarRef> places;
    if (!ValidDomino(domino) || !InPile[domino]) return places;
    // Each square offers only its right and lower bar, so an inner bar is listed once.
    for (Int row = 1; row <= NumRows; ++row)
        for (Int col = 1; col <= NumCols; ++col)
            for (BarRef side : {BarRef{Family::Vertical, VBarIndex(row, col)},
                                BarRef{Family::Horizontal, HBarIndex(row, col)}})
                if (!IsBorder(side) && BarFits(side.family, side.index, domino))
                    places.push_back(side);
    return places;
}

BarRef BoardState::JointOf(Int domino) const {
    if (!ValidDomino(domino) || InPile[domino]) return {};
    // Several bars can carry the same domino number, so the joint state is what singles out where
    // it lies.
    for (Family family : {Family::Vertical, Family::Horizontal})
        for (Int b = 0; b < NumBars(family); ++b)
            if (State({family, b}) == BarJoint && BarDomino({family, b}) == domino)
                return {family, b};
    return {};
}

BarRef BoardState::JointAt(Int cell) const {
    if (!ValidCell(cell) || !CellCovered[cell]) return {};
    for (BarRef side : SidesOf(*this, CellRow(cell), CellCol(cell)))
        if (State(side) == BarJoint) return side;
    return {};
}

std::vector<BarRef> BoardState::FitsAround(Int cell) const {
    std::vector<BarRef> fits;
    if (!ValidCell(cell) || CellCovered[cell]) return fits;
    // The state is tested before the domino is looked up, as ComputeBarDominoes gives border bars
    // none.
    for (BarRef side : SidesOf(*this, CellRow(cell), CellCol(cell)))
        if (State(side) == BarOpen && InPile[BarDomino(side)]) fits.push_back(side);
    return fits;
}

Int BoardState::WallCount() const {
    Int walls = 0;
    // The remainder strips the locks, so walls beside laid dominoes still count: 1, 5 and 9 all
    // leave 1, while 4 and 8 leave 0.
    for (Family family : {Family::Vertical, Family::Horizontal})
        for (Int b = 0; b < NumBars(family); ++b)
            if (!IsBorder({family, b}) && State({family, b}) % BarLockStep == BarWall) ++walls;
    return walls;
}

} // namespace quorrel
