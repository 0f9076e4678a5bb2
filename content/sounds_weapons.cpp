// The weapons' own sounds: the long guns and the tanks, blows of blades and blunt things, the
// torch, the syringe, the arrow and the wand.
#include <cmath>

#include "content/sound_list.h"
#include "content/synth.h"

namespace content {

namespace {

using namespace synth;

// A shot: a crack of bright noise, a low thump and a dark tail, at the weapon's own weight.
struct Shot {
    float length;
    float crackHz, crackTau;
    float thumpHz, thumpTau;
    float tailHz, tailTau;
    uint32_t seed;
};

Samples shot(const Shot& s) {
    Noise n(s.seed);
    OnePole hp, tail;
    Phase thump;
    return render(s.length, [&](float t) {
        float x = n.next();
        float crack = hp.highpass(x, s.crackHz) * 1.5f * attackDecay(t, 0.0005f, s.crackTau);
        float low = sine(thump.advance(s.thumpHz * (1 + std::exp(-t * 20)))) * attackDecay(t, 0.002f, s.thumpTau);
        float echo = tail.lowpass(x, s.tailHz) * attackDecay(t, 0.01f, s.tailTau);
        return crack + low + echo;
    });
}

// A rifle: a sharper, longer crack that rolls away.
Samples rifle() { return shot({0.9f, 2500, 0.018f, 70, 0.06f, 1200, 0.3f, 201}); }
// A shotgun: a broad blast, heavy in the middle.
Samples shotgun() { return shot({0.9f, 900, 0.04f, 55, 0.1f, 700, 0.28f, 202}); }
// A tank's gun: a deep boom with a long rumble.
Samples tankshot() { return shot({1.6f, 500, 0.05f, 38, 0.3f, 300, 0.5f, 203}); }

// A rocket: a hiss of noise whose pitch climbs as it leaves, over a low roar.
Samples rocket() {
    const float len = 1.1f;
    Noise n(211);
    Svf bp;
    OnePole roar;
    return render(len, [&](float t) {
        float x = n.next();
        float hiss = bp.bandpass(x, 900 + 2600 * t / len, 1.5f) * 1.4f;
        float low = roar.lowpass(x, 200) * 2.5f;
        return (hiss + low) * attackDecay(t, 0.02f, 0.45f);
    });
}

// A blade through the air and into something: a fast upward sweep of noise, then a soft cut.
Samples slash() {
    const float len = 0.3f;
    Noise n(221);
    Svf bp;
    OnePole dark;
    return render(len, [&](float t) {
        float k = t / len;
        float sweep = bp.bandpass(n.next(), 1500 + 6000 * k, 3) * std::sin(3.14159265f * std::min(1.0f, k * 1.6f));
        float cut = dark.lowpass(n.next(), 900) * 2 * attackDecay(t - 0.17f, 0.002f, 0.04f) * (t > 0.17f);
        return sweep + cut;
    });
}

// A blunt blow: a short low knock with a dull slap of noise.
Samples thud() {
    const float len = 0.3f;
    Noise n(231);
    OnePole dark;
    Phase knock;
    return render(len, [&](float t) {
        float body = sine(knock.advance(95 - 40 * t / len)) * attackDecay(t, 0.001f, 0.07f);
        float slap = dark.lowpass(n.next(), 1200) * 2 * attackDecay(t, 0.0008f, 0.025f);
        return body + slap;
    });
}

// Fire against skin: a crackling sizzle of bright noise in random bursts.
Samples sizzle() {
    const float len = 0.7f;
    Noise n(241), gate(242);
    OnePole hp;
    float pop = 0;
    return render(len, [&](float t) {
        if (gate.unit() < 0.002f) pop = 1;
        pop *= 0.996f;
        float hiss = hp.highpass(n.next(), 4000);
        return hiss * (0.25f + pop) * fade(t, len, 0.01f, 0.3f);
    });
}

// A syringe: the little click of the plunger, then a thin hiss as it pushes.
Samples inject() {
    const float len = 0.45f;
    Noise n(251);
    Svf bp;
    Phase tick;
    return render(len, [&](float t) {
        float click = sine(tick.advance(2600)) * attackDecay(t, 0.0003f, 0.006f);
        float hiss = bp.bandpass(n.next(), 5200, 4) * fade(t - 0.05f, 0.38f, 0.04f, 0.15f) * (t > 0.05f) * 1.5f;
        return click + hiss;
    });
}

// An arrow striking: a hollow wooden thunk with a short quiver of the shaft.
Samples thunk() {
    const float len = 0.4f;
    Noise n(261);
    OnePole dark;
    Phase wood, quiver;
    return render(len, [&](float t) {
        float hit = (sine(wood.advance(320)) * 0.7f + dark.lowpass(n.next(), 1500) * 1.5f) * attackDecay(t, 0.0005f, 0.03f);
        float shake = sine(quiver.advance(140)) * attackDecay(t, 0.01f, 0.12f);
        return hit + 0.5f * shake;
    });
}

// The wand: a rising run of bell tones that sparkle away.
Samples magic() {
    const float len = 1.0f;
    const float notes[] = {880, 1108.7f, 1318.5f, 1760};
    Phase p[4], shimmer[4];
    return render(len, [&](float t) {
        float s = 0;
        for (int k = 0; k < 4; ++k) {
            float start = 0.08f * float(k);
            float bell = sine(p[k].advance(notes[k])) + 0.3f * sine(shimmer[k].advance(notes[k] * 2.76f));
            s += bell * attackDecay(t - start, 0.003f, 0.25f) * (t >= start);
        }
        return s * 0.5f;
    });
}

}  // namespace

std::vector<SoundRecipe> weaponSounds() {
    return {
        {"rifle", rifle},   {"shotgun", shotgun}, {"tankshot", tankshot}, {"rocket", rocket}, {"slash", slash},
        {"thud", thud},     {"sizzle", sizzle},   {"inject", inject},     {"thunk", thunk},   {"magic", magic},
    };
}

}  // namespace content
