// Each sound is one small function of the synth's parts. They are made once, on a worker
// thread or on first play, and shared from then on.
#include "content/sounds.h"

#include <atomic>
#include <cmath>
#include <map>
#include <system_error>
#include <thread>

#include "content/sound_list.h"
#include "content/synth.h"

namespace content {

namespace {

using namespace synth;

constexpr float kPeak = 0.89f;  // a little headroom below full scale

// A voice: a buzzing source (saw plus a little breath) through three vowel formants, with
// vibrato and a pitch that falls from `startHz` to `endHz`.
struct Voice {
    float length, startHz, endHz;
    float formants[3];
    float vibratoHz, vibratoDepth;
    uint32_t seed;
};

Samples voice(const Voice& v) {
    Noise breath(v.seed);
    Phase pitch, vibrato;
    Svf f1, f2, f3;
    OnePole tilt;
    return render(v.length, [&](float t) {
        float k = t / v.length;
        // Falls slowly at first, then drops away: a wail rather than a slide.
        float hz = v.startHz + (v.endHz - v.startHz) * k * k * (1.5f - 0.5f * k);
        hz *= 1.0f + v.vibratoDepth * sine(vibrato.advance(v.vibratoHz)) * std::min(1.0f, t * 6);
        float src = tilt.lowpass(saw(pitch.advance(hz)), 3000) + 0.08f * breath.next();
        float s = 1.0f * f1.bandpass(src, v.formants[0], 6) + 0.7f * f2.bandpass(src, v.formants[1], 8) +
                  0.3f * f3.bandpass(src, v.formants[2], 10);
        return s * fade(t, v.length, 0.03f, 0.18f);
    });
}

// Higher and shorter, an "ah".
Samples cry1() { return voice({0.5f, 560, 340, {850, 1250, 2900}, 6.5f, 0.03f, 11}); }
// Lower and longer, an "oh".
Samples cry2() { return voice({0.9f, 300, 170, {500, 850, 2600}, 5.0f, 0.04f, 12}); }

// Noise through a band-pass whose centre sweeps up and back down: air cut by something fast.
Samples swish() {
    const float len = 0.35f;
    Noise n(21);
    Svf bp;
    return render(len, [&](float t) {
        float k = t / len;
        float bell = std::sin(3.14159265f * k);
        float centre = 500 + 4500 * bell * bell;
        return bp.bandpass(n.next(), centre, 2.5f) * bell * bell;
    });
}

// A dull thud of dark noise and a low knock, with the bright tick of the blade on top.
Samples stab() {
    const float len = 0.25f;
    Noise n(31);
    OnePole dark;
    Phase knock, m1, m2, m3;
    return render(len, [&](float t) {
        float thud = dark.lowpass(n.next(), 700) * 2.5f * attackDecay(t, 0.002f, 0.04f);
        float body = sine(knock.advance(110 - 50 * t / len)) * 0.8f * attackDecay(t, 0.001f, 0.05f);
        float tick = (sine(m1.advance(3150)) + 0.7f * sine(m2.advance(4730)) + 0.5f * sine(m3.advance(6320))) * 0.35f *
                     attackDecay(t, 0.0005f, 0.015f);
        return thud + body + tick;
    });
}

// A sharp crack of bright noise that dies fast, over a short low thump and a little tail.
Samples gunshot() {
    const float len = 0.6f;
    Noise n(41);
    OnePole hp, tail;
    Phase thump;
    return render(len, [&](float t) {
        float x = n.next();
        float crack = hp.highpass(x, 1500) * 1.6f * attackDecay(t, 0.0005f, 0.012f);
        float burst = x * 0.6f * attackDecay(t, 0.001f, 0.035f);
        float low = sine(thump.advance(90 * std::exp(-t * 12) + 45)) * 0.9f * attackDecay(t, 0.002f, 0.07f);
        float echo = tail.lowpass(x, 900) * 0.9f * attackDecay(t, 0.02f, 0.18f);
        return crack + burst + low + echo;
    });
}

// Long rumble: noise that darkens as it dies, shaken by a slow random swell, over a deep tone.
Samples explosion() {
    const float len = 2.2f;
    Noise n(51), wobble(52);
    Svf body;
    OnePole swell, crack;
    Phase deep;
    return render(len, [&](float t) {
        float x = n.next();
        float cutoff = 150 + 2500 * std::exp(-t * 3);
        float rumble = body.lowpass(x, cutoff, 0.9f) * 2.2f;
        float shake = 0.6f + 0.8f * std::fabs(swell.lowpass(wobble.next(), 6) * 14);
        float env = attackDecay(t, 0.008f, 0.55f);
        float blast = crack.lowpass(x, 4000) * attackDecay(t, 0.001f, 0.05f);
        float tone = sine(deep.advance(48 - 14 * t / len)) * 0.7f * attackDecay(t, 0.01f, 0.5f);
        return (rumble * shake + tone) * env + blast;
    });
}

// Deep boom: a heavy low tone that sags in pitch, a dark burst and the click of the charge.
Samples cannon() {
    const float len = 1.3f;
    Noise n(61);
    OnePole dark, click;
    Phase boom, sub;
    return render(len, [&](float t) {
        float hz = 38 + 40 * std::exp(-t * 8);
        float tone = (sine(boom.advance(hz)) + 0.5f * sine(sub.advance(hz * 0.5f))) * attackDecay(t, 0.004f, 0.35f);
        float x = n.next();
        float burst = dark.lowpass(x, 500) * 2.5f * attackDecay(t, 0.002f, 0.12f);
        float snap = click.highpass(x, 2000) * 0.6f * attackDecay(t, 0.0003f, 0.006f);
        return tone + burst + snap;
    });
}

// Electric buzz: a jittery square wave, broken by crackling bursts of bright noise.
Samples zap() {
    const float len = 0.6f;
    Noise n(71), jitter(72), gate(73);
    Phase buzz;
    OnePole hp, jit;
    float crackle = 0;
    return render(len, [&](float t) {
        float hz = 140 * (1 + 0.25f * jit.lowpass(jitter.next(), 40) * 4);
        float sq = square(buzz.advance(hz), 0.3f) * 0.45f;
        // A new spark now and then, each dying within a few milliseconds.
        if (gate.unit() < 0.0016f) crackle = 1;
        crackle *= 0.9985f;
        float spark = hp.highpass(n.next(), 3000) * crackle * 1.4f;
        return (sq + spark) * fade(t, len, 0.005f, 0.06f);
    });
}

// Motor whine: a rising fundamental with strong harmonics, the gear whine above, a rattle.
Samples drill() {
    const float len = 1.1f;
    constexpr int kHarmonics = 10;
    Noise n(81);
    Phase h[kHarmonics], gear, rattle;
    OnePole grit;
    return render(len, [&](float t) {
        float hz = 260 + 160 * (1 - std::exp(-t * 6));  // spins up
        float s = 0;
        for (int k = 0; k < kHarmonics; ++k) s += sine(h[k].advance(hz * float(k + 1))) / std::pow(float(k + 1), 0.7f);
        s += 0.5f * sine(gear.advance(hz * 7.5f));
        float shake = 0.7f + 0.3f * sine(rattle.advance(28));
        float noise = grit.lowpass(n.next(), 2500) * 0.4f;
        return (s * shake + noise) * fade(t, len, 0.06f, 0.12f);
    });
}

// Three crunchy bites: short bursts of grainy mid-band noise, each grain a random loudness.
Samples eat() {
    const float len = 0.7f;
    const float bites[] = {0.0f, 0.23f, 0.46f};
    const float bite = 0.13f;
    const int grain = frames(0.003f);
    Samples out(size_t(frames(len)));
    Noise n(91), grains(92);
    Svf bp;
    float level = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(int(i));
        if (int(i) % grain == 0) level = grains.unit() < 0.5f ? grains.unit() * 0.3f : 0.4f + grains.unit();
        float env = 0;
        for (float b : bites) env = std::max(env, fade(t - b, bite, 0.01f, 0.08f) * (t >= b && t < b + bite));
        out[i] = bp.bandpass(n.next(), 2400, 1.2f) * level * env;
    }
    return out;
}

// A short bright pop: a tone that drops fast, opened by a click.
Samples pop() {
    const float len = 0.13f;
    Noise n(101);
    OnePole hp;
    Phase tone;
    return render(len, [&](float t) {
        float s = sine(tone.advance(380 + 1200 * std::exp(-t * 60))) * attackDecay(t, 0.0008f, 0.03f);
        float click = hp.highpass(n.next(), 4000) * 0.9f * attackDecay(t, 0.0002f, 0.004f);
        return s + click;
    });
}

// Water: a noisy burst with many little bubbles (short rising chirps) scattered through it.
Samples splash() {
    const float len = 0.9f;
    Samples out(size_t(frames(len)));
    Noise n(111), drops(112);
    Svf bp;
    OnePole dark;
    struct Bubble {
        float start, hz;
    };
    std::vector<Bubble> bubbles;
    for (int k = 0; k < 28; ++k) bubbles.push_back({drops.unit() * 0.6f, 500 + drops.unit() * 1300});
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(int(i));
        float x = n.next();
        float wash = (bp.bandpass(x, 1200 + 1500 * std::exp(-t * 4), 0.8f) + 0.5f * dark.lowpass(x, 600)) *
                     attackDecay(t, 0.01f, 0.22f) * 1.4f;
        float b = 0;
        for (auto& bub : bubbles) {
            float u = t - bub.start;
            if (u < 0 || u > 0.05f) continue;
            // Computed from the elapsed time: each bubble's chirp needs no running state.
            float f = bub.hz * (1 + 4 * u);
            b += std::sin(kTwoPi * (bub.hz * u + bub.hz * 2 * u * u)) * std::exp(-u * 60) * (f > 0);
        }
        out[i] = wash + 0.35f * b;
    }
    return out;
}

// A UI tick: a few milliseconds of a high tone.
Samples click() {
    const float len = 0.04f;
    Noise n(121);
    Phase tone;
    return render(len, [&](float t) {
        return (sine(tone.advance(2200)) + 0.3f * n.next()) * attackDecay(t, 0.0005f, 0.006f);
    });
}

// A refused spawn: two low, soft-edged buzzes falling a little, the "uh-uh" of a game saying no.
Samples refuse() {
    const float len = 0.34f, buzz = 0.13f, gap = 0.19f;
    Phase tone;
    OnePole soft;
    return render(len, [&](float t) {
        bool second = t >= gap;
        float u = second ? t - gap : t;
        float hz = second ? 180 : 220;
        float env = u < buzz ? fade(u, buzz, 0.008f, 0.04f) : 0;
        return soft.lowpass(square(tone.advance(hz), 0.5f), 1400) * env;
    });
}

}  // namespace

std::vector<SoundRecipe> baseSounds() {
    return {
        {"cry1", cry1},   {"cry2", cry2},   {"swish", swish}, {"stab", stab},     {"gunshot", gunshot},
        {"explosion", explosion},           {"cannon", cannon}, {"zap", zap},   {"drill", drill},
        {"eat", eat},     {"pop", pop},     {"splash", splash}, {"click", click}, {"refuse", refuse},
    };
}

namespace {

// Working every sound out takes longer than the rest of start-up together, so the clips are
// handed out at once and made on a worker thread, in the order they are listed; a clip played
// before the worker reaches it is made by the one who plays it.
class Catalogue {
public:
    Catalogue() {
        const std::vector<SoundRecipe> recipes = soundRecipes();
        std::vector<eng::ClipPtr> order;
        for (const SoundRecipe& e : recipes) {
            auto clip = std::make_shared<eng::AudioClip>();
            clip->name = e.name;
            clip->sampleRate = kRate;
            clip->samples.makeLater([make = e.make] {
                Samples s = make();
                normalize(s, kPeak);
                return s;
            });
            if (clips_.emplace(e.name, clip).second) order.push_back(std::move(clip));
        }
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
        // Where there are no threads (a browser build without them), each clip is made when
        // it is first played.
        try {
            worker_ = std::thread([order = std::move(order), this] {
                for (const auto& c : order) {
                    if (stop_) return;
                    c->samples.get();
                }
            });
        } catch (const std::system_error&) {
        }
#endif
    }
    ~Catalogue() {
        stop_ = true;
        if (worker_.joinable()) worker_.join();
    }
    const std::map<std::string, eng::ClipPtr>& clips() const { return clips_; }

private:
    std::map<std::string, eng::ClipPtr> clips_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

const std::map<std::string, eng::ClipPtr>& catalogue() {
    static const Catalogue c;
    return c.clips();
}

}  // namespace

eng::ClipPtr sound(const std::string& name) {
    auto& clips = catalogue();
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    // Silence under the asked-for name, so a recording still shows what was meant to play.
    auto empty = std::make_shared<eng::AudioClip>();
    empty->name = name;
    return empty;
}

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const SoundRecipe& e : soundRecipes()) names.push_back(e.name);
    return names;
}

}  // namespace content
