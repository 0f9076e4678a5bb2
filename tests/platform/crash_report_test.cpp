// The crash report, written by a process that dies (each case in a child of its own): what it
// holds, how a recording too long for its room is cut, and how the next start finds it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/crash_report.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CrashReport : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("crash_report_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // In the dying child: a run with a head and a few lines.
    void startRun(size_t logBytes = platform::crash::kDefaultLogBytes) {
        platform::crash::install(dir, "# version: sandbox test\n# command: sandbox --odd\n", logBytes);
        platform::crash::recordHead(42, "seed 42\nscene 1\n");
        platform::crash::recordLines("touch began 1 2\n");
        platform::crash::recordLines("step 60\n");
    }
    fs::path dir;
};

void thrower() { throw std::runtime_error("boom\nsecond line"); }
void (*volatile throwIt)() = thrower;
// An exception that reaches a function that may not throw ends in std::terminate.
void noexceptThrow() noexcept { throwIt(); }

TEST_F(CrashReport, AFatalSignalOrAnUncaughtExceptionLeavesAReportThatReplays) {
    struct Case {
        const char* name;
        int signal;
        void (*die)();
        const char* said;
    };
    const Case cases[] = {
        {"SIGSEGV", SIGSEGV, [] { ::raise(SIGSEGV); }, "# stopped by: signal SIGSEGV (a bad memory access)\n"},
        {"SIGFPE", SIGFPE, [] { ::raise(SIGFPE); }, "# stopped by: signal SIGFPE"},
        {"abort", SIGABRT, [] { std::abort(); }, "# stopped by: signal SIGABRT"},
        {"exception", SIGABRT, [] { noexceptThrow(); },
         "# stopped by: an exception nobody caught: boom second line\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "crash-report.txt");
        EXPECT_EXIT(
            {
                startRun();
                c.die();
            },
            ::testing::KilledBySignal(c.signal), "");
        std::string report = slurp(dir / "crash-report.txt");
        EXPECT_NE(report.find("# version: sandbox test\n"), std::string::npos) << report;
        EXPECT_NE(report.find("# seed: 42\n"), std::string::npos) << report;
        EXPECT_NE(report.find(c.said), std::string::npos) << report;
        // Everything but the run is a comment, and the run follows whole: the report replays.
        EXPECT_NE(report.find("\nseed 42\nscene 1\ntouch began 1 2\nstep 60\n"), std::string::npos) << report;
        std::istringstream lines(report);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("#", 0) == 0) continue;
            EXPECT_TRUE(line == "seed 42" || line == "scene 1" || line == "touch began 1 2" || line == "step 60") << line;
        }
        for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "crash-report.txt") << "a temporary left";
    }
}

// A recording longer than the room keeps its newest lines, whole, and says the oldest are gone;
// a fresh start of the world starts the recording over.
TEST_F(CrashReport, ARecordingTooLongForItsRoomKeepsItsNewestWholeLines) {
    EXPECT_EXIT(
        {
            startRun(200);
            for (int i = 0; i < 100; ++i) platform::crash::recordLines("touch moved " + std::to_string(i) + " 5\n");
            ::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    std::string report = slurp(dir / "crash-report.txt");
    EXPECT_NE(report.find("left out for room"), std::string::npos) << report;
    const std::string last = "touch moved 99 5\n";
    EXPECT_EQ(report.substr(report.size() - last.size()), last);
    EXPECT_NE(report.find("\nseed 42\nscene 1\ntouch moved "), std::string::npos) << "the head stays, whole lines follow";
    EXPECT_EQ(report.find("touch began 1 2"), std::string::npos);
    EXPECT_EQ(report.back(), '\n');

    fs::remove(dir / "crash-report.txt");
    EXPECT_EXIT(
        {
            startRun(200);
            for (int i = 0; i < 100; ++i) platform::crash::recordLines("step 1\n");
            platform::crash::recordHead(7, "seed 7\n");
            platform::crash::recordLines("press Pause\n");
            ::raise(SIGBUS);
        },
        ::testing::KilledBySignal(SIGBUS), "");
    report = slurp(dir / "crash-report.txt");
    EXPECT_NE(report.find("# seed: 7\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nseed 7\npress Pause\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("left out"), std::string::npos) << "a fresh start has all of its run";
    EXPECT_EQ(report.find("step 1"), std::string::npos);
}

TEST_F(CrashReport, TheNextStartFindsTheReportOnce) {
    EXPECT_EQ(platform::crash::takeLastReport(dir), "");
    std::ofstream(dir / "crash-report.txt") << "# a report\n";
    std::string named = platform::crash::takeLastReport(dir);
    ASSERT_NE(named, "");
    EXPECT_EQ(slurp(named), "# a report\n");
    EXPECT_EQ(fs::path(named).parent_path(), dir);
    EXPECT_EQ(fs::path(named).filename().string().rfind("crash-", 0), 0u);
    EXPECT_FALSE(fs::exists(dir / "crash-report.txt"));
    EXPECT_EQ(platform::crash::takeLastReport(dir), "") << "said once";
    // A link under the name is no report of ours.
    fs::create_symlink(named, dir / "crash-report.txt");
    EXPECT_EQ(platform::crash::takeLastReport(dir), "");
}

}  // namespace
