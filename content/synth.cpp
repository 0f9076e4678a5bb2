/*
 * Makes and shapes sound one sample at a time. Noise, phases and filters carry state from call to
 * call, so a sound needs its own instances, stepped once per sample and in order; the envelopes
 * depend only on the time passed in.
 */
#include "content/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

float Noise::next() {
    // xorshift32: plenty for noise, and identical everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits span 0 to 2^24 - 1, which this maps to -1 up to just under 1.
    return float(state_ >> 8) / float(1u << 23) - 1.0f;
}

float Phase::advance(float hz) {
    p_ += double(hz) / kRate;
    p_ -= std::floor(p_);
    return float(p_);
}

float sine(float phase) { return std::sin(kTwoPi * phase); }
float saw(float phase) { return 2.0f * phase - 1.0f; }
float square(float phase, float duty) { return phase < duty ? 1.0f : -1.0f; }

float attackDecay(float t, float attack, float tau) {
    // Lets a caller pass t - start for a delayed layer, which stays silent until its start.
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float fade(float t, float length, float in, float out) {
    float g = 1;
    if (in > 0 && t < in) g = t / in;
    if (out > 0 && t > length - out) g = std::min(g, std::max(0.0f, (length - t) / out));
    return g;
}

float OnePole::lowpass(float x, float cutoffHz) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / float(kRate));
    z_ += a * (x - z_);
    return z_;
}

Svf::Out Svf::process(float x, float cutoffHz, float q) {
    // The tangent below shoots up towards half the sample rate, so the cutoff stops at 19845 Hz.
    cutoffHz = std::clamp(cutoffHz, 10.0f, 0.45f * float(kRate));
    const float g = std::tan(3.14159265f * cutoffHz / float(kRate));
    const float k = 1.0f / q;
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = x - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
}

void normalize(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent or empty sound has no peak to divide by.
    if (m <= 0) return;
    const float g = peak / m;
    for (float& v : s) v *= g;
}

}  // namespace content::synth
