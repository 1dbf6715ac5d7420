#pragma once

#include "Move.h"
#include "Types.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace quorrel {

// The state of one board: the domino set, the board geometry, the puzzle and the play on
// it, with the rules that change it. A Game (Game.h) owns one and keeps its history.
// Tables have fixed capacity for 9:9; a smaller game uses their low part and the rest keeps
// whatever an earlier, larger game left there. Nothing is allocated per game.
struct BoardState {
    // Sizes.
    Int HighDouble = 6;
    Int NumRows = 0;
    Int NumCols = 0;
    Int NumDominoes = 0;

    // The set: pips to number (symmetric) and number to low, high pip.
    Int DominoOf[MaxHighDouble + 1][MaxHighDouble + 1]{};
    Int PipsOf[MaxDominoes + 1][2]{};

    // The puzzle, [row][col][layer]: layer 0 the taken flag, layer 1 the link while
    // generating and the pip value afterwards. One spare row and column on every side.
    Int Grid[MaxRows + 2][MaxCols + 2][2]{};
    Int Opposite[9]{};

    // Play.
    Int VBarState[VBarCapacity]{};
    Int HBarState[HBarCapacity]{};
    Int VBarDomino[VBarCapacity]{};
    Int HBarDomino[HBarCapacity]{};
    Int DominoesLeft = 0;
    bool InPile[MaxDominoes + 1]{};
    bool CellCovered[CellCapacity]{};

    // --- Set and sizes --------------------------------------------------------------
    // Sets HighDouble and fills DominoOf and PipsOf for it; nothing beyond it is cleared.
    void FillDominoTables(Int highDouble);
    // NumRows, NumCols and NumDominoes from HighDouble.
    void ComputeSizes();

    // --- Index arithmetic (reads NumCols at the moment of the call) -----------------
    Int CellIndex(Int row, Int col) const { return Int((row - 1) * NumCols + col - 1); }
    Int CellRow(Int index) const { return Int(index / NumCols + 1); }
    Int CellCol(Int index) const { return Int(index % NumCols + 1); }
    Int VBarIndex(Int row, Int col) const { return Int((NumCols + 1) * (row - 1) + col); }
    Int VBarRow(Int index) const { return Int(index / (NumCols + 1) + 1); }
    Int VBarCol(Int index) const { return Int(index % (NumCols + 1)); }
    Int HBarIndex(Int row, Int col) const { return Int(NumCols * row + col - 1); }
    Int HBarRow(Int index) const { return Int(index / NumCols); }
    Int HBarCol(Int index) const { return Int(index % NumCols + 1); }

    Int NumCells() const { return Int(NumRows * NumCols); }
    Int NumVBars() const { return Int(NumRows * (NumCols + 1)); }
    Int NumHBars() const { return Int((NumRows + 1) * NumCols); }
    Int NumBars(Family f) const { return f == Family::Vertical ? NumVBars() : NumHBars(); }
    bool IsBorder(BarRef bar) const;
    bool OnBoard(Int row, Int col) const {
        return row >= 1 && row <= NumRows && col >= 1 && col <= NumCols;
    }
    Int Value(Int row, Int col) const { return Grid[row][col][1]; }
    Int CellValue(Int cell) const { return Value(CellRow(cell), CellCol(cell)); }

    // --- Generation (Generator.h) ---------------------------------------------------
    // Tiles the board by diagonal walks and lays the whole set on it. `random()` gives
    // uniform numbers in [0, 1); `visited(row, col)` is told of every step of every walk.
    // Returns the number of attempts the tiling took.
    template <class Random, class Visit> int Generate(Random&& random, Visit&& visited);

    // --- Board state and moves --------------------------------------------------------
    // The state a new game starts from: interior bars open, border bars 4, every domino
    // in the pile, no square covered.
    void ResetPlay();
    // VBarDomino and HBarDomino of every interior bar, from the generated pips.
    void ComputeBarDominoes();

    Int& State(BarRef bar) {
        return bar.family == Family::Vertical ? VBarState[bar.index] : HBarState[bar.index];
    }
    Int State(BarRef bar) const {
        return bar.family == Family::Vertical ? VBarState[bar.index] : HBarState[bar.index];
    }
    Int BarDomino(BarRef bar) const {
        return bar.family == Family::Vertical ? VBarDomino[bar.index] : HBarDomino[bar.index];
    }
    bool ValidBar(BarRef bar) const { return bar.index >= 0 && bar.index < NumBars(bar.family); }
    bool ValidCell(Int cell) const { return cell >= 0 && cell < NumCells(); }
    bool ValidDomino(Int d) const { return d >= 1 && d <= NumDominoes; }

    bool BarFits(Family family, Int bar, Int domino) const;
    MoveResult ToggleWall(Family family, Int bar);
    MoveResult PlaceAcross(Int vbar, Int domino);
    MoveResult PlaceDown(Int hbar, Int domino);
    MoveResult TakeBackAcross(Int vbar);
    MoveResult TakeBackDown(Int hbar);

    // A click on a bar: a wall toggles, an open bar becomes a wall, a joint goes back.
    MoveResult ClickBar(Family family, Int bar);
    // A drop on a bar places the domino across exactly that bar when it fits.
    MoveResult DropOnBar(Family family, Int bar, Int domino);
    // A drop on a square at (x, y) inside its sx by sy area tries the square's four sides
    // nearest first (ties left, top, bottom, right) and places on the first that fits.
    MoveResult DropOnSquare(Int cell, Int domino, int x, int y, int sx, int sy);

    // Which ring the locate feature draws on a free square for a domino.
    Ring RingFor(Int cell, Int domino) const;

    bool Won() const { return DominoesLeft == 0; }

    // --- Questions a player asks of the board (Places.cpp) ---------------------------
    // Every bar a domino of the pile could be placed across now: open, between its two
    // numbers; none for a domino on the board. In reading order of their first (left or
    // upper) square, across before down.
    std::vector<BarRef> PlacesFor(Int domino) const;
    // The joint of a domino that lies on the board, or an invalid bar (index -1).
    BarRef JointOf(Int domino) const;
    // The joint of the domino that covers a square, or an invalid bar for a free square.
    BarRef JointAt(Int cell) const;
    // The open sides of a free square, left, top, bottom, right, whose domino is still in
    // the pile: where a domino can be placed onto it.
    std::vector<BarRef> FitsAround(Int cell) const;
    // Interior bars the player has made walls, also those a domino beside now locks.
    Int WallCount() const;

private:
    // The six bars around a domino across `vbar` or down `hbar`, in the order the moves use.
    std::array<BarRef, 6> SidesAcross(Int row, Int col) const;
    std::array<BarRef, 6> SidesDown(Int row, Int col) const;
    MoveResult Lay(BarRef joint, Int domino, std::array<Int, 2> cells,
                   const std::array<BarRef, 6>& sides);
    MoveResult Lift(BarRef joint, std::array<Int, 2> cells, const std::array<BarRef, 6>& sides);

    template <class Random, class Visit> bool TryTiling(Random& random, Visit& visited);
    template <class Random> void Assign(Random& random);
};

// Two states are compared byte for byte (the tests' whole-state checks, the history's
// guard against a stale undo): that is only meaningful while no byte is padding.
static_assert(std::is_trivially_copyable_v<BoardState>);
static_assert(std::has_unique_object_representations_v<BoardState>,
              "padding would make byte comparisons of the state meaningless");

inline bool SameBytes(const BoardState& a, const BoardState& b) {
    return std::memcmp(&a, &b, sizeof(BoardState)) == 0;
}

} // namespace quorrel

#include "Generator.h"
