#pragma once

// Template half of BoardState: the puzzle generator. Kept in a header so that the
// random source and the visit hook inline into the walks; a 9:9 puzzle takes a few
// hundred steps and should cost no more than that.

#include "BoardState.h"

namespace quorrel {

namespace generator_detail {
struct Step {
    Int row;
    Int col;
};
// Row and column step for each direction code 0..8.
inline constexpr Step DirStep[9] = {{0, 0}, {-1, 0}, {0, 1}, {0, 0}, {1, 0},
                                    {0, 0}, {0, 0},  {0, 0}, {0, -1}};
inline constexpr Int OppositeOf[9] = {0, 4, 8, 0, 1, 0, 0, 0, 2};
} // namespace generator_detail

template <class Random, class Visit> int BoardState::Generate(Random&& random, Visit&& visited) {
    for (int d = 0; d < 9; ++d)
        Opposite[d] = generator_detail::OppositeOf[d];
    int attempts = 1;
    while (!TryTiling(random, visited))
        ++attempts;
    Assign(random);
    return attempts;
}

template <class Random, class Visit> bool BoardState::TryTiling(Random& random, Visit& visited) {
    using generator_detail::DirStep;
    for (Int row = 1; row <= NumRows; ++row)
        for (Int col = 1; col <= NumCols; ++col)
            Grid[row][col][0] = Grid[row][col][1] = 0;

    Int firstChoice = DirNone;
    Int secondChoice = DirRight;
    Int rowStep = -1;
    Int colStep = 1;

    // One diagonal walk; false when it meets a square whose both candidates are taken.
    auto walk = [&](Int row, Int col) {
        do {
            visited(row, col);
            Int& link = Grid[row][col][1];
            if (link == 0) {
                const generator_detail::Step f = DirStep[firstChoice];
                const generator_detail::Step s = DirStep[secondChoice];
                const int score = (Grid[row + f.row][col + f.col][1] > 0 ? 1 : 0) +
                                  (Grid[row + s.row][col + s.col][1] > 0 ? 2 : 0);
                Int d;
                switch (score) {
                case 3: return false;
                case 2: d = firstChoice; break;
                case 1: d = secondChoice; break;
                default: d = random() < 0.5 ? firstChoice : secondChoice; break;
                }
                link = d;
                Grid[row + DirStep[d].row][col + DirStep[d].col][1] = Opposite[d];
            }
            row = Int(row + rowStep);
            col = Int(col + colStep);
        } while (OnBoard(row, col));
        return true;
    };

    const Int lastRing = Int((NumRows + NumCols + 1) / 2 - 2);
    for (Int i = 0; i <= lastRing; ++i) {
        firstChoice = DirDown;
        colStep = 1;
        if (!walk(Int(i + 1), 1))
            return false;
        secondChoice = DirLeft;
        rowStep = 1;
        if (!walk(1, Int(NumCols - i)))
            return false;
        firstChoice = DirUp;
        colStep = -1;
        if (!walk(Int(NumRows - i), NumCols))
            return false;
        secondChoice = DirRight;
        rowStep = -1;
        if (!walk(NumRows, Int(i + 1)))
            return false;
    }
    return true;
}

template <class Random> void BoardState::Assign(Random& random) {
    using generator_detail::DirStep;
    // The bag starts full, in numbering order; a drawn position is refilled from the last.
    Int bag[MaxDominoes + 1][2];
    for (Int k = 1; k <= NumDominoes; ++k) {
        bag[k][0] = PipsOf[k][0];
        bag[k][1] = PipsOf[k][1];
    }
    int count = NumDominoes;
    // A row-major scan meets a free square exactly where a pair starts, with its partner
    // right or below. Listing those squares first, without jumping on the tiling, keeps a
    // badly predicted branch per square out of the loop that draws.
    struct Start {
        Int row, col, link;
    };
    Start starts[MaxDominoes + 1];
    int numStarts = 0;
    for (Int row = 1; row <= NumRows; ++row) {
        for (Int col = 1; col <= NumCols; ++col) {
            const Int link = Grid[row][col][1];
            starts[numStarts] = {row, col, link};
            numStarts += (link == DirRight) | (link == DirDown);
            Grid[row][col][0] = 1;
        }
    }
    for (int i = 0; i < numStarts; ++i) {
        const Start& start = starts[i];
        const Int prow = Int(start.row + DirStep[start.link].row);
        const Int pcol = Int(start.col + DirStep[start.link].col);
        int k = int(random() * count) + 1;
        if (k > count) // a source that returns exactly 1 must not read past the bag
            k = count;
        const bool lowFirst = random() < 0.5;
        Grid[start.row][start.col][1] = bag[k][lowFirst ? 0 : 1];
        Grid[prow][pcol][1] = bag[k][lowFirst ? 1 : 0];
        bag[k][0] = bag[count][0];
        bag[k][1] = bag[count][1];
        --count;
    }
}

} // namespace quorrel
