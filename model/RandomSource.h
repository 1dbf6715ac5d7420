#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace quorrel {

// The game's random source: uniform numbers in [0, 1) from a 64-bit Mersenne Twister.
class ClockRandom {
public:
    explicit ClockRandom(std::uint64_t seed = ClockSeed()) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    void SeedFromClock() { engine_.seed(ClockSeed()); }

    double operator()() { return double(engine_() >> 11) * 0x1.0p-53; }

    static std::uint64_t ClockSeed() {
        return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    }

private:
    std::mt19937_64 engine_;
};

// A visit hook that does nothing, for generating without a window.
struct NoVisit {
    void operator()(int, int) const {}
};

} // namespace quorrel
