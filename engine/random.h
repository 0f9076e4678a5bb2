// The one random number generator of a game run. Everything random in the simulation draws
// from it, so that a run with the same seed and the same input is the same run.
#pragma once
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    // Next raw 64-bit value (splitmix64 seeded xoshiro256**: same numbers on every platform).
    uint64_t next();
    // Integer in [a, b): the upper bound is excluded. Returns a when b <= a.
    int range(int a, int b);
    // Real in [a, b]: both ends included.
    float range(float a, float b);
    // Real in [0, 1].
    float value();

private:
    uint64_t s_[4]{};
};

}  // namespace eng
