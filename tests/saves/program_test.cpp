// The real program: a headless run saves its scene at the end (--save), another starts from it
// (--load) and saves the same file again; a file it cannot take is a command-line error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the program did not exit by itself, for example when a signal ended it, so a
    // crash never looks like an exit code.
    int code = -1;
    std::string err;
};

// Makes one shell word of any text. Nothing is special inside single quotes but the quote itself,
// which is written by closing, adding an escaped quote and opening again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads the bytes unchanged, so two saves can be compared exactly. A file that cannot be opened
// reads as an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives each test its own temporary folder. Runs within one test share the data folder under it,
// which is how a later run finds what an earlier one kept.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sandbox-saves-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so `pattern` is the real path only
        // after this call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override {
        // With an error code remove_all reports failures instead of throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // `args` goes to the shell as it is, since it holds several words; paths in it must already be
    // quoted, as file() and path() return them.
    Outcome run(const std::string& args) {
        std::string cmd = quoted(SANDBOX_BINARY) + " --headless --data-dir " + quoted((dir / "data").string()) + " " +
                          args + " >/dev/null 2>" + quoted((dir / "err.txt").string());
        int status = std::system(cmd.c_str());
        // system() returns a wait status, not the exit code: an exit with 2 has to be unpacked
        // before it can be compared with 2.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "err.txt")};
    }
    std::string file(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a run reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
        return quoted((dir / name).string());
    }
    std::string path(const std::string& name) { return quoted((dir / name).string()); }
    fs::path dir;
};

TEST_F(Program, SavesAtTheEndAndStartsFromTheSave) {
    std::string script = file("build.txt", "step 2\nspawn Stick -2 1.5\nspawn crate 3 0\nspawn top 6 0\nstep 90\n");
    Outcome made = run("--scene 1 --script " + script + " --save " + path("one.json"));
    ASSERT_EQ(made.code, 0) << made.err;
    std::string one = slurp(dir / "one.json");
    EXPECT_NE(one.find("\"template\": \"top\""), std::string::npos) << one.substr(0, 500);

    // With no frames between loading and saving, physics has no chance to move anything, and the
    // files can be compared byte for byte.
    Outcome again = run("--load " + path("one.json") + " --frames 0 --save " + path("two.json"));
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(slurp(dir / "two.json"), one) << "loaded and saved again before a frame: the same file";
}

// Leave the sandbox, start the game again, resume from the menu: the same scene.
TEST_F(Program, LeavingTheSandboxAndResumingInTheNextRunGivesTheSameScene) {
    std::string build = file("build.txt", "step 2\nspawn Stick -2 1.5\nspawn crate 3 0\nspawn bure2 6 0\nstep 90\n"
                                           "load 0\nstep 2\n");
    // No --save here: the file read below is the one the game keeps by itself when the script's
    // "load 0" leaves the sandbox.
    Outcome left = run("--scene 1 --script " + build);
    ASSERT_EQ(left.code, 0) << left.err;
    std::string kept = slurp(dir / "data" / "scenes" / "auto.json");
    ASSERT_NE(kept.find("\"template\": \"bure2\""), std::string::npos) << kept.substr(0, 300);
    EXPECT_TRUE(fs::exists(dir / "data" / "scenes" / "auto.png")) << "with its picture";

    std::string resume = file("resume.txt", "press ResumeButton\nstep 2\n");
    Outcome back = run("--script " + resume + " --save " + path("back.json"));
    ASSERT_EQ(back.code, 0) << back.err;
    EXPECT_EQ(slurp(dir / "back.json"), kept);
}

// A recording that resumes carries the saved scene it resumed: replayed elsewhere, with no save
// of the player's own, it resumes the same scene, and writes nothing into that data folder.
TEST_F(Program, ARecordingThatResumesReplaysTheSameSceneAnywhere) {
    std::string build = file("build.txt", "step 2\nspawn Stick -2 1.5\nspawn top 5 0\nstep 60\nload 0\nstep 2\n");
    ASSERT_EQ(run("--scene 1 --script " + build).code, 0);
    std::string resume = file("resume.txt", "press ResumeButton\nstep 30\n");
    Outcome recorded = run("--script " + resume + " --record " + path("rec.txt") + " --save " + path("two.json"));
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    EXPECT_NE(slurp(dir / "rec.txt").find("stored auto.json "), std::string::npos);

    // Built by hand because run() always uses the "data" folder, which already holds auto.json;
    // the replay must find the scene in the recording alone.
    std::string cmd = quoted(SANDBOX_BINARY) + " --headless --data-dir " + quoted((dir / "elsewhere").string()) +
                      " --script " + path("rec.txt") + " --save " + path("three.json") + " 2>" + path("err3.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(dir / "err3.txt");
    EXPECT_EQ(slurp(dir / "three.json"), slurp(dir / "two.json"));
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "scenes")) << "the replay kept its scenes to itself";
}

TEST_F(Program, AFileItCannotTakeIsACommandLineError) {
    struct Case {
        std::string args;
        const char* says;
    };
    // Valid JSON with the right game name, so the version is what gets it refused.
    std::string bad = file("bad.json", "{\"game\": \"stick sandbox scene\", \"version\": 9}");
    const Case cases[] = {
        {"--load " + bad, "version: the file is of version 9"},
        {"--load " + path("missing.json"), "missing.json: does not exist"},
        {"--load " + quoted(dir.string()), "is a folder"},
        {"--load " + bad + " --scene 0", "--load puts a scene into the sandbox"},
        {"--load " + bad + " --record " + path("rec.txt"), "--record starts from a fresh sandbox"},
        {"--save", "--save needs a file"},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.args);
        EXPECT_EQ(o.code, 2) << c.args << ": " << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << ": " << o.err;
    }
    // Ending in the menu leaves nothing to save.
    Outcome menu = run("--scene 0 --save " + path("menu.json"));
    // Code 1, not the 2 of the cases above: the command line was fine, but the run ended where
    // there was no scene to save.
    EXPECT_EQ(menu.code, 1);
    EXPECT_NE(menu.err.find("did not end in the sandbox"), std::string::npos) << menu.err;
    EXPECT_FALSE(fs::exists(dir / "menu.json"));
}

}  // namespace
