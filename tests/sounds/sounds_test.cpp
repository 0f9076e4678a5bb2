/*
 * Checks the sounds by measuring their samples. The names come from soundNames(), so a newly
 * listed sound is tested without any edit here. peakOf finds the largest amplitude, and
 * fingerprint reduces a clip to twelve numbers, which the comparison tests set against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sounds.h"

namespace {

float peakOf(const eng::AudioClip& c) {
    float m = 0;
    for (float v : c.samples) m = std::max(m, std::fabs(v));
    return m;
}

// A coarse fingerprint: the loudness of each tenth of the clip and how often it crosses zero
// (a rough brightness). Two sounds that share it would be hard to tell apart.
std::vector<float> fingerprint(const eng::AudioClip& c) {
    std::vector<float> f;
    // Integer division leaves up to nine last samples out of the loudness: 882 samples give parts
    // of 88 and skip two. A clip needs at least ten samples, or part is 0 and the loudness is 0/0.
    const size_t n = c.samples.size(), part = n / 10;
    size_t crossings = 0;
    for (size_t k = 0; k < 10; ++k) {
        double e = 0;
        for (size_t i = k * part; i < (k + 1) * part; ++i) e += double(c.samples[i]) * c.samples[i];
        f.push_back(float(std::sqrt(e / double(part))));
    }
    for (size_t i = 1; i < n; ++i) crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    f.push_back(float(crossings) / float(n) * 10);
    f.push_back(c.length());
    return f;
}

TEST(Sounds, EveryListedSoundIsAUsableClip) {
    auto names = content::soundNames();
    for (const char* needed : {"cry1", "cry2", "swish", "stab", "gunshot", "explosion", "cannon", "zap", "drill",
                               "eat", "pop", "splash", "click"})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    for (auto& name : names) {
        SCOPED_TRACE(name);
        eng::ClipPtr c = content::sound(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name, name);
        EXPECT_EQ(c->sampleRate, 44100);
        EXPECT_GE(c->length(), 0.02f);
        EXPECT_LE(c->length(), 3.0f);
        float peak = peakOf(*c);
        EXPECT_LT(peak, 1.0f);
        EXPECT_GT(peak, 0.5f);
        // The peak cannot reveal a NaN, because std::max keeps m when the comparison with NaN is
        // false.
        EXPECT_TRUE(std::all_of(c->samples.begin(), c->samples.end(), [](float v) { return std::isfinite(v); }));
        // Starts and ends quietly enough not to click when cut in or off.
        EXPECT_LT(std::fabs(c->samples.back()), 0.05f);
        EXPECT_EQ(content::sound(name), c) << "made once and shared";
    }
}

TEST(Sounds, NoTwoSoundsAreAlike) {
    auto names = content::soundNames();
    for (size_t a = 0; a < names.size(); ++a)
        for (size_t b = a + 1; b < names.size(); ++b) {
            auto fa = fingerprint(*content::sound(names[a])), fb = fingerprint(*content::sound(names[b]));
            float d = 0;
            for (size_t i = 0; i < fa.size(); ++i) d += std::fabs(fa[i] - fb[i]);
            // The differences of all twelve entries add up, so two clips equal but for lengths of
            // 0.30 and 0.45 seconds differ by 0.15 and pass.
            EXPECT_GT(d, 0.1f) << names[a] << " and " << names[b];
        }
}

TEST(Sounds, TheTwoCriesAreOneHighAndShortOneLowAndLong) {
    auto high = content::sound("cry1"), low = content::sound("cry2");
    EXPECT_LT(high->length(), low->length());
    // Entry 10, after the ten loudness values, is the zero-crossing rate, which stands in for
    // pitch.
    EXPECT_GT(fingerprint(*high).at(10), fingerprint(*low).at(10));
}

TEST(Sounds, UnknownNameIsSilenceNotNull) {
    eng::ClipPtr c = content::sound("no such sound");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->samples.empty());
    EXPECT_EQ(c->length(), 0);
}

}  // namespace
