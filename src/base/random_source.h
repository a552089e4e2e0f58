#pragma once
// The one random source of the program. Draws are Int(r * k) + c with r uniform in [0, 1).
#include <cstdint>
#include <random>

class RandomSource {
public:
    RandomSource();
    void seed(std::uint64_t s) { engine_.seed(s); }
    // r uniform in [0, 1): 53 random bits give every double in [0, 1) on the grid of 2^-53.
    // Inline: a page of division problems draws tens of thousands of times.
    double next() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
    // Int(r * k) + c
    long long draw(long long k, long long c) { return static_cast<long long>(next() * static_cast<double>(k)) + c; }

private:
    std::mt19937_64 engine_;
};
