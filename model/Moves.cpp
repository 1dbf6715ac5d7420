/*
 * Carries out the moves on a board: marking walls, laying a domino over two squares and taking it
 * back. Clicks and drops are routed to methods that check the request, work out the two cells and
 * six surrounding bars, and hand them to Lay or Lift, which change the shared play state. A
 * refused move returns an empty MoveResult and changes nothing. ResetPlay and ComputeBarDominoes
 * fill the tables those checks read, so both must run before the first move.
 */
#include "BoardState.h"

#include <limits>

namespace quorrel {

namespace {
constexpr BarRef V(Int index) { return {Family::Vertical, index}; }
constexpr BarRef H(Int index) { return {Family::Horizontal, index}; }
} // namespace

void BoardState::ResetPlay() {
    for (Int v = 0; v < NumVBars(); ++v)
        VBarState[v] = IsBorder(V(v)) ? BarBorder : BarOpen;
    for (Int h = 0; h < NumHBars(); ++h)
        HBarState[h] = IsBorder(H(h)) ? BarBorder : BarOpen;
    for (Int d = 1; d <= NumDominoes; ++d)
        InPile[d] = true;
    for (Int c = 0; c < NumCells(); ++c)
        CellCovered[c] = false;
    // A set with doubles up to n has (n + 2)(n + 1) / 2 dominoes: 10 for 3, 55 for 9. Lay and Lift
    // keep this count in step with InPile.
    DominoesLeft = Int((HighDouble + 2) * (HighDouble + 1) / 2);
}

// Pairs the values on both sides of each inner bar. The last column has no right neighbour and the
// last row none below, so border bars get no entry. Run it again whenever the values change.
void BoardState::ComputeBarDominoes() {
    for (Int row = 1; row <= NumRows; ++row) {
        for (Int col = 1; col <= NumCols; ++col) {
            const Int v = Value(row, col);
            if (col < NumCols)
                VBarDomino[VBarIndex(row, col)] = DominoOf[v][Value(row, Int(col + 1))];
            if (row < NumRows)
                HBarDomino[HBarIndex(row, col)] = DominoOf[v][Value(Int(row + 1), col)];
        }
    }
}

bool BoardState::BarFits(Family family, Int bar, Int domino) const {
    const BarRef ref{family, bar};
    // ValidBar comes first because the other tests index by bar. Requiring exactly BarOpen also
    // ensures both squares are free, since Lay raises the bars around a domino by 4.
    return ValidBar(ref) && State(ref) == BarOpen && BarDomino(ref) == domino;
}

MoveResult BoardState::ToggleWall(Family family, Int bar) {
    const BarRef ref{family, bar};
    if (!ValidBar(ref))
        return {};
    Int& state = State(ref);
    MoveResult result;
    result.bar = ref;
    if (state == BarOpen) {
        state = BarWall;
        result.kind = MoveKind::WallMarked;
    } else if (state == BarWall) {
        state = BarOpen;
        result.kind = MoveKind::WallRemoved;
    }
    // A joint or locked bar stays as it was, and the fresh result drops the bar set above.
    return result.kind == MoveKind::None ? MoveResult{} : result;
}

std::array<BarRef, 6> BoardState::SidesAcross(Int r, Int c) const {
    return {V(VBarIndex(r, Int(c - 1))),     V(VBarIndex(r, Int(c + 1))),
            H(HBarIndex(Int(r - 1), c)),     H(HBarIndex(Int(r - 1), Int(c + 1))),
            H(HBarIndex(r, c)),              H(HBarIndex(r, Int(c + 1)))};
}

std::array<BarRef, 6> BoardState::SidesDown(Int r, Int c) const {
    return {H(HBarIndex(Int(r - 1), c)),     H(HBarIndex(Int(r + 1), c)),
            V(VBarIndex(r, Int(c - 1))),     V(VBarIndex(Int(r + 1), Int(c - 1))),
            V(VBarIndex(r, c)),              V(VBarIndex(Int(r + 1), c))};
}

MoveResult BoardState::Lay(BarRef joint, Int domino, std::array<Int, 2> cells,
                           const std::array<BarRef, 6>& sides) {
    InPile[domino] = false;
    --DominoesLeft;
    CellCovered[cells[0]] = CellCovered[cells[1]] = true;
    // The step is added, not assigned, so that the mark underneath survives: a wall goes from 1 to
    // 5 and Lift brings it back to 1. An open bar between two dominoes reaches 8 and stays locked
    // until both are gone.
    for (const BarRef& side : sides)
        State(side) = Int(State(side) + BarLockStep);
    State(joint) = BarJoint;
    return {MoveKind::Placed, domino, joint, cells, sides, Won()};
}

MoveResult BoardState::Lift(BarRef joint, std::array<Int, 2> cells,
                            const std::array<BarRef, 6>& sides) {
    const Int domino = BarDomino(joint);
    InPile[domino] = true;
    ++DominoesLeft;
    CellCovered[cells[0]] = CellCovered[cells[1]] = false;
    for (const BarRef& side : sides)
        State(side) = Int(State(side) - BarLockStep);
    // The joint can go straight back to BarOpen because BarFits accepts no other state for a
    // placement.
    State(joint) = BarOpen;
    return {MoveKind::TakenBack, domino, joint, cells, sides, false};
}

MoveResult BoardState::PlaceAcross(Int vbar, Int domino) {
    if (!ValidDomino(domino) || !InPile[domino] || !BarFits(Family::Vertical, vbar, domino))
        return {};
    const Int r = VBarRow(vbar);
    const Int c = VBarCol(vbar);
    return Lay(V(vbar), domino, {CellIndex(r, c), CellIndex(r, Int(c + 1))}, SidesAcross(r, c));
}

MoveResult BoardState::PlaceDown(Int hbar, Int domino) {
    if (!ValidDomino(domino) || !InPile[domino] || !BarFits(Family::Horizontal, hbar, domino))
        return {};
    const Int r = HBarRow(hbar);
    const Int c = HBarCol(hbar);
    return Lay(H(hbar), domino, {CellIndex(r, c), CellIndex(Int(r + 1), c)}, SidesDown(r, c));
}

MoveResult BoardState::TakeBackAcross(Int vbar) {
    // A joint keeps exactly the value 2: both its squares belong to one domino, so no other can
    // lock it.
    if (!ValidBar(V(vbar)) || VBarState[vbar] != BarJoint)
        return {};
    const Int r = VBarRow(vbar);
    const Int c = VBarCol(vbar);
    return Lift(V(vbar), {CellIndex(r, c), CellIndex(r, Int(c + 1))}, SidesAcross(r, c));
}

MoveResult BoardState::TakeBackDown(Int hbar) {
    if (!ValidBar(H(hbar)) || HBarState[hbar] != BarJoint)
        return {};
    const Int r = HBarRow(hbar);
    const Int c = HBarCol(hbar);
    return Lift(H(hbar), {CellIndex(r, c), CellIndex(Int(r + 1), c)}, SidesDown(r, c));
}

MoveResult BoardState::ClickBar(Family family, Int bar) {
    const BarRef ref{family, bar};
    if (!ValidBar(ref))
        return {};
    switch (State(ref)) {
    case BarOpen:
    case BarWall: return ToggleWall(family, bar);
    case BarJoint: return family == Family::Vertical ? TakeBackAcross(bar) : TakeBackDown(bar);
    default: return {};
    }
}

MoveResult BoardState::DropOnBar(Family family, Int bar, Int domino) {
    return family == Family::Vertical ? PlaceAcross(bar, domino) : PlaceDown(bar, domino);
}

MoveResult BoardState::DropOnSquare(Int cell, Int domino, int x, int y, int sx, int sy) {
    if (!ValidCell(cell) || CellCovered[cell]) return {};
    const Int row = CellRow(cell);
    const Int col = CellCol(cell);
    enum Side { Left, Top, Bottom, Right };
    int distance[4] = {x, y, sy - y, sx - x};
    // A side that failed must never be the nearest again, whatever the square's shape.
    constexpr int tried = std::numeric_limits<int>::max();
    for (int tries = 0; tries < 4; ++tries) {
        int side = Left;
        // The strict comparison keeps the earlier side on a tie. A drop at x 30, y 5 on a 40 by 40
        // square gives 30, 5, 35, 10, so the tries go top, right, left, bottom.
        for (int s = Top; s <= Right; ++s)
            if (distance[s] < distance[side])
                side = s;
        MoveResult result;
        switch (side) {
        case Left: result = PlaceAcross(VBarIndex(row, Int(col - 1)), domino); break;
        case Top: result = PlaceDown(HBarIndex(Int(row - 1), col), domino); break;
        case Bottom: result = PlaceDown(HBarIndex(row, col), domino); break;
        default: result = PlaceAcross(VBarIndex(row, col), domino); break;
        }
        if (result)
            return result;
        distance[side] = tried;
    }
    return {};
}

Ring BoardState::RingFor(Int cell, Int domino) const {
    if (!ValidCell(cell) || !ValidDomino(domino) || CellCovered[cell]) return Ring::None;
    const Int v = CellValue(cell);
    // A double matches both halves and gets Low, as the first half is tested first.
    if (v == PipsOf[domino][0])
        return Ring::Low;
    return v == PipsOf[domino][1] ? Ring::High : Ring::None;
}

} // namespace quorrel
