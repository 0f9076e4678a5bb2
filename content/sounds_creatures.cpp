// The sounds of the cannon's smoke, the bat, the ghost and the phone. The cannon's bang is "cannon" and
// the fired ragdoll cries with "cry1"/"cry2", both among the base sounds.
#include <cmath>

#include "content/sound_list.h"
#include "content/synth.h"

namespace content {

namespace {

using namespace synth;

// The fuse fizzing while the cannon is loaded: bright noise with sparks crackling through it.
Samples fuse() {
    const float len = 0.38f;
    Noise n(111), sparks(112);
    Svf hiss;
    OnePole spark;
    float crack = 0;
    return render(len, [&](float t) {
        if (sparks.unit() > 0.9993f) crack = 1;  // a spark every few dozen milliseconds
        crack *= 0.985f;
        float x = n.next();
        float s = hiss.bandpass(x, 5200 + 900 * sine(float(t * 7)), 1.4f) * 0.6f;
        s += spark.highpass(x, 2500) * crack * 0.9f;
        return s * fade(t, len, 0.03f, 0.12f);
    });
}

// The bat's squeak at a wall: three quick chirps, each falling from a high whistle.
Samples batSqueak() {
    const float len = 0.26f, chirp = 0.045f, gap = 0.08f;
    Phase p, h;
    return render(len, [&](float t) {
        int k = int(t / gap);
        float u = t - float(k) * gap;
        if (k > 2 || u > chirp) return 0.0f;
        float hz = 6200 - 2600 * (u / chirp) - 400 * float(k);
        float env = std::sin(kTwoPi * 0.5f * u / chirp);
        return (sine(p.advance(hz)) + 0.25f * sine(h.advance(hz * 2))) * env * env;
    });
}

// The ghost's wail as it passes through someone: a hollow "wooo" that swells, bends up and
// sinks away, trembling, with breath around it.
Samples ghostWail() {
    const float len = 1.4f;
    Noise breath(121);
    Phase tone, octave, wobble;
    OnePole dark;
    Svf air;
    return render(len, [&](float t) {
        float k = t / len;
        float bend = std::sin(0.5f * kTwoPi * k);
        float hz = 260 + 190 * bend - 60 * k;
        hz *= 1 + 0.035f * sine(wobble.advance(5.5f));
        float voice = sine(tone.advance(hz)) + 0.3f * sine(octave.advance(hz * 2.01f));
        float wind = air.bandpass(breath.next(), 900 + 600 * bend, 2) * 0.5f;
        return dark.lowpass(voice + wind, 1800) * fade(t, len, 0.25f, 0.45f);
    });
}

// The phone ringing: two short bursts of a warbling two-tone trill, a pause between them.
Samples ring() {
    const float len = 1.1f, burst = 0.4f, pause = 0.25f;
    Phase a, b;
    return render(len, [&](float t) {
        float u = t < burst ? t : t - burst - pause;
        if (u < 0 || u > burst) return 0.0f;
        bool high = int(u * 40) % 2 == 0;  // the trill: 20 swaps of pitch a second
        float hz = high ? 1320.0f : 1100.0f;
        return (0.7f * sine(a.advance(hz)) + 0.3f * square(b.advance(hz * 0.5f), 0.4f)) * fade(u, burst, 0.01f, 0.03f);
    });
}

}  // namespace

std::vector<SoundRecipe> creatureSounds() {
    return {{"fuse", fuse}, {"batSqueak", batSqueak}, {"ghostWail", ghostWail}, {"ring", ring}};
}

}  // namespace content
