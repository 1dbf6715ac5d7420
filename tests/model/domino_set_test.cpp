/*
 * Checks how dominoes are numbered by sizing a board for a set, then reading its lookup tables
 * from pips to number and back. Numbers start at 1 and run through the pairs with the smaller pip
 * first, and either order of pips finds the same domino. Sizing must come first, as it fills the
 * tables.
 */
#include "model_test_kit.h"

#include <gtest/gtest.h>

using namespace quorrel;
using quorrel::test::SetUpSizes;

TEST(DominoSet, ThreeThreeIsNumberedInOrder) {
    BoardState m;
    SetUpSizes(m, 3);
    const Int expected[4][4] = {{1, 2, 3, 4}, {2, 5, 6, 7}, {3, 6, 8, 9}, {4, 7, 9, 10}};
    for (Int a = 0; a <= 3; ++a)
        for (Int b = 0; b <= 3; ++b)
            EXPECT_EQ(m.DominoOf[a][b], expected[a][b]) << a << ':' << b;
}

TEST(DominoSet, KnownNumbersOfLargerSets) {
    struct Case {
        Int n, a, b, number;
    };
    for (const Case& c :
         {Case{6, 1, 1, 8}, Case{6, 3, 4, 20}, Case{6, 4, 3, 20}, Case{6, 6, 6, 28},
          Case{9, 0, 9, 10}, Case{9, 1, 1, 11}, Case{9, 4, 7, 38}, Case{9, 9, 9, 55}}) {
        BoardState m;
        SetUpSizes(m, c.n);
        EXPECT_EQ(m.DominoOf[c.a][c.b], c.number) << c.n << ": " << c.a << ':' << c.b;
    }
}

// Every set: the closed form, both directions of the lookup, and the size of the board.
TEST(DominoSet, TablesAgreeWithTheNumberingForEverySet) {
    for (Int n = MinHighDouble; n <= MaxHighDouble; ++n) {
        SCOPED_TRACE(n);
        BoardState m;
        SetUpSizes(m, n);
        EXPECT_EQ(m.NumRows, n + 1);
        EXPECT_EQ(m.NumCols, n + 2);
        EXPECT_EQ(m.NumDominoes, (n + 1) * (n + 2) / 2);
        for (Int a = 0; a <= n; ++a) {
            for (Int b = a; b <= n; ++b) {
                // Row a starts after rows of n + 1, n, n - 1 and so on dominoes: 3:4 in the 6 set
                // has 21 - 3 = 18 before its row, plus 1 along and 1 for counting from 1, so 20.
                const int number = a * (n + 1) - a * (a - 1) / 2 + (b - a) + 1;
                ASSERT_EQ(m.DominoOf[a][b], number) << a << ':' << b;
                ASSERT_EQ(m.DominoOf[b][a], number) << b << ':' << a;
                ASSERT_EQ(m.PipsOf[number][0], a);
                ASSERT_EQ(m.PipsOf[number][1], b);
            }
        }
    }
}

// A smaller game reuses the tables without clearing what lies beyond its own set.
TEST(DominoSet, SmallerSetLeavesLargerEntriesInPlace) {
    BoardState m;
    SetUpSizes(m, 9);
    SetUpSizes(m, 3);
    EXPECT_EQ(m.HighDouble, 3);
    EXPECT_EQ(m.NumDominoes, 10);
    // Was 28 in the 9 set, so this entry was rewritten.
    EXPECT_EQ(m.DominoOf[3][3], 10);
    EXPECT_EQ(m.DominoOf[0][1], 2);
    EXPECT_EQ(m.DominoOf[9][9], 55);
    // Left from the 9 set and now equal to 3:3's number, so lookups mean something only for pips
    // up to HighDouble.
    EXPECT_EQ(m.DominoOf[0][9], 10);
    EXPECT_EQ(m.PipsOf[55][0], 9);
    EXPECT_EQ(m.PipsOf[11][0], 1); // 9:9's 11 is 1:1; 3:3 only rewrote 1..10
    EXPECT_EQ(m.PipsOf[11][1], 1);
}
