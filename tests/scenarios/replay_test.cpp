// A recorded run of the real sandbox: a few thousand frames of random play as a window makes
// them (frame times that vary, two fingers, drags onto things and the bin, taps on the
// toolbar, pause and single steps, spawns), written as it runs. The recording, head and all,
// replayed in a fresh sandbox, is the same run to the byte.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "engine/dump.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/script_recorder.h"
#include "platform/desktop_platform.h"
#include "tests/support/scenario.h"

namespace {

// The toolbar's buttons, then every slot of the inventory.
std::vector<std::string> buttons() {
    std::vector<std::string> out = {"ZoomIn", "ZoomOut", "Move", "Rope", "BgButton", "ThingsButton", "XButton",
                                    "InventoryButton", "Inventory1", "Inventory2", "Inventory3", "DeleteAll",
                                    "Pause", "Step"};
    for (const auto& entry : content::catalogue()) out.push_back(entry.thing->name + "Slot");
    return out;
}

// Everything a slot spawns.
std::vector<std::string> things() {
    std::vector<std::string> out;
    for (const auto& entry : content::catalogue()) out.push_back(entry.thing->name);
    return out;
}

// The scenario a recording's head describes.
ScenarioOptions fromHead(const eng::ScriptHeader& h) {
    ScenarioOptions o;
    o.seed = h.seed.value_or(1);
    o.platform = platform::parsePlatformId(h.platform).value_or(eng::PlatformId::Other);
    o.scene = h.scene.value_or(0);
    o.settings = h.settings;
    o.config = h.deployment;
    return o;
}

TEST(Replay, ARecordedRandomRunReplaysToTheSameDump) {
    for (unsigned seed : {11u, 12u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScenarioOptions options;
        options.seed = seed;
        options.platform = eng::PlatformId::IPhone;
        options.settings = {{"bg", 2}};
        Scenario live(options);

        std::string recording;
        eng::ScriptRecorder rec([&](const std::string& lines) { recording += lines; }, Scenario::kFrame);
        eng::ScriptHeader head;
        head.seed = options.seed;
        head.platform = platform::platformIdName(options.platform);
        head.scene = options.scene;
        head.settings = live.settings().values();
        head.deployment = options.config;
        rec.header(head);
        rec.attach(live.game().input());
        eng::ScriptRunner runner(live.game(), Scenario::kFrame, nullptr);
        runner.setRecorder(&rec);

        const std::vector<std::string> kButtons = buttons(), kThings = things();
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        auto anywhere = [&] { return eng::Vec2{float(pick(12800)) / 10, float(pick(7200)) / 10}; };
        auto command = [&](eng::ScriptCommand::Kind kind, std::string name, eng::Vec2 at = {}) {
            eng::ScriptCommand c;
            c.kind = kind;
            c.name = std::move(name);
            c.position = at;
            std::string error;
            EXPECT_TRUE(runner.runCommand(c, &error)) << error;
        };
        auto frame = [&] {
            float dt = pick(2) ? Scenario::kFrame : 0.010f + float(pick(2000)) / 100000;
            runner.frame(pick(100) == 0 ? 0.1f : dt);
        };
        eng::Input& in = live.game().input();
        int frames = 0;
        bool down[2] = {false, false};
        eng::Vec2 at[2];
        while (frames < 3000) {
            int finger = pick(6) == 0 ? 1 : 0;
            switch (pick(12)) {
            case 0:
            case 1: {  // a press of a button on screen
                const std::string& name = kButtons[size_t(pick(int(kButtons.size())))];
                if (eng::scriptButton(live.scene(), name)) command(eng::ScriptCommand::Kind::Press, name);
                break;
            }
            case 2:  // a thing, a quarter of the time a blood splash
                command(eng::ScriptCommand::Kind::Spawn, pick(4) ? kThings[size_t(pick(int(kThings.size())))] : "blood",
                        {float(pick(160)) / 10 - 8, float(pick(60)) / 10 - 3});
                break;
            case 3:
            case 4:
            case 5: {  // a drag, quick or slow, that ends, is cancelled or stays down
                if (!down[finger]) in.fingerDown(finger, at[finger] = anywhere());
                down[finger] = true;
                eng::Vec2 from = at[finger], to = anywhere();
                int steps = 1 + pick(20);
                for (int i = 1; i <= steps; ++i, ++frames) {
                    in.fingerMove(finger, at[finger] = from + (to - from) * (float(i) / float(steps)));
                    frame();
                }
                int end = pick(5);
                if (end < 3) in.fingerUp(finger, at[finger]);
                if (end == 3) in.fingerCancel(finger);
                down[finger] = end == 4;
                break;
            }
            case 6:  // a pause, watched a frame at a time
                if (!eng::scriptButton(live.scene(), "Pause")) break;
                command(eng::ScriptCommand::Kind::Press, "Pause");
                for (int i = pick(4); i >= 0; --i, frames += 2) {
                    frame();
                    if (eng::scriptButton(live.scene(), "Step")) command(eng::ScriptCommand::Kind::Press, "Step");
                    frame();
                }
                if (eng::scriptButton(live.scene(), "Pause")) command(eng::ScriptCommand::Kind::Press, "Pause");
                break;
            case 7:  // the wheel, over the things list or anywhere
                in.wheel(anywhere(), float(pick(5)) - 2);
                break;
            case 8: {  // the window resized, the phone turned: another screen, notch and all
                static const eng::Vec2 kScreens[] = {{1280, 720}, {915, 412}, {640, 360}, {1600, 720}};
                in.setDisplay(kScreens[pick(4)], 1 + float(pick(3)), pick(2) ? eng::Insets{} : eng::Insets{30, 0, 30, 10});
                break;
            }
            case 9: {  // both fingers at once: a pinch, a two-finger pan, a twist of what one holds
                for (int f = 0; f < 2; ++f)
                    if (!down[f]) in.fingerDown(f, at[f] = anywhere()), down[f] = true;
                eng::Vec2 to[2] = {anywhere(), anywhere()}, from[2] = {at[0], at[1]};
                int steps = 1 + pick(20);
                for (int i = 1; i <= steps; ++i, ++frames) {
                    for (int f = 0; f < 2; ++f) in.fingerMove(f, at[f] = from[f] + (to[f] - from[f]) * (float(i) / float(steps)));
                    frame();
                }
                int lifted = pick(3);  // one of them, or neither
                if (lifted < 2) in.fingerUp(lifted, at[lifted]), down[lifted] = false;
                break;
            }
            default:  // the world runs on
                for (int i = pick(30); i > 0; --i, ++frames) frame();
            }
            frame();
            ++frames;
        }
        rec.flush();
        const std::string original = eng::dumpScene(live.scene());
        for (const char* seen : {"spawn blood", "press Pause", "press Step", "spawn ", "finger 1", "touch cancelled", "step 1 0.1\n", "wheel ",
                                 "screen 915x412", " safe 30 0 30 10"})
            EXPECT_NE(recording.find(seen), std::string::npos) << seen;

        eng::ScriptParse parsed = eng::parseScript(recording);
        ASSERT_TRUE(parsed.ok()) << "line " << parsed.errorLine << ": " << parsed.error;
        Scenario replay(fromHead(parsed.header));
        eng::ScriptRunner player(replay.game(), Scenario::kFrame, nullptr);
        std::string error;
        ASSERT_TRUE(player.run(parsed.commands, &error)) << error;
        EXPECT_EQ(eng::dumpScene(replay.scene()), original);

        // The dump is sharp enough to tell another seed (the blood's droplets scatter
        // otherwise).
        ScenarioOptions otherSeed = fromHead(parsed.header);
        ++otherSeed.seed;
        Scenario reseeded(otherSeed);
        ASSERT_TRUE(eng::ScriptRunner(reseeded.game(), Scenario::kFrame, nullptr).run(parsed.commands, &error)) << error;
        EXPECT_NE(eng::dumpScene(reseeded.scene()), original);
    }
}

}  // namespace
