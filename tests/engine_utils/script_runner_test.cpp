#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio.h"
#include "engine/dump.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/ui.h"

namespace {

namespace fs = std::filesystem;
using eng::TouchPhase;
using eng::Vec2;

// Remembers what touch 0 looked like in each frame and draws one random number a frame, so a
// dump shows both the input and the random stream that reached the simulation.
class Probe : public eng::Behaviour {
public:
    struct Seen {
        int count;
        TouchPhase phase;
        Vec2 pos;
    };
    std::vector<Seen> seen;
    float lastRoll = 0;
    int presses = 0;
    void update() override {
        auto& in = input();
        seen.push_back({in.touchCount(), in.touchCount() ? in.touch(0).phase : TouchPhase::Began,
                        in.touchCount() ? in.touch(0).position : Vec2()});
        lastRoll = random().range(0.0f, 100.0f);
    }
    std::string_view typeName() const override { return "Probe"; }
    void inspect(eng::Inspector& out) const override {
        out.field("lastRoll", lastRoll);
        out.field("presses", presses);
        out.field("frames", int(seen.size()));
    }
};

// A scene with a camera at the origin (half-height 5 on the default 1280x720 screen, so 72
// pixels a world unit), a probe, a visible and a hidden button, and one template.
void buildScene(eng::Scene& s) {
    auto& cam = s.create("Main Camera");
    cam.add<eng::Camera>().halfHeight = 5;
    auto& probe = s.create("Probe").add<Probe>();
    auto& play = s.create("Play", &s.canvasObject());
    play.add<eng::UIRect>();
    play.add<eng::Button>().onClick = [&probe] { ++probe.presses; };
    auto& hidden = s.create("Hidden", &s.canvasObject());
    hidden.add<eng::UIRect>();
    hidden.add<eng::Button>().onClick = [&probe] { probe.presses += 100; };
    hidden.setActive(false);
    s.templates().add(std::make_shared<eng::Template>(eng::Template{"box", [](eng::GameObject& root) {
                                                           root.setTag("crate");
                                                           root.add<Probe>();
                                                       }}));
}

struct ScriptedGame {
    explicit ScriptedGame(uint64_t seed = 5) : game(services, {buildScene}, seed) {
        services.mixer = &mixer;
        game.loadSceneNow(0);
    }
    bool run(const std::string& text, std::string* error) {
        auto parsed = eng::parseScript(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        eng::ScriptRunner runner(game, 1.0f / 60, screenshot);
        return runner.run(parsed.commands, error);
    }
    Probe& probe() { return *game.scene().find("Probe")->get<Probe>(); }

    eng::Services services;
    eng::RecordingMixer mixer;
    eng::Game game;
    std::function<bool(const std::string&)> screenshot;
};

TEST(ScriptRunner, TouchCommandsDriveFingerZero) {
    ScriptedGame r;
    std::string error;
    ASSERT_TRUE(r.run("touch began 100 200\nstep 1\n"
                      "touch stationary 0 0\nstep 1\n"
                      "touch moved world 1 2\nstep 1\n"
                      "touch ended world 1 2\nstep 2\n"
                      "touch began 5 5\ntouch cancelled 5 5\nstep 2\n",
                      &error))
        << error;
    auto& s = r.probe().seen;
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].phase, TouchPhase::Began);
    EXPECT_EQ(s[0].pos, Vec2(100, 200));
    EXPECT_EQ(s[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(s[1].pos, Vec2(100, 200));
    EXPECT_EQ(s[2].phase, TouchPhase::Moved);
    EXPECT_NEAR(s[2].pos.x, 640 + 72, 0.01);
    EXPECT_NEAR(s[2].pos.y, 360 - 144, 0.01);
    EXPECT_EQ(s[3].phase, TouchPhase::Ended);
    EXPECT_EQ(s[4].count, 0);
    EXPECT_EQ(s[5].phase, TouchPhase::Began);
    EXPECT_EQ(s[6].phase, TouchPhase::Cancelled);
}

TEST(ScriptRunner, PressAndSpawnActOnTheScene) {
    ScriptedGame r;
    std::string error;
    ASSERT_TRUE(r.run("press Play\npress Play\nspawn box 1.5 -2\n", &error)) << error;
    EXPECT_EQ(r.probe().presses, 2);
    auto* box = r.game.scene().find("box(Clone)");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->tag(), "crate");
    EXPECT_EQ(box->position(), eng::Vec3(1.5f, -2, 0));
}

TEST(ScriptRunner, FailureNamesTheLineAndStopsThere) {
    const fs::path missingDir = fs::temp_directory_path() / "script_runner_test_no_such_dir";
    fs::remove_all(missingDir);
    struct Case {
        std::string line;
        std::string error;
        bool canShoot = true;
    };
    const Case cases[] = {
        {"press Nobody", "line 2: no button named Nobody"},
        {"press Hidden", "line 2: button Hidden is not active"},  // there, but not to be pressed now
        {"press Probe", "line 2: no button named Probe"},    // an object, but no button on it
        {"spawn crate 0 0", "line 2: unknown template crate"},
        {"touch moved 1 1", "line 2: no touch in progress (missing 'touch began')"},
        {"touch stationary 1 1", "line 2: no touch in progress (missing 'touch began')"},
        {"touch ended 1 1", "line 2: no touch in progress (missing 'touch began')"},
        {"dump " + (missingDir / "d.json").string(), "line 2: could not write " + (missingDir / "d.json").string()},
        {"screenshot a.png", "line 2: screenshots are not available in this run", false},
        {"screenshot a.png", "line 2: could not write screenshot a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptedGame r;
        if (c.canShoot) r.screenshot = [](const std::string&) { return false; };
        std::string error;
        EXPECT_FALSE(r.run("press Play\n" + c.line + "\npress Play\n", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(r.probe().presses, 1);  // the line before ran, the one after did not
    }
}

TEST(ScriptRunner, SecondBeganWithoutAnEndIsAnError) {
    ScriptedGame r;
    std::string error;
    EXPECT_FALSE(r.run("touch began 1 1\nstep 1\ntouch began 2 2\n", &error));
    EXPECT_EQ(error, "line 3: touch began while the finger is already down");
}

TEST(ScriptRunner, ScreenshotAndDumpWriteTheirFiles) {
    const fs::path dir = fs::temp_directory_path() / "script_runner_test_files";
    fs::remove_all(dir);
    fs::create_directories(dir);
    ScriptedGame r;
    std::vector<std::string> shots;
    r.screenshot = [&](const std::string& f) {
        shots.push_back(f);
        return true;
    };
    std::string error;
    ASSERT_TRUE(r.run("step 3\nscreenshot " + (dir / "a.png").string() + "\ndump " + (dir / "d.json").string(), &error))
        << error;
    EXPECT_EQ(shots, std::vector<std::string>{(dir / "a.png").string()});
    std::ifstream in(dir / "d.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), eng::dumpScene(r.game.scene()));
    fs::remove_all(dir);
}

TEST(ScriptRunner, SameSeedAndScriptGiveTheSameDumpByteForByte) {
    const std::string script =
        "spawn box 0 1\ntouch began world 0 0\nstep 10\ntouch moved world 2 1\nstep 10\n"
        "touch ended world 2 1\nspawn box -1 3\nstep 30\n";
    auto dumpAfter = [&](uint64_t seed) {
        ScriptedGame r(seed);
        std::string error;
        EXPECT_TRUE(r.run(script, &error)) << error;
        return eng::dumpScene(r.game.scene());
    };
    std::string a = dumpAfter(5), b = dumpAfter(5);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, dumpAfter(6));  // and the seed does reach the simulation
}

}  // namespace
