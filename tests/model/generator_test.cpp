#include "ModQuorrel.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorrel;

namespace {
std::string Rows(const ModQuorrel& m) {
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
} // namespace

TEST(Generator, ConstantSourcesGiveTheKnownBoards) {
    struct Case {
        double value;
        const char* board;
    };
    for (const Case& c : {Case{0.0, "0 3 2 2 1 / 0 3 3 2 3 / 1 1 0 0 0 / 2 1 3 2 1"},
                          Case{0.75, "2 2 3 3 2 / 2 1 1 1 1 / 3 0 3 2 0 / 1 0 3 0 0"}}) {
        ModQuorrel m;
        m.FillDominoTables(3);
        m.ComputeSizes();
        EXPECT_EQ(m.Generate([&] { return c.value; }, NoVisit{}), 1) << c.value;
        EXPECT_EQ(Rows(m), c.board) << c.value;
    }
}
