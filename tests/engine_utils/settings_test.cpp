#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings.h"

namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("settings_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Files in `folder` other than settings.txt: temporaries a write left behind.
    static std::vector<std::string> leftovers(const fs::path& folder) {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(folder, ec))
            if (e.path().filename() != "settings.txt") out.push_back(e.path().filename().string());
        return out;
    }
    fs::path dir;
};

TEST_F(SettingsFile, ValuesSurviveARestart) {
    {
        eng::FileSettings s(dir);
        EXPECT_EQ(s.getInt("bg", 1), 1);
        EXPECT_FALSE(s.has("bg"));
        s.setInt("bg", 3);
        s.setInt("mode", 1);
        s.setInt("mode", -7);
        EXPECT_FALSE(s.lastWriteFailed());
    }
    eng::FileSettings again(dir);
    EXPECT_EQ(again.getInt("bg", 1), 3);
    EXPECT_EQ(again.getInt("mode", 0), -7);
    EXPECT_TRUE(again.has("bg"));
    EXPECT_TRUE(leftovers(dir).empty());
}

TEST_F(SettingsFile, DamagedFileReadsAsDefaultsAndKeepsTheGoodLines) {
    struct Case {
        const char* what;
        std::string text;
        int bg;  // expected, 1 being the default
    };
    const Case cases[] = {
        {"empty", "", 1},
        {"binary junk", std::string("\x00\xff\xfe=\x01\n", 6), 1},
        {"no value", "bg=\n", 1},
        {"not a number", "bg=three\n", 1},
        {"trailing junk", "bg=2x\n", 1},
        {"too big", "bg=99999999999\n", 1},
        {"no key", "=2\n", 1},
        {"no separator", "bg 2\n", 1},
        {"cut off mid-line", "mode=1\nbg=2\nmo", 2},
        {"windows line ends", "bg=3\r\nmode=1\r\n", 3},
        {"good line after bad", "%%%\nbg=2\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(dir / "settings.txt", c.text);
        eng::FileSettings s(dir);
        EXPECT_EQ(s.getInt("bg", 1), c.bg);
        // A damaged file never stops the game from saving.
        s.setInt("mode", 1);
        EXPECT_FALSE(s.lastWriteFailed());
        EXPECT_EQ(eng::FileSettings(dir).getInt("mode", 0), 1);
    }
}

TEST_F(SettingsFile, CrashBetweenWriteAndRenameKeepsTheOldFile) {
    write(dir / "settings.txt", "bg=2\n");
    // What a crash leaves: the next file written (maybe only in part) but never renamed.
    write(dir / "settings.txt.tmp", "bg=3\nmo");
    eng::FileSettings s(dir);
    EXPECT_EQ(s.getInt("bg", 1), 2);
    s.setInt("mode", 1);
    EXPECT_EQ(read(dir / "settings.txt.tmp"), "bg=3\nmo");  // not ours: neither used nor read
    eng::FileSettings again(dir);
    EXPECT_EQ(again.getInt("bg", 1), 2);
    EXPECT_EQ(again.getInt("mode", 0), 1);
}

TEST_F(SettingsFile, CrashBeforeTheFirstRenameReadsAsDefaults) {
    write(dir / "settings.txt.tmp", "bg=3\n");
    EXPECT_EQ(eng::FileSettings(dir).getInt("bg", 1), 1);
}

TEST_F(SettingsFile, UnwritablePlaceKeepsValuesInMemory) {
    write(dir / "plain-file", "x");
    fs::create_directories(dir / "occupied" / "settings.txt");  // the file's name is taken by a folder
    const fs::path places[] = {dir / "missing" / "folder", dir / "plain-file", dir / "occupied"};
    for (const fs::path& p : places) {
        SCOPED_TRACE(p.string());
        eng::FileSettings s(p);
        EXPECT_EQ(s.getInt("bg", 1), 1);
        s.setInt("bg", 2);
        EXPECT_TRUE(s.lastWriteFailed());
        EXPECT_EQ(s.getInt("bg", 1), 2);
        if (fs::is_directory(p)) {
            EXPECT_TRUE(leftovers(p).empty());
        }
    }
}

// A settings file that is there but cannot be read may hold the player's choices: the game
// keeps its changes in memory rather than writing a file of only the newest key over it.
TEST_F(SettingsFile, FileThatCannotBeReadIsNeverOverwritten) {
    std::string huge = "bg=3\n" + std::string(2 << 20, '#');
    write(dir / "settings.txt", huge);
    eng::FileSettings s(dir);
    EXPECT_EQ(s.getInt("bg", 1), 1);
    s.setInt("mode", 1);
    EXPECT_TRUE(s.lastWriteFailed());
    EXPECT_EQ(s.getInt("mode", 0), 1);
    EXPECT_EQ(read(dir / "settings.txt"), huge);
    EXPECT_TRUE(leftovers(dir).empty());
}

// A symlink planted where a careless writer would put its temporary file is never followed.
TEST_F(SettingsFile, PlantedSymlinkIsNotFollowed) {
    write(dir / "victim", "precious\n");
    fs::create_symlink(dir / "victim", dir / "settings.txt.tmp");
    eng::FileSettings s(dir);
    s.setInt("bg", 2);
    EXPECT_FALSE(s.lastWriteFailed());
    EXPECT_EQ(read(dir / "victim"), "precious\n");
    EXPECT_EQ(eng::FileSettings(dir).getInt("bg", 1), 2);
}

// Four copies of the game writing one folder, killed at random moments: the file is always
// whole, with both keys, as one of them wrote it.
TEST_F(SettingsFile, FourWritersKilledAtRandomNeverLeaveADamagedFile) {
    {
        eng::FileSettings first(dir);
        first.setInt("bg", 1);
        first.setInt("mode", 0);
    }
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<pid_t> writers;
        for (int w = 0; w < 4; ++w) {
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                eng::FileSettings s(dir);
                for (int i = 0;; ++i) {
                    s.setInt("bg", w * 1000 + i % 1000);
                    s.setInt("mode", i % 2);
                }
            }
            writers.push_back(pid);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
        for (pid_t pid : writers) ::kill(pid, SIGKILL);
        for (pid_t pid : writers) ::waitpid(pid, nullptr, 0);
        std::string text = read(dir / "settings.txt");
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.back(), '\n') << text;
        eng::FileSettings after(dir);
        EXPECT_TRUE(after.has("bg")) << text;
        EXPECT_TRUE(after.has("mode")) << text;
        // Killed writers leave their temporaries behind; they are never read, only tidied here.
        for (const std::string& name : leftovers(dir)) fs::remove(dir / name);
    }
}

TEST_F(SettingsFile, KeysThatWouldBreakTheFileAreRefused) {
    eng::FileSettings s(dir);
    s.setInt("bg", 2);
    for (const char* key : {"", "a=b", "two\nlines", "cr\r"}) {
        s.setInt(key, 5);
        EXPECT_FALSE(s.has(key)) << key;
    }
    EXPECT_EQ(read(dir / "settings.txt"), "bg=2\n");
}

TEST(MemorySettings, DefaultUntilSet) {
    eng::MemorySettings s;
    EXPECT_EQ(s.getInt("mode", 4), 4);
    s.setInt("mode", 0);
    EXPECT_EQ(s.getInt("mode", 4), 0);
    EXPECT_TRUE(s.has("mode"));
}

}  // namespace

// A file from before lists existed: its two numbers read the same, and stay written as they
// were when a list is stored beside them, so that file is still the one an older game reads.
TEST_F(SettingsFile, AnOldFileKeepsItsNumbersWhenAListJoinsThem) {
    write(dir / "settings.txt", "bg=3\nmode=1\n");
    {
        eng::FileSettings s(dir);
        EXPECT_EQ(s.getInt("bg", 1), 3);
        EXPECT_EQ(s.getInt("mode", 0), 1);
        EXPECT_TRUE(s.getList("favourites").empty());
        s.setList("favourites", {"puska5", "Stick"});
        EXPECT_FALSE(s.lastWriteFailed());
    }
    EXPECT_EQ(read(dir / "settings.txt"), "bg=3\nfavourites=[puska5,Stick]\nmode=1\n");
    // What an older game made of it: its own two lines, the list skipped as a damaged line.
    std::map<std::string, int> older;
    for (auto& [k, v] : eng::parseSettings("bg=3\nfavourites=[puska5,Stick]\nmode=1\n"))
        if (const int* n = std::get_if<int>(&v)) older[k] = *n;
    EXPECT_EQ(older, (std::map<std::string, int>{{"bg", 3}, {"mode", 1}}));
    eng::FileSettings again(dir);
    EXPECT_EQ(again.getList("favourites"), (eng::SettingList{"puska5", "Stick"}));
    EXPECT_EQ(again.getInt("bg", 1), 3);
}

// Whatever an item holds, it comes back the same through the file; a number and a list under
// one key never read as each other; a list longer than a short one is cut, never refused.
TEST_F(SettingsFile, ListsSurviveARestartWhateverTheyHold) {
    const eng::SettingList odd = {"two words", "a,b", "[x]", "100%", "tab\there", "line\nbreak", "\xc3\xa9t\xc3\xa9", "="};
    {
        eng::FileSettings s(dir);
        s.setList("odd", odd);
        s.setList("none", {});
        s.setList("gaps", {"", "a", ""});
        s.setInt("number", 4);
        eng::SettingList many;
        for (int i = 0; i < 100; ++i) many.push_back("thing" + std::to_string(i));
        s.setList("many", many);
        s.setList("long", {std::string(500, 'x')});
    }
    std::string text = read(dir / "settings.txt");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << "one line a value:\n" << text;
    eng::FileSettings again(dir);
    EXPECT_EQ(again.getList("odd"), odd);
    EXPECT_TRUE(again.has("none"));
    EXPECT_TRUE(again.getList("none").empty());
    EXPECT_EQ(again.getList("gaps"), eng::SettingList{"a"});
    EXPECT_EQ(again.getList("many").size(), eng::kMaxSettingListItems);
    EXPECT_EQ(again.getList("many").back(), "thing" + std::to_string(eng::kMaxSettingListItems - 1));
    EXPECT_EQ(again.getList("long"), eng::SettingList{std::string(eng::kMaxSettingItemBytes, 'x')});
    EXPECT_EQ(again.getInt("odd", -1), -1);
    EXPECT_TRUE(again.getList("number").empty());
    EXPECT_EQ(again.getInt("number", 0), 4);
}

TEST_F(SettingsFile, DamagedListLinesReadAsAbsent) {
    const char* lines[] = {
        "l=[",         "l=]",         "l=[a",        "l=a,b]",  "l=[a,,b]", "l=[,]",
        "l=[a b]",     "l=[%4]",      "l=[%ZZ]",     "l=[a]x",  "l=[[a]]",  "l=[a\x01]",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        write(dir / "settings.txt", std::string("bg=2\n") + line + "\n");
        eng::FileSettings s(dir);
        EXPECT_FALSE(s.has("l"));
        EXPECT_EQ(s.getInt("bg", 1), 2);
    }
    std::string tooMany = "l=[";
    for (size_t i = 0; i <= eng::kMaxSettingListItems; ++i) tooMany += (i ? ",x" : "x");
    write(dir / "settings.txt", tooMany + "]\n");
    EXPECT_FALSE(eng::FileSettings(dir).has("l"));
}
