/*
 * Checks the numbering that turns board coordinates into flat indices and back, for squares and
 * for the vertical and horizontal bars between and around them. Hand-worked values on the 3:3
 * board pin down where each numbering starts and how long its rows are. A sweep over the sizes
 * then compares each index with a running count, and a last test picks out the bars on the board's
 * edge. Only the sizes need setting up, so no puzzle is generated.
 */
#include "model_test_kit.h"

#include <gtest/gtest.h>

#include <set>

using namespace quorrel;
using quorrel::test::SetUpSizes;

TEST(Geometry, ThreeThreeIndexExamples) {
    BoardState m;
    SetUpSizes(m, 3);
    struct Case {
        const char* what;
        Int got, want;
    };
    // With 4 rows of 5 squares, a row has 6 vertical bars, counted from column 0, so
    // VBarIndex(2,0) is 1 * 6 + 0 = 6. Horizontal bars start at row 0 with 5 to a row, so
    // HBarIndex(1,1) is 1 * 5 + 0 = 5.
    for (const Case& c : {
             Case{"CellIndex(1,1)", m.CellIndex(1, 1), 0},
             Case{"CellIndex(4,5)", m.CellIndex(4, 5), 19},
             Case{"CellRow(7)", m.CellRow(7), 2},
             Case{"CellCol(7)", m.CellCol(7), 3},
             Case{"VBarIndex(1,0)", m.VBarIndex(1, 0), 0},
             Case{"VBarIndex(1,5)", m.VBarIndex(1, 5), 5},
             Case{"VBarIndex(2,0)", m.VBarIndex(2, 0), 6},
             Case{"VBarIndex(4,5)", m.VBarIndex(4, 5), 23},
             Case{"VBarRow(6)", m.VBarRow(6), 2},
             Case{"VBarCol(6)", m.VBarCol(6), 0},
             Case{"VBarRow(11)", m.VBarRow(11), 2},
             Case{"VBarCol(11)", m.VBarCol(11), 5},
             Case{"HBarIndex(0,1)", m.HBarIndex(0, 1), 0},
             Case{"HBarIndex(0,5)", m.HBarIndex(0, 5), 4},
             Case{"HBarIndex(1,1)", m.HBarIndex(1, 1), 5},
             Case{"HBarIndex(4,5)", m.HBarIndex(4, 5), 24},
             Case{"HBarRow(4)", m.HBarRow(4), 0},
             Case{"HBarCol(4)", m.HBarCol(4), 5},
             Case{"HBarRow(5)", m.HBarRow(5), 1},
             Case{"HBarCol(5)", m.HBarCol(5), 1},
             Case{"NumCells", m.NumCells(), 20},
             Case{"NumVBars", m.NumVBars(), 24},
             Case{"NumHBars", m.NumHBars(), 25},
         })
        EXPECT_EQ(c.got, c.want) << c.what;
}

// Index and coordinates must be exact inverses over the whole range, for every size,
// and the largest board must fit the fixed tables.
TEST(Geometry, IndicesAndCoordinatesAreInversesForEverySize) {
    for (Int n = MinHighDouble; n <= MaxHighDouble; ++n) {
        SCOPED_TRACE(n);
        BoardState m;
        SetUpSizes(m, n);
        ASSERT_LE(m.NumCells(), CellCapacity);
        ASSERT_LE(m.NumVBars(), VBarCapacity);
        ASSERT_LE(m.NumHBars(), HBarCapacity);

        int cells = 0, vbars = 0, hbars = 0;
        for (Int r = 1; r <= m.NumRows; ++r) {
            for (Int c = 1; c <= m.NumCols; ++c, ++cells) {
                const Int i = m.CellIndex(r, c);
                ASSERT_EQ(i, cells); // row-major, no gaps
                ASSERT_EQ(m.CellRow(i), r);
                ASSERT_EQ(m.CellCol(i), c);
            }
            // Column 0 is the bar left of the first square, which gives each row one more vertical
            // bar than it has squares.
            for (Int c = 0; c <= m.NumCols; ++c, ++vbars) {
                const Int i = m.VBarIndex(r, c);
                ASSERT_EQ(i, vbars);
                ASSERT_EQ(m.VBarRow(i), r);
                ASSERT_EQ(m.VBarCol(i), c);
            }
        }
        for (Int r = 0; r <= m.NumRows; ++r) {
            for (Int c = 1; c <= m.NumCols; ++c, ++hbars) {
                const Int i = m.HBarIndex(r, c);
                ASSERT_EQ(i, hbars);
                ASSERT_EQ(m.HBarRow(i), r);
                ASSERT_EQ(m.HBarCol(i), c);
            }
        }
        // The counters end one past the last index, so matching totals show that the numbering
        // fills its range exactly.
        EXPECT_EQ(cells, m.NumCells());
        EXPECT_EQ(vbars, m.NumVBars());
        EXPECT_EQ(hbars, m.NumHBars());
    }
}

TEST(Geometry, BorderBarsAreTheOuterColumnsAndRows) {
    BoardState m;
    SetUpSizes(m, 3);
    std::set<int> vborder, hborder;
    for (Int i = 0; i < m.NumVBars(); ++i)
        if (m.IsBorder({Family::Vertical, i}))
            vborder.insert(i);
    for (Int i = 0; i < m.NumHBars(); ++i)
        if (m.IsBorder({Family::Horizontal, i}))
            hborder.insert(i);
    // Six bars to a row put the edges at remainders 0 and 5.
    EXPECT_EQ(vborder, (std::set<int>{0, 5, 6, 11, 12, 17, 18, 23}));
    // Row 0 holds 0 to 4, and row 4, below the last squares, starts at 4 * 5 = 20.
    EXPECT_EQ(hborder, (std::set<int>{0, 1, 2, 3, 4, 20, 21, 22, 23, 24}));
}
