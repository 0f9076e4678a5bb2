#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/game.h"
#include "engine/game_object.h"

namespace {

eng::ClipPtr clipNamed(const char* name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->samples.assign(100, 0.1f);
    return c;
}

TEST(AudioSource, PlaysGoToTheMixerKeyedBySource) {
    eng::Services services;
    eng::RecordingMixer mixer;
    services.mixer = &mixer;
    eng::AudioSource *a = nullptr, *b = nullptr;
    eng::Game game(services,
                   {[&](eng::Scene& s) {
                       a = &s.create("A").add<eng::AudioSource>();
                       b = &s.create("B").add<eng::AudioSource>();
                   }},
                   1);
    game.loadSceneNow(0);

    a->play();  // no clip yet: nothing
    EXPECT_TRUE(mixer.plays.empty());
    a->clip = clipNamed("cry1");
    a->volume = 0.5f;
    a->play();
    b->playClip(clipNamed("stab"));
    a->playClip(clipNamed("cry2"));
    ASSERT_EQ(mixer.plays.size(), 3u);
    EXPECT_EQ(mixer.plays[0].key, a->id());
    EXPECT_EQ(mixer.plays[0].clip, "cry1");
    EXPECT_EQ(mixer.plays[0].volume, 0.5f);
    EXPECT_EQ(mixer.plays[1].key, b->id());
    EXPECT_EQ(mixer.plays[2].key, a->id());  // same channel: cuts off the first cry
    EXPECT_EQ(mixer.count("cry1"), 1u);
    EXPECT_EQ(mixer.count("cry2"), 1u);
    EXPECT_EQ(mixer.count("gunshot"), 0u);
}

// A game without sound (no device, a headless run) plays into nothing; a source used then is
// not left in some state of its own, and plays as usual once there is a mixer again.
TEST(AudioSource, WithoutAMixerPlaysNothingAndPlaysOnceThereIsOne) {
    eng::Services services;
    eng::AudioSource* a = nullptr;
    eng::Game game(services, {[&](eng::Scene& s) { a = &s.create("A").add<eng::AudioSource>(); }}, 1);
    game.loadSceneNow(0);
    a->playClip(clipNamed("cry1"));
    a->stop();
    game.frame(1.0f / 60);

    eng::RecordingMixer mixer;
    services.mixer = &mixer;
    EXPECT_TRUE(mixer.plays.empty()) << "nothing played into no mixer is kept for a later one";
    a->play();
    ASSERT_EQ(mixer.plays.size(), 1u);
    EXPECT_EQ(mixer.plays[0].clip, "cry1") << "the clip given while silent is the one played";
    EXPECT_EQ(mixer.plays[0].key, a->id());
}

}  // namespace

namespace {

// A clip handed out before its samples exist: they are made once, by whoever reads first, and
// every reader (on any thread) sees the same samples.
TEST(AudioClip, SamplesMadeLaterAreMadeOnceForEveryReader) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = "late";
    std::atomic<int> made{0};
    c->samples.makeLater([&] {
        ++made;
        return std::vector<float>(4410, 0.25f);
    });
    EXPECT_EQ(made, 0) << "nothing is made before it is read";
    std::vector<std::thread> readers;
    std::atomic<size_t> seen{0};
    for (int i = 0; i < 4; ++i) readers.emplace_back([&] { seen += c->samples.size(); });
    for (auto& t : readers) t.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(seen, 4u * 4410u);
    EXPECT_FLOAT_EQ(c->length(), 0.1f);
}

}  // namespace
