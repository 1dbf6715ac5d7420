/*
 * Numbers a set's dominoes from 1 and sizes the board to hold them exactly: double-six gives 7
 * rows by 8 columns, 56 squares for 28 dominoes.
 */
#include "BoardState.h"

namespace quorrel {

void BoardState::FillDominoTables(Int highDouble) {
    HighDouble = highDouble;
    Int counter = 0;
    for (Int a = 0; a <= HighDouble; ++a) {
        // Starting at `a` counts each pair once, low pip first: 0:6 is 7, 1:1 is 8.
        for (Int b = a; b <= HighDouble; ++b) {
            ++counter;
            DominoOf[b][a] = DominoOf[a][b] = counter;
            PipsOf[counter][0] = a;
            PipsOf[counter][1] = b;
        }
    }
}

void BoardState::ComputeSizes() {
    NumRows = Int(HighDouble + 1);
    NumCols = Int(HighDouble + 2);
    NumDominoes = Int(NumRows * NumCols / 2);
}

bool BoardState::IsBorder(BarRef bar) const {
    if (bar.family == Family::Vertical) {
        const Int col = VBarCol(bar.index);
        return col == 0 || col == NumCols;
    }
    const Int row = HBarRow(bar.index);
    return row == 0 || row == NumRows;
}

} // namespace quorrel
