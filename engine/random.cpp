#include "engine/random.h"

namespace eng {

namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
    for (auto& s : s_) s = splitmix64(seed);
}

uint64_t Random::next() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    // Multiply-shift maps 32 random bits onto the span without a division.
    const uint64_t r = ((next() >> 32) * span) >> 32;
    return int(int64_t(a) + int64_t(r));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out, exactly.
    return float(next() >> 40) / float((1u << 24) - 1);
}

float Random::range(float a, float b) {
    const float v = value();
    if (v >= 1) return b;
    const float r = a + (b - a) * v;
    // Rounding must not step outside the closed range.
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

}  // namespace eng
