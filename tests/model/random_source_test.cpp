#include "RandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using quorrel::ClockRandom;

// A seed must keep giving the same puzzles: the source is the standard 64-bit Mersenne
// Twister, top 53 bits scaled into [0, 1). Long enough runs to cross several refills.
TEST(RandomSource, SameSequenceAsTheStandardEngine) {
    for (std::uint64_t seed : {std::uint64_t(0), std::uint64_t(1), std::uint64_t(5489),
                               std::uint64_t(0x9E3779B97F4A7C15), ~std::uint64_t(0)}) {
        SCOPED_TRACE(seed);
        std::mt19937_64 reference(seed);
        ClockRandom random(seed);
        for (int i = 0; i < 2000; ++i) {
            const double want = double(reference() >> 11) * 0x1.0p-53;
            ASSERT_EQ(random(), want) << "number " << i;
        }
    }
}
