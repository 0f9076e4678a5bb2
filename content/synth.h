// The building blocks of the game's synthesized sounds: oscillators, noise, envelopes and
// filters, all at one sample rate. Every sound is a short loop over samples built from these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::synth {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;
using Samples = std::vector<float>;

inline int frames(float seconds) { return int(seconds * float(kRate)); }
inline float timeOf(int i) { return float(i) / float(kRate); }

// `seconds` of sound, one sample after another: `at(t)` gives the sample at time t and is called
// in order, so the filters and noise it keeps move on sample by sample.
template <class At>
Samples render(float seconds, At&& at) {
    Samples out(std::size_t(frames(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = at(timeOf(int(i)));
    return out;
}

// White noise in [-1, 1] from a fixed seed: the same sound every run.
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : state_(seed ? seed : 1) {}
    float next();
    float unit() { return next() * 0.5f + 0.5f; }  // [0, 1]

private:
    uint32_t state_;
};

// Running phase of an oscillator whose frequency may change every sample.
class Phase {
public:
    // Advances by one sample at `hz`; returns the phase in [0, 1).
    float advance(float hz);

private:
    double p_ = 0;
};

float sine(float phase);
float saw(float phase);
float square(float phase, float duty = 0.5f);

// Linear attack, then exponential decay with time constant `tau` (seconds).
float attackDecay(float t, float attack, float tau);
// Fades in over `in` and out over `out` seconds within a sound of `length` seconds.
float fade(float t, float length, float in, float out);

// One-pole low-pass: cheap smoothing for rumbles and for darkening noise.
class OnePole {
public:
    float lowpass(float x, float cutoffHz);
    float highpass(float x, float cutoffHz) { return x - lowpass(x, cutoffHz); }

private:
    float z_ = 0;
};

// State-variable filter (trapezoidal): resonant band-pass for formants and swept noise.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Out process(float x, float cutoffHz, float q);
    float bandpass(float x, float cutoffHz, float q) { return process(x, cutoffHz, q).band; }
    float lowpass(float x, float cutoffHz, float q = 0.707f) { return process(x, cutoffHz, q).low; }

private:
    float ic1_ = 0, ic2_ = 0;
};

// Scales the sound so its loudest sample is `peak`.
void normalize(Samples& s, float peak);

}  // namespace content::synth
