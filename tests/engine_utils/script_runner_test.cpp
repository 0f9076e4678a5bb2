#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <cstring>
#include <random>

#include "engine/ads_sdk.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/dump.h"
#include "engine/text.h"
#include "engine/script_downloads.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/script_player.h"
#include "engine/script_recorder.h"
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
    void inspect(eng::Inspector& out) const override {
        out.field("lastRoll", lastRoll);
        out.field("presses", presses);
        out.field("frames", int(seen.size()));
        // Everything the fingers did, folded into one number, so two runs with different touches
        // differ in the dump.
        uint64_t h = 1469598103934665603ull;
        for (const Seen& t : seen)
            for (float v : {float(t.count), float(t.phase), t.pos.x, t.pos.y}) {
                uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                h = (h ^ bits) * 1099511628211ull;
            }
        out.field("touches", std::to_string(h));
        out.field("time", float(scene().clock().time()));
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

// When on, an overlay that takes every tap on the top strip of the screen, as the demo ads'
// card does.
struct StripAds : eng::NoAdsSdk {
    bool on = false;
    bool takeTouch(Vec2 pos) override { return on && pos.y < 50; }
};

struct ScriptedGame {
    explicit ScriptedGame(uint64_t seed = 5) : game(services, {buildScene}, seed) {
        services.mixer = &mixer;
        services.ads = &ads;
        game.loadSceneNow(0);
    }
    bool run(const std::string& text, std::string* error) {
        auto parsed = eng::parseScript(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        eng::ScriptRunner runner(game, 1.0f / 60, picture);
        runner.setOutputFolder(outputs);
        return runner.run(parsed.commands, error);
    }
    Probe& probe() { return *game.scene().find("Probe")->get<Probe>(); }

    eng::Services services;
    eng::RecordingMixer mixer;
    StripAds ads;
    eng::Game game;
    eng::TakePicture picture;
    const eng::OutputFolder* outputs = nullptr;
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
    const eng::OutputFolder folder(fs::temp_directory_path());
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
        {"dump script_runner_test_no_such_dir/d.json",
         "line 2: could not write script_runner_test_no_such_dir/d.json: script_runner_test_no_such_dir: No such file or directory"},
        {"screenshot a.png", "line 2: screenshots are not available in this run", false},
        {"screenshot a.png", "line 2: could not take the screenshot a.png: no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptedGame r;
        if (c.canShoot) r.picture = [](std::string&, std::string* why) { return *why = "no picture", false; };
        r.outputs = &folder;
        std::string error;
        EXPECT_FALSE(r.run("press Play\n" + c.line + "\npress Play\n", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(r.probe().presses, 1);  // the line before ran, the one after did not
    }
}

// A download's number is checked against what the game asked for, at its line: one that cannot
// be is an error there, and no number, however large, costs anything before the run starts.
// A failure recorded without a reason still reads as a failure.
TEST(ScriptRunner, DownloadNumbersThatCannotBeAreErrorLines) {
    for (const char* number : {"0", "200000000", "2147483647"}) {
        SCOPED_TRACE(number);
        ScriptedGame r;
        auto parsed = eng::parseScript(std::string("step 2\ndownload ") + number + " http://h/p ok YQ==\nstep 1\n");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        eng::ScriptHttp answers(parsed.commands);
        eng::ScriptRunner runner(r.game, 1.0f / 60, nullptr);
        runner.setDownloads(&answers);
        std::string error;
        EXPECT_FALSE(runner.run(parsed.commands, &error));
        EXPECT_EQ(error, std::string("line 2: the game has not asked for download ") + number);
    }
    auto parsed = eng::parseScript("download 0 http://h/p failed\ndownload 1 http://h/q failed  \n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    eng::ScriptHttp answers(parsed.commands);
    for (const char* url : {"http://h/p", "http://h/q"}) {
        auto request = answers.get(url, eng::HttpKind::Text);
        ASSERT_TRUE(request->done());
        EXPECT_FALSE(request->error().empty()) << url;
        EXPECT_TRUE(request->bytes().empty());
    }
}

// A name from a script reaches a message cut short: a megabyte of button name is not echoed.
TEST(ScriptRunner, MessagesCutLongNames) {
    const std::string huge(1 << 20, 'x');
    ScriptedGame r;
    std::string error;
    EXPECT_FALSE(r.run("press " + huge + "\n", &error));
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("(1048576 bytes)"), std::string::npos) << error;
    eng::ScriptParse parsed = eng::parseScript(huge + "\n");
    EXPECT_LT(parsed.error.size(), 200u);
    // A name cut at a whole character: never inside a UTF-8 sequence.
    std::string euros;
    for (int i = 0; i < 10; ++i) euros += "\xE2\x82\xAC";
    EXPECT_EQ(eng::shownName(std::string(54, 'a') + euros, 80), std::string(54, 'a') + "... (84 bytes)");
    EXPECT_EQ(eng::shownName("short"), "short");
}

TEST(ScriptRunner, FingersStepTimesAndSceneLoads) {
    ScriptedGame r;
    std::string error;
    ASSERT_TRUE(r.run("touch began 100 200\ntouch began 300 400 finger 2\nstep 1 0.05\n"
                      "touch ended 300 400 finger 2\ntouch moved 110 200\nstep 2 0.25\n",
                      &error))
        << error;
    auto& s = r.probe().seen;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].count, 2);
    EXPECT_EQ(s[1].count, 2);  // finger 2 on its last frame
    EXPECT_EQ(s[1].phase, TouchPhase::Moved);
    EXPECT_EQ(s[2].count, 1);
    EXPECT_NEAR(r.game.scene().clock().unscaledTime(), 0.55, 1e-6) << "each step frame is as long as it says";

    struct Case {
        std::string script, error;
    };
    const Case cases[] = {
        {"touch began 1 1 finger 1\ntouch began 1 1 finger 1", "line 2: touch began while finger 1 is already down"},
        {"touch began 1 1 finger 1\ntouch ended 1 1", "line 2: no touch in progress (missing 'touch began')"},
        {"step 1\nload 1", "line 2: no scene 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptedGame bad;
        EXPECT_FALSE(bad.run(c.script, &error));
        EXPECT_EQ(error, c.error);
    }
    // A load takes effect at the end of the next frame: the probe of the new scene has seen
    // nothing yet.
    ScriptedGame again;
    ASSERT_TRUE(again.run("step 3\nload 0\nstep 1\n", &error)) << error;
    EXPECT_TRUE(again.probe().seen.empty());
}

TEST(ScriptRunner, SecondBeganWithoutAnEndIsAnError) {
    ScriptedGame r;
    std::string error;
    EXPECT_FALSE(r.run("touch began 1 1\nstep 1\ntouch began 2 2\n", &error));
    EXPECT_EQ(error, "line 3: touch began while the finger is already down");
}

// A script writes only into the folder its run is given, by names inside it; with none, its
// dump and screenshot lines fail, and the check before a run finds them all the same.
TEST(ScriptRunner, ScreenshotAndDumpWriteOnlyIntoTheOutputFolder) {
    const fs::path dir = fs::temp_directory_path() / ("script_runner_test_files_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    const eng::OutputFolder folder(dir / "out");
    struct Case {
        std::string line;
        bool folder;
        std::string error;  // empty: it writes
    };
    const Case cases[] = {
        {"screenshot a.png", true, ""},
        {"dump " + (dir / "out" / "d.json").string(), true, ""},
        {"dump d.json", false, "line 2: dump d.json: writes only into the folder given with --out DIR"},
        {"screenshot a.png", false, "line 2: screenshot a.png: writes only into the folder given with --out DIR"},
        {"dump ../d.json", true, "line 2: could not write ../d.json: a name may not go up a folder (..)"},
        {"dump " + (dir / "d.json").string(), true, "line 2: could not write " + (dir / "d.json").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + (c.folder ? " with a folder" : " without"));
        ScriptedGame r;
        std::vector<std::string> taken;
        r.picture = [&](std::string& png, std::string*) {
            png = "PNG bytes";
            taken.push_back(png);
            return true;
        };
        r.outputs = c.folder ? &folder : nullptr;
        const std::string script = "step 3\n" + c.line + "\n";
        std::string error;
        EXPECT_EQ(r.run(script, &error), c.error.empty());
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        EXPECT_EQ(eng::scriptWritesRefused(eng::parseScript(script).commands, r.outputs).empty(), c.error.empty())
            << "each of these is known before the run starts";
        if (c.error.empty() && c.line.rfind("dump", 0) == 0) {
            std::ifstream in(dir / "out" / "d.json");
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), eng::dumpScene(r.game.scene()));
        }
        if (c.error.empty() && c.line.rfind("screenshot", 0) == 0) {
            EXPECT_EQ(taken.size(), 1u);
            std::ifstream in(dir / "out" / "a.png");
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(bytes.str(), "PNG bytes");
        }
    }
    EXPECT_FALSE(fs::exists(dir / "d.json"));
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

// A long random run of raw finger events (two fingers, taps the overlay takes, positions the
// input refuses, repeated downs), presses, spawns and frames of every length, recorded as it
// runs: the recording, replayed in a fresh game, is the same run to the byte, whether it runs at
// once or frame by frame at its own pace.
TEST(ScriptRecording, ARandomRunReplaysToTheSameDump) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string recording;
        ScriptedGame live(seed);
        live.ads.on = true;
        eng::ScriptRecorder rec([&](const std::string& lines) { recording += lines; }, 1.0f / 60);
        eng::ScriptHeader head;
        head.seed = seed;
        rec.header(head);
        rec.attach(live.game.input());
        eng::ScriptRunner runner(live.game, 1.0f / 60, nullptr);
        runner.setRecorder(&rec);

        std::mt19937 rng(seed);
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        auto anywhere = [&] { return Vec2{float(pick(128000)) / 100, float(pick(72000)) / 100}; };
        eng::Input& in = live.game.input();
        std::string error;
        for (int frame = 0; frame < 3000; ++frame) {
            int finger = pick(2);
            switch (pick(12)) {
            case 0: in.fingerDown(finger, anywhere()); break;
            case 1: in.fingerMove(finger, anywhere()); break;
            case 2: in.fingerUp(finger, anywhere()); break;
            case 3: in.fingerCancel(finger); break;
            case 4: in.fingerMove(finger, {NAN, 1}); break;
            case 7: in.contextClick(anywhere()); break;
            case 5: {
                eng::ScriptCommand c;
                c.kind = eng::ScriptCommand::Kind::Press;
                c.name = "Play";
                ASSERT_TRUE(runner.runCommand(c, &error)) << error;
                break;
            }
            case 6: {
                eng::ScriptCommand c;
                c.kind = eng::ScriptCommand::Kind::Spawn;
                c.name = "box";
                c.position = {float(pick(2000)) / 100 - 10, float(pick(2000)) / 100 - 10};
                ASSERT_TRUE(runner.runCommand(c, &error)) << error;
                break;
            }
            default: break;
            }
            // Frames as a window makes them: mostly near 1/60 s, now and then a long one.
            float dt = pick(3) == 0 ? 1.0f / 60 : pick(50) == 0 ? 0.1f : 0.012f + float(pick(1000)) / 100000;
            runner.frame(dt);
        }
        rec.flush();
        const std::string original = eng::dumpScene(live.game.scene());
        EXPECT_NE(recording.find("finger 1"), std::string::npos);
        EXPECT_NE(recording.find("rightclick "), std::string::npos);
        EXPECT_NE(recording.find("step 1 0.1\n"), std::string::npos);

        auto parsed = eng::parseScript(recording);
        ASSERT_TRUE(parsed.ok()) << "line " << parsed.errorLine << ": " << parsed.error;
        ASSERT_EQ(parsed.header.seed, seed);
        ScriptedGame atOnce(seed);
        atOnce.ads.on = true;
        eng::ScriptRunner replay(atOnce.game, 1.0f / 60, nullptr);
        ASSERT_TRUE(replay.run(parsed.commands, &error)) << error;
        EXPECT_EQ(eng::dumpScene(atOnce.game.scene()), original);

        ScriptedGame paced(seed);
        paced.ads.on = true;
        eng::ScriptPlayer player(paced.game, parsed.commands, 1.0f / 60, nullptr);
        int frames = 0;
        float dt = 0;
        double total = 0;
        while (player.nextFrame(&dt, &error)) {
            ++frames;
            total += dt;
        }
        EXPECT_FALSE(player.failed()) << error;
        EXPECT_TRUE(player.done());
        EXPECT_EQ(frames, 3000);
        EXPECT_NEAR(total, live.game.scene().clock().unscaledTime(), 1e-3) << "the frames keep their lengths";
        EXPECT_EQ(eng::dumpScene(paced.game.scene()), original);

        // And the dump is sharp enough to tell: the same recording without the overlay that
        // took some taps is another run.
        ScriptedGame noOverlay(seed);
        eng::ScriptRunner other(noOverlay.game, 1.0f / 60, nullptr);
        ASSERT_TRUE(other.run(parsed.commands, &error)) << error;
        EXPECT_NE(eng::dumpScene(noOverlay.game.scene()), original);
    }
}

TEST(ScriptPlayer, StopsAtTheLineThatNoLongerFits) {
    auto parsed = eng::parseScript("step 2\npress Play\nstep 1\npress Gone\nstep 5\n");
    ASSERT_TRUE(parsed.ok());
    ScriptedGame r;
    eng::ScriptPlayer player(r.game, parsed.commands, 1.0f / 60, nullptr);
    float dt = 0;
    std::string error;
    EXPECT_EQ(player.line(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(player.nextFrame(&dt, &error)) << i;
    EXPECT_FALSE(player.nextFrame(&dt, &error));
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(error, "line 4: no button named Gone");
    EXPECT_EQ(r.probe().presses, 1);
    EXPECT_EQ(r.probe().seen.size(), 3u) << "nothing after the bad line ran";
    EXPECT_FALSE(player.nextFrame(&dt, &error)) << "a failed replay stays stopped";
}

}  // namespace
