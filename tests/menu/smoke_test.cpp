// The real `sandbox` program: a screenshot from a window under Xvfb and one from a headless
// run, the command line's exit codes, and a script that changes a setting on disk.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/settings.h"
#include "platform/sdl/sdl_handles.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sandbox-smoke-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs the program with the arguments (already quoted), a prefix such as xvfb-run, and its
    // own data folder.
    Outcome run(const std::string& args, const std::string& prefix = "") {
        std::string cmd = prefix + quoted(SANDBOX_BINARY) + " --data-dir " + quoted((dir / "data").string()) + " " +
                          args + " >" + quoted((dir / "out.txt").string()) + " 2>" + quoted((dir / "err.txt").string());
        int status = std::system(cmd.c_str());
        Outcome r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir / "out.txt");
        r.err = slurp(dir / "err.txt");
        return r;
    }
    // A 1280x720 picture with real content: many colours, none covering nearly everything.
    void expectMenuPicture(const fs::path& png) {
        ASSERT_TRUE(fs::exists(png));
        platform::SurfacePtr loaded(IMG_Load(png.string().c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        platform::SurfacePtr img(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        EXPECT_EQ(img->w, 1280);
        EXPECT_EQ(img->h, 720);
        std::set<uint32_t> colours;
        for (int y = 0; y < img->h; y += 4)
            for (int x = 0; x < img->w; x += 4) {
                auto* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
                colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        EXPECT_GT(colours.size(), 50u);
    }
    fs::path dir;
};

TEST_F(SmokeTest, WindowScreenshotUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    for (const char* frames : {"5", "0"}) {
        SCOPED_TRACE(std::string("--frames ") + frames);
        fs::path shot = dir / (std::string("window-") + frames + ".png");
        // The display's own libraries keep a few allocations to the end; they are not ours. The
        // time limit turns a window that never closes into a failure instead of a hang.
        Outcome r = run(std::string("--frames ") + frames + " --screenshot " + quoted(shot.string()),
                        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s '-screen 0 "
                        "1280x720x24' ");
        ASSERT_EQ(r.code, 0) << r.err;
        expectMenuPicture(shot);
    }
}

// The desktop's close (SDL turns SIGTERM into the same quit event as the window's close
// button) ends the game with 0, and a machine without sound says so once and plays on.
TEST_F(SmokeTest, WindowWithoutSoundRunsSilentlyAndClosesCleanly) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path shot = dir / "first.png", closer = dir / "close.sh";
    // Runs the program until its first frame is on disk, then asks it to close.
    std::ofstream(closer) << "\"$@\" & pid=$!\n"
                          << "i=0; while [ ! -s " << quoted(shot.string()) << " ] && [ $i -lt 600 ]; do sleep 0.1; "
                          << "i=$((i+1)); done\n"
                          << "kill -TERM $pid; wait $pid\n";
    Outcome r = run("--screenshot " + quoted(shot.string()),
                    "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=no-such-driver xvfb-run -a -s '-screen 0 1280x720x24' sh " +
                        quoted(closer.string()) + " ");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(shot));
    size_t said = r.err.find("no audio device");
    EXPECT_NE(said, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no audio device", said + 1), std::string::npos) << r.err;
}

TEST_F(SmokeTest, HeadlessScreenshotNeedsNoDisplay) {
    fs::path shot = dir / "headless.png";
    Outcome r = run("--headless --screenshot " + quoted(shot.string()), "env -u DISPLAY -u WAYLAND_DISPLAY ");
    ASSERT_EQ(r.code, 0) << r.err;
    expectMenuPicture(shot);
}

TEST_F(SmokeTest, ScriptPressesTheModeButtonAndTheFileKeepsIt) {
    fs::path script = dir / "mode.txt";
    fs::path shot = dir / "after.png";
    std::ofstream(script) << "# flip the mode once\npress ModeButton\nstep 2\nscreenshot " << shot.string() << "\n";
    Outcome r = run("--headless --script " + quoted(script.string()) + " --out " + quoted(dir.string()));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(eng::FileSettings(dir / "data").getInt("mode", -1), 1);
}

TEST_F(SmokeTest, HelpAndVersion) {
    Outcome help = run("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
    Outcome version = run("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("sandbox ", 0), 0u);
}

TEST_F(SmokeTest, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--frames", "--frames many", "--frames -3", "--bogus", "--platform windows",
                             "--scene 9", "--ads banner", "--set novalue", "--seed 1x", "--record",
                             "--monkey 3 --record r.txt", "--script s.txt --record ./s.txt"}) {
        SCOPED_TRACE(args);
        Outcome r = run(std::string("--headless ") + args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("sandbox:"), std::string::npos);
    }
}

TEST_F(SmokeTest, ScriptErrorsExitWithOneAndSayWhere) {
    fs::path bad = dir / "bad.txt";
    std::ofstream(bad) << "step 1\njump 3\n";
    Outcome r = run("--headless --script " + quoted(bad.string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;

    fs::path unknown = dir / "unknown.txt";
    std::ofstream(unknown) << "press NoSuchButton\n";
    r = run("--headless --script " + quoted(unknown.string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;

}

// A script that cannot be read is a mistake on the command line, found before the game starts:
// missing, a folder, a device, a FIFO with no writer, or far too large.
TEST_F(SmokeTest, UnreadableScriptIsACommandLineError) {
    fs::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    {
        std::ofstream big(dir / "big.txt");
        big << "# " << std::string(65 << 20, 'x') << "\n";
    }
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "missing.txt", "does not exist"}, {dir / "folder", "is a folder"},
        {"/dev/zero", "not a regular file"},     {dir / "fifo", "not a regular file"},
        {dir / "big.txt", "larger than"},
    };
    for (const auto& [path, said] : cases) {
        SCOPED_TRACE(path.string());
        Outcome r = run("--headless --script " + quoted(path.string()), "timeout 60 ");
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    }
    fs::remove(dir / "big.txt");
}

// Names from a script reach the terminal with their control characters escaped.
TEST_F(SmokeTest, ControlCharactersFromAScriptAreEscapedOnStderr) {
    fs::path script = dir / "esc.txt";
    std::ofstream(script) << "press \x1b[2J\x1b]0;owned\x07\n";
    Outcome r = run("--headless --script " + quoted(script.string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x07'), std::string::npos);
    EXPECT_NE(r.err.find("\\x1B[2J"), std::string::npos) << r.err;
}

// A picture or dump that cannot be written whole (here: a file-size limit, as a full disk
// would) is an error, and nothing is left under the asked name.
TEST_F(SmokeTest, FailedScreenshotOrDumpExitsWithOneAndLeavesNoFile) {
    fs::path shot = dir / "shot.png", dump = dir / "dump.json", script = dir / "write.txt";
    const std::pair<std::string, fs::path> cases[] = {
        {"--headless --scene 1 --screenshot " + quoted(shot.string()), shot},
        {"--headless --scene 1 --script " + quoted(script.string()) + " --out " + quoted(dir.string()), dump},
    };
    std::ofstream(script) << "step 2\ndump " << dump.string() << "\n";
    fs::create_directories(dir / "data");
    for (const auto& [args, file] : cases) {
        SCOPED_TRACE(args);
        // ulimit -f 8: no file beyond 8 KiB; SIGXFSZ ignored so the write fails instead.
        Outcome r = run(args, "sh -c 'ulimit -f 8; trap \"\" XFSZ; exec \"$@\"' sh ");
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("write " + file.string()), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(file));
        std::vector<std::string> left;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(file.filename().string(), 0) == 0) left.push_back(e.path().string());
        EXPECT_TRUE(left.empty()) << left.front();
    }
}

// A short monkey under the sanitizers: random play through the real program holds every
// invariant, and the script it writes of its run replays cleanly.
TEST_F(SmokeTest, MonkeyPlayHoldsTheInvariantsAndItsRunReplays) {
    for (const char* seed : {"1", "2"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        fs::path replay = dir / (std::string("monkey-") + seed + ".txt");
        Outcome r = run(std::string("--headless --monkey ") + seed + " --frames 2500 --replay " + quoted(replay.string()),
                        "timeout 300 ");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("every invariant held"), std::string::npos) << r.out;
        std::string text = slurp(replay);
        EXPECT_NE(text.find("touch began"), std::string::npos);
        EXPECT_NE(text.find("Slot"), std::string::npos) << "the slots are played";
        Outcome again = run("--headless --scene 1 --script " + quoted(replay.string()), "timeout 300 ");
        EXPECT_EQ(again.code, 0) << again.err;
    }
}

TEST_F(SmokeTest, MonkeyCommandLine) {
    for (const char* args : {"--monkey 1", "--headless --monkey", "--headless --monkey x", "--replay f.txt",
                             "--headless --monkey 1 --script s.txt"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run(args).code, 2);
    }
}

// A random script of a few thousand frames in the sandbox: touches anywhere (taps, drags,
// cancels), toolbar presses, pauses, spawns and runs of frames. Pause is pressed in pairs and
// the step button only while paused, so the script runs whatever the touches hit.
std::string randomScript(unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto at = [&] { return std::to_string(pick(1280)) + " " + std::to_string(pick(720)); };
    const char* buttons[] = {"ZoomIn", "ZoomOut", "BgButton", "Move"};
    const char* things[] = {"Stick", "Stick3", "crate", "ball", "blood", "apple"};
    std::string s;
    for (int frames = 0; frames < 3000;) {
        switch (pick(6)) {
        case 0: {
            s += "touch began " + at() + "\n";
            for (int i = pick(15); i > 0; --i, ++frames) s += "touch moved " + at() + "\nstep 1\n";
            s += std::string(pick(4) ? "touch ended " : "touch cancelled ") + at() + "\n";
            break;
        }
        case 1: s += std::string("press ") + buttons[pick(4)] + "\n"; break;
        case 2:
            s += "spawn " + std::string(things[pick(6)]) + " " + std::to_string(pick(12) - 6) + " " + std::to_string(pick(6)) + "\n";
            break;
        case 3: s += "press Pause\nstep 3\npress Step\nstep 2\npress Pause\n"; frames += 5; break;
        default: break;
        }
        int n = 1 + pick(40);
        s += "step " + std::to_string(n) + "\n";
        frames += n;
    }
    return s;
}

// A recording is a file from anyone: what it may write is only what the player allowed on
// the command line (--out DIR), by names inside that folder. Whatever else it names stays as
// it was, and a line that would write elsewhere stops the run before it starts.
TEST_F(SmokeTest, AReplayWritesNothingItWasNotAskedTo) {
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "elsewhere");
    fs::create_directory_symlink(dir / "elsewhere", dir / "out" / "away");
    const fs::path victim = dir / "elsewhere" / "victim.txt";
    const std::string head = "seed 3\nplatform android\nscene 1\nstep 5\n";
    const std::string out = " --out " + quoted((dir / "out").string());
    struct Case {
        std::string line, args, said;  // said empty: the run writes, into out/
    };
    const Case cases[] = {
        {"dump " + victim.string(), "", "line 5: dump " + victim.string() + ": writes only into the folder given with --out DIR"},
        {"screenshot " + victim.string(), "", "line 5: screenshot " + victim.string() + ": writes only into"},
        {"dump " + victim.string(), out, "outside the folder given with --out"},
        {"dump ../elsewhere/victim.txt", out, "a name may not go up a folder"},
        {"screenshot away/victim.txt", out, "line 5: could not write screenshot away/victim.txt: away: a link"},
        {"dump kept.json", out, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + c.args);
        std::ofstream(victim, std::ios::trunc) << "keep me";
        fs::path file = dir / "sent.txt";
        std::ofstream(file, std::ios::trunc) << head << c.line << "\n";
        Outcome r = run("--headless --script " + quoted(file.string()) + c.args);
        EXPECT_EQ(r.code, c.said.empty() ? 0 : 1) << r.err;
        if (!c.said.empty()) {
            EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        }
        EXPECT_EQ(slurp(victim), "keep me");
        EXPECT_EQ(fs::exists(dir / "elsewhere" / "kept.json"), false);
    }
    EXPECT_GT(slurp(dir / "out" / "kept.json").size(), 1000u);
    std::vector<std::string> outside;
    for (auto& e : fs::directory_iterator(dir / "elsewhere")) outside.push_back(e.path().filename().string());
    EXPECT_EQ(outside, std::vector<std::string>{"victim.txt"});
}

// A data folder the game cannot keep settings in: it says so once, and plays on.
TEST_F(SmokeTest, ADataFolderThatTakesNoFilesIsSaidOnce) {
    std::ofstream(dir / "a-file") << "not a folder";
    fs::create_directories(dir / "read-only");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    const bool root = ::geteuid() == 0;  // root writes into a read-only folder all the same
    const std::pair<fs::path, bool> cases[] = {
        {dir / "a-file", true}, {dir / "a-file" / "below", true}, {dir / "read-only", !root}, {dir / "fine", false}};
    for (const auto& [folder, warned] : cases) {
        SCOPED_TRACE(folder.string());
        Outcome r = run("--headless --data-dir " + quoted(folder.string()) + " --frames 2");
        EXPECT_EQ(r.code, 0) << r.err;
        size_t said = r.err.find("settings will not be kept");
        EXPECT_EQ(said != std::string::npos, warned) << r.err;
        if (warned) {
            EXPECT_EQ(r.err.find("settings will not be kept", said + 1), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(folder.string()), std::string::npos) << r.err;
        }
    }
    fs::permissions(dir / "read-only", fs::perms::owner_all);
}

// A game killed by a fatal signal leaves a report beside its settings: the version, the seed,
// what stopped it and the run's recording, which replays. The next start says where it is,
// once.
TEST_F(SmokeTest, AFatalSignalLeavesACrashReportTheNextStartNames) {
    fs::path script = dir / "long.txt", recording = dir / "rec.txt", killer = dir / "kill.sh";
    std::ofstream(script) << "touch began 600 300\ntouch moved 650 320\nstep 3\ntouch ended 650 320\nstep 1000000\n";
    for (const char* sig : {"SEGV", "ABRT", "FPE"}) {
        SCOPED_TRACE(sig);
        fs::remove_all(dir / "data");
        fs::remove(recording);
        // Runs the game until its recording shows whole frames, then sends the signal.
        std::ofstream(killer, std::ios::trunc) << "\"$@\" & pid=$!\n"
                                              << "i=0; until grep -q 'step 60' " << quoted(recording.string())
                                              << " 2>/dev/null || [ $i -gt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                                              << "kill -" << sig << " $pid; wait $pid; echo $? >" << quoted((dir / "code").string()) << "\n";
        run("--headless --scene 1 --seed 77 --script " + quoted(script.string()) + " --record " + quoted(recording.string()),
            "timeout 300 sh " + quoted(killer.string()) + " ");
        EXPECT_GT(std::stoi("0" + slurp(dir / "code")), 128) << "died of the signal";
        std::string report = slurp(dir / "data" / "crash-report.txt");
        for (const std::string& seen : std::vector<std::string>{"# version: sandbox ", "# seed: 77\n",
                                                                std::string("# stopped by: signal SIG") + sig, "\nseed 77\n",
                                                                "\ntouch began 600 300\n", "\nstep 60\n"})
            EXPECT_NE(report.find(seen), std::string::npos) << seen << " in\n" << report;

        Outcome next = run("--headless --frames 1");
        EXPECT_EQ(next.code, 0) << next.err;
        size_t at = next.err.find("the last run stopped with a crash; its report is ");
        ASSERT_NE(at, std::string::npos) << next.err;
        std::string named = next.err.substr(at + 49, next.err.find(' ', at + 49) - at - 49);
        EXPECT_EQ(slurp(named), report);
        EXPECT_EQ(run("--headless --frames 1").err.find("crash"), std::string::npos) << "said once";
        Outcome replay = run("--headless --script " + quoted(fs::path(named).string()));
        EXPECT_EQ(replay.code, 0) << replay.err;
    }
}

// Every file the game writes goes through the one writer: a link planted under the name is
// replaced, and what it points at stays as it was.
TEST_F(SmokeTest, APlantedLinkIsReplacedNotWrittenThrough) {
    fs::create_directories(dir / "elsewhere");
    const fs::path victim = dir / "elsewhere" / "victim.txt", link = dir / "file.out";
    const std::string cases[] = {
        "--headless --scene 1 --frames 2 --export-physics " + quoted(link.string()),
        "--headless --scene 1 --frames 2 --record " + quoted(link.string()),
        "--headless --frames 1 --screenshot " + quoted(link.string()),
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        std::ofstream(victim, std::ios::trunc) << "keep me";
        fs::remove(link);
        fs::create_symlink(victim, link);
        Outcome r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(slurp(victim), "keep me");
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_GT(fs::file_size(link), 20u);
    }
    // --record onto the script it plays, by another name of the same file (a hard link).
    fs::path script = dir / "play.txt", other = dir / "other-name.txt";
    std::ofstream(script) << "step 1\n";
    fs::create_hard_link(script, other);
    Outcome r = run("--headless --script " + quoted(script.string()) + " --record " + quoted(other.string()));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--record would write over the script"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(script), "step 1\n");
}

// A recording that the disk will not take whole (a file-size limit here, which would kill the
// game if it did not take care): the recording stops at once and says so, the game runs on and
// ends with 1, and the file ends at a whole line and replays up to there.
TEST_F(SmokeTest, ARecordingCutShortEndsAtAWholeLineAndReplays) {
    fs::path script = dir / "play.txt", recording = dir / "rec.txt";
    std::ofstream(script) << randomScript(5);
    fs::create_directories(dir / "data");
    Outcome r = run("--headless --scene 1 --script " + quoted(script.string()) + " --record " + quoted(recording.string()),
                    "sh -c 'ulimit -f 16; exec \"$@\"' sh ");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("the recording " + recording.string() + " stopped"), std::string::npos) << r.err;
    std::string rec = slurp(recording);
    ASSERT_GT(rec.size(), 1000u);
    EXPECT_LE(rec.size(), 16u << 10);
    EXPECT_EQ(rec.back(), '\n');
    Outcome again = run("--headless --script " + quoted(recording.string()));
    EXPECT_EQ(again.code, 0) << again.err;
}

// --record writes what the game read and did; the recording alone, on another machine's
// settings and with none of the first run's options, replays to the same dump, and saves
// nothing into the replaying player's settings.
TEST_F(SmokeTest, ARecordingReplaysHeadlessToTheSameBytes) {
    fs::create_directories(dir / "data");
    eng::FileSettings(dir / "data").setInt("bg", 2);
    fs::path script = dir / "play.txt", recording = dir / "rec.txt", replay = dir / "replay.txt";
    std::ofstream(script) << randomScript(4) << "dump " << (dir / "first.json").string() << "\n";
    Outcome r = run("--headless --scene 1 --seed 9 --ads demo --script " + quoted(script.string()) + " --record " +
                    quoted(recording.string()) + " --out " + quoted(dir.string()));
    ASSERT_EQ(r.code, 0) << r.err;
    std::string rec = slurp(recording);
    for (const char* head : {"\nseed 9\n", "\nplatform android\n", "\nscene 1\n", "\nads demo\n", "\nsetting bg 2\n"})
        EXPECT_NE(rec.find(head), std::string::npos) << head;
    EXPECT_EQ(rec.find("dump "), std::string::npos) << "a dump is no input";

    std::ofstream(replay) << rec << "dump " << (dir / "again.json").string() << "\n";
    fs::path other = dir / "other";
    Outcome again = run("--headless --data-dir " + quoted(other.string()) + " --script " + quoted(replay.string()) +
                        " --out " + quoted(dir.string()));
    ASSERT_EQ(again.code, 0) << again.err;
    std::string first = slurp(dir / "first.json");
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(slurp(dir / "again.json"), first);
    EXPECT_FALSE(fs::exists(other / "settings.txt")) << "the replay wrote the player's settings";
}

// A recording that no longer fits the build, or a damaged one, stops at its line, as a
// script does; nothing of a bad head runs at all.
TEST_F(SmokeTest, ADamagedRecordingStopsAtItsLine) {
    const std::string good = "seed 3\nplatform android\nscene 1\nstep 5\npress ZoomIn\nstep 5 0.02\n";
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {good + "press Rocket\nstep 1\n", "line 7: no button named Rocket"},
        {good + "spawn unicorn 0 1\n", "line 7: unknown template unicorn"},
        {good + "touch bega 1 2\n", "line 7: touch needs a phase"},
        {good + "step 1 0.0166x\n", "line 7: step: the frame time"},
        {good + "touch moved 3 4\n", "line 7: no touch in progress"},
        {good + "seed 4\n", "line 7: seed belongs to the head"},
        {"seed 3\nplatform windows\nscene 1\nstep 1\n", "line 2: unknown platform windows"},
        {"seed 3\nseed 4\n" + good.substr(7), "line 2: seed given twice"},
        {"ads sometimes\n" + good, "line 1: unknown ads sometimes"},
        {"scene 7\nstep 1\n", "line 1: no scene 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::path file = dir / "damaged.txt";
        std::ofstream(file, std::ios::trunc) << c.text;
        Outcome r = run("--headless --script " + quoted(file.string()));
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("damaged.txt: " + c.error), std::string::npos) << r.err;
    }
}

// The desktop: R starts a recording into the data folder and says where, Space and the right
// arrow are recorded as the presses they make, R again ends it. The recording of a window's
// run (its frames as long as they were) replays to the same dump headless and paced in a
// window.
TEST_F(SmokeTest, AWindowRecordsOnRAndReplaysAtItsOwnPace) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    fs::path driver = dir / "drive.sh";
    // Waits for the window, then plays: R, a drag, Space, Right twice, Space, R; then closes.
    std::ofstream(driver) << "\"$@\" & pid=$!\n"
                          << "for i in $(seq 300); do xdotool search --name 'Stick Sandbox' >/dev/null 2>&1 && break; "
                          << "sleep 0.1; done\n"
                          << "sleep 1; xdotool mousemove 640 360 key r; sleep 0.5\n"
                          << "xdotool mousemove 600 300 mousedown 1; sleep 0.1\n"
                          << "for x in 620 650 700; do xdotool mousemove $x 320; sleep 0.1; done\n"
                          << "xdotool mouseup 1; sleep 0.3; xdotool key space; sleep 0.3; xdotool key Right; sleep 0.2\n"
                          << "xdotool key Right; sleep 0.2; xdotool key space; sleep 0.5; xdotool key r; sleep 0.3\n"
                          << "kill -TERM $pid; wait $pid\n";
    const std::string display = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' ";
    Outcome r = run("--scene 1", display + "sh " + quoted(driver.string()) + " ");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<fs::path> made;
    for (auto& e : fs::directory_iterator(dir / "data"))
        if (e.path().filename().string().rfind("recording-", 0) == 0) made.push_back(e.path());
    ASSERT_EQ(made.size(), 1u) << r.err;
    EXPECT_NE(r.err.find("recording to " + made[0].string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("recording saved: " + made[0].string()), std::string::npos) << r.err;
    std::string rec = slurp(made[0]);
    for (const char* seen : {"\nscene 1\n", "\ntouch began 600 300\n", "\npress Pause\n", "\npress Step\n", "\nstep 1 0."})
        EXPECT_NE(rec.find(seen), std::string::npos) << seen << " in\n" << rec;

    fs::path headless = dir / "headless.txt", paced = dir / "paced.txt";
    std::ofstream(headless) << rec << "dump " << (dir / "headless.json").string() << "\n";
    std::ofstream(paced) << rec << "dump " << (dir / "paced.json").string() << "\n";
    Outcome a = run("--headless --script " + quoted(headless.string()) + " --out " + quoted(dir.string()));
    ASSERT_EQ(a.code, 0) << a.err;
    Outcome b = run("--frames 0 --script " + quoted(paced.string()) + " --out " + quoted(dir.string()), display);
    ASSERT_EQ(b.code, 0) << b.err;
    EXPECT_EQ(slurp(dir / "paced.json"), slurp(dir / "headless.json"));
    EXPECT_GT(slurp(dir / "headless.json").size(), 1000u);
}

}  // namespace
