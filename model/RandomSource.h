#pragma once

#include <chrono>
#include <cstdint>

namespace quorrel {

// The game's random source: uniform numbers in [0, 1) from a 64-bit Mersenne Twister.
// The engine is the standard mt19937_64, written out so that its refill has no branch on
// the random bit: the library's version mispredicts half the time there, which made the
// numbers the larger part of a puzzle's cost. Same seeds, same sequence.
class ClockRandom {
public:
    explicit ClockRandom(std::uint64_t seed = ClockSeed()) {
        state_[0] = seed;
        for (int i = 1; i < N; ++i)
            state_[i] =
                6364136223846793005ull * (state_[i - 1] ^ (state_[i - 1] >> 62)) + std::uint64_t(i);
    }

    double operator()() { return double(Next() >> 11) * 0x1.0p-53; }

    static std::uint64_t ClockSeed() {
        return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    }

private:
    static constexpr int N = 312;
    static constexpr int M = 156;
    static constexpr std::uint64_t Matrix = 0xB5026F5AA96619E9ull;
    static constexpr std::uint64_t Upper = ~std::uint64_t(0) << 31;
    static constexpr std::uint64_t Lower = ~Upper;

    static std::uint64_t Twist(std::uint64_t here, std::uint64_t after, std::uint64_t far) {
        const std::uint64_t y = (here & Upper) | (after & Lower);
        return far ^ (y >> 1) ^ (Matrix & (0 - (y & 1)));
    }
    void Refill() {
        int k = 0;
        for (; k < N - M; ++k)
            state_[k] = Twist(state_[k], state_[k + 1], state_[k + M]);
        for (; k < N - 1; ++k)
            state_[k] = Twist(state_[k], state_[k + 1], state_[k + M - N]);
        state_[N - 1] = Twist(state_[N - 1], state_[0], state_[M - 1]);
        next_ = 0;
    }
    std::uint64_t Next() {
        if (next_ >= N)
            Refill();
        std::uint64_t z = state_[next_++];
        z ^= (z >> 29) & 0x5555555555555555ull;
        z ^= (z << 17) & 0x71D67FFFEDA60000ull;
        z ^= (z << 37) & 0xFFF7EEE000000000ull;
        z ^= z >> 43;
        return z;
    }

    std::uint64_t state_[N];
    int next_ = N;
};

// A visit hook that does nothing, for generating without a window.
struct NoVisit {
    void operator()(int, int) const {}
};

} // namespace quorrel
