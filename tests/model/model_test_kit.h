#pragma once

// Shared helpers for the model tests: ready-made boards, whole-state snapshots and a
// small solver that plays a board to the end through the model's own moves.

#include "BoardState.h"
#include "RandomSource.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace quorrel::test {

using quorrel::SameBytes;

inline void SetUpSizes(BoardState& m, Int highDouble) {
    m.FillDominoTables(highDouble);
    m.ComputeSizes();
}

// The vertical bar right of (r, c) and the horizontal bar below it, by place on the board.
inline BarRef V(const BoardState& m, Int r, Int c) {
    return {Family::Vertical, m.VBarIndex(r, c)};
}
inline BarRef H(const BoardState& m, Int r, Int c) {
    return {Family::Horizontal, m.HBarIndex(r, c)};
}

// Rows of pip digits separated by " / ", the way the boards are written in these tests.
inline std::string Rows(const BoardState& m) {
    std::string s;
    for (Int r = 1; r <= m.NumRows; ++r) {
        if (r > 1)
            s += " / ";
        for (Int c = 1; c <= m.NumCols; ++c) {
            if (c > 1)
                s += ' ';
            s += char('0' + m.Value(r, c));
        }
    }
    return s;
}

// The 3:3 board a constant-0 source generates:
//   0 3 2 2 1
//   0 3 3 2 3
//   1 1 0 0 0
//   2 1 3 2 1
inline constexpr const char* ZeroBoard = "0 3 2 2 1 / 0 3 3 2 3 / 1 1 0 0 0 / 2 1 3 2 1";

// A fresh game on the constant-0 board: bars computed, play reset.
inline BoardState& ZeroGame(BoardState& m) {
    SetUpSizes(m, 3);
    m.Generate([] { return 0.0; }, NoVisit{});
    m.ComputeBarDominoes();
    m.ResetPlay();
    return m;
}

inline void NewGame(BoardState& m, Int highDouble, std::uint64_t seed) {
    SetUpSizes(m, highDouble);
    ClockRandom random(seed);
    m.Generate(random, NoVisit{});
    m.ComputeBarDominoes();
    m.ResetPlay();
}

// Fills the board through PlaceAcross/PlaceDown, always covering the first free square
// (which can only pair with its right or lower neighbour), backing out with the
// take-back moves. Records every placement's result so callers can check the won flag.
struct Solver {
    explicit Solver(BoardState& model) : m(model) {}

    BoardState& m;
    std::vector<MoveResult> placements;
    long budget = 2'000'000;

    bool Run() {
        if (m.Won())
            return true;
        if (--budget < 0)
            return false;
        Int cell = 0;
        while (m.CellCovered[cell])
            ++cell;
        const Int r = m.CellRow(cell);
        const Int c = m.CellCol(cell);
        if (c < m.NumCols &&
            TryWith(m.PlaceAcross(m.VBarIndex(r, c), m.VBarDomino[m.VBarIndex(r, c)]),
                    [&] { return m.TakeBackAcross(m.VBarIndex(r, c)); }))
            return true;
        if (r < m.NumRows &&
            TryWith(m.PlaceDown(m.HBarIndex(r, c), m.HBarDomino[m.HBarIndex(r, c)]),
                    [&] { return m.TakeBackDown(m.HBarIndex(r, c)); }))
            return true;
        return false;
    }

private:
    template <class Undo> bool TryWith(MoveResult placed, Undo undo) {
        if (!placed)
            return false;
        placements.push_back(placed);
        if (Run())
            return true;
        undo();
        return false;
    }
};

} // namespace quorrel::test
