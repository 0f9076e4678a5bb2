// The sounds of the explosives and hazards beside the big "explosion" rumble: the firecrackers'
// bang, the poison flask bursting and the cauldron swallowing a ragdoll.
#include <cmath>

#include "content/sound_list.h"
#include "content/synth.h"

namespace content {

namespace {

using namespace synth;

// A hard crack with no low end to speak of, then a rattle of small pops dying away: paper and
// powder rather than a barrel.
Samples firecracker() {
    const float len = 0.9f;
    Samples out(size_t(frames(len)));
    Noise n(201), pops(202);
    OnePole hp, body, sparkle;
    Phase thump;
    float pop = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(int(i));
        float x = n.next();
        float crack = hp.highpass(x, 1200) * 1.8f * attackDecay(t, 0.0003f, 0.018f);
        float boom = body.lowpass(x, 1800) * 1.2f * attackDecay(t, 0.001f, 0.06f);
        float low = sine(thump.advance(140 * std::exp(-t * 20) + 60)) * 0.7f * attackDecay(t, 0.001f, 0.04f);
        // The crackle: sparse pops, thinning out towards the end.
        if (t > 0.05f && pops.unit() < 0.0012f * (1 - t / len)) pop = 0.4f + 0.6f * pops.unit();
        pop *= 0.996f;
        float crackle = sparkle.highpass(x, 2500) * pop;
        out[i] = crack + boom + low + crackle;
    }
    return out;
}

// Glass giving way: a bright break, ringing shards at a few high pitches, then the poison's
// sour fizz.
Samples poisonBurst() {
    const float len = 1.1f;
    const float shards[] = {3900, 5200, 6100, 7400, 8300};
    Noise n(211);
    OnePole hp, dark;
    Svf fizz;
    Phase ring[5];
    return render(len, [&](float t) {
        float x = n.next();
        float brk = hp.highpass(x, 3000) * 1.4f * attackDecay(t, 0.0004f, 0.03f);
        float thud = dark.lowpass(x, 400) * 1.5f * attackDecay(t, 0.002f, 0.05f);
        float tinkle = 0;
        for (int k = 0; k < 5; ++k) {
            float start = 0.01f * float(k * k);
            if (t < start) continue;
            tinkle += sine(ring[k].advance(shards[k])) * 0.25f * attackDecay(t - start, 0.0005f, 0.05f + 0.02f * float(k));
        }
        float hiss = fizz.bandpass(x, 5000 - 2500 * t / len, 0.9f) * 0.45f * fade(t, len, 0.08f, 0.5f);
        return brk + thud + tinkle + hiss;
    });
}

// A heavy splash into thick broth, then slow fat bubbles rising and bursting.
Samples cauldron() {
    const float len = 1.6f;
    Samples out(size_t(frames(len)));
    Noise n(221), when(222);
    OnePole dark;
    Svf wash;
    struct Bubble {
        float start, hz;
    };
    std::vector<Bubble> bubbles;
    for (int k = 0; k < 9; ++k) bubbles.push_back({0.25f + when.unit() * 1.1f, 160 + when.unit() * 220});
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(int(i));
        float x = n.next();
        float splash = (wash.bandpass(x, 700 + 900 * std::exp(-t * 6), 0.7f) + 0.8f * dark.lowpass(x, 300)) *
                       attackDecay(t, 0.006f, 0.16f) * 1.5f;
        float b = 0;
        for (const Bubble& bub : bubbles) {
            float u = t - bub.start;
            if (u < 0 || u > 0.12f) continue;
            // A gloop: a low tone bending upwards as the bubble opens.
            b += std::sin(kTwoPi * (bub.hz * u + bub.hz * 3 * u * u)) * std::exp(-u * 30);
        }
        out[i] = splash + 0.6f * b;
    }
    return out;
}

}  // namespace

std::vector<SoundRecipe> blastSounds() {
    return {{"firecracker", firecracker}, {"poisonBurst", poisonBurst}, {"cauldron", cauldron}};
}

}  // namespace content
