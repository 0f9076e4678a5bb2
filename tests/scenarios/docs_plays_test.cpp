// The docs' pictures are played from docs/play/ by scripts/docs-pictures.sh. A play stops at the
// first line the game no longer takes (a slot or button renamed, a button not there when the
// play presses it), and then the docs' pictures could not be taken again; so each play runs
// here as the script runs it, to its end, and leaves every picture it names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kPlays = fs::path(SANDBOX_SOURCE_DIR) / "docs/play";

std::vector<std::string> plays() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kPlays, ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The names of the play's `screenshot` lines.
std::vector<std::string> shotsOf(const fs::path& play) {
    std::vector<std::string> shots;
    std::istringstream lines(slurp(play));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string verb, name;
        if (words >> verb >> name && verb == "screenshot") shots.push_back(name);
    }
    return shots;
}

// The screen scripts/docs-pictures.sh plays each on: the window's, but for the phone's plays.
std::string screenOf(const std::string& play) {
    return play == "first-minutes" ? "--size 915x412 --dpr 2.625" : "--size 1280x720";
}

class DocsPlay : public testing::TestWithParam<std::string> {};

TEST(DocsPlays, ThereAreSome) { EXPECT_FALSE(plays().empty()) << "no plays in " << kPlays; }

TEST_P(DocsPlay, RunsToItsEndAndLeavesItsPictures) {
    const fs::path play = kPlays / (GetParam() + ".txt");
    std::vector<std::string> shots = shotsOf(play);
    ASSERT_FALSE(shots.empty()) << play << " takes no picture";

    std::string pattern = (fs::temp_directory_path() / "sandbox-play-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    // As scripts/docs-pictures.sh runs it.
    std::string command = quoted(SANDBOX_BINARY) + " --headless --seed 3 --scene 1 " + screenOf(GetParam()) +
                          " --data-dir " + quoted((dir / "data").string()) + " --script " + quoted(play.string()) +
                          " --out " + quoted(dir.string()) + " 2>" + quoted((dir / "err.txt").string());
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << play << " stopped:\n" << slurp(dir / "err.txt");
    for (const std::string& shot : shots) {
        std::string png = slurp(dir / shot);
        EXPECT_EQ(png.substr(0, 4), "\x89PNG") << play << ": " << shot << " not taken";
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsPlay, testing::ValuesIn(plays()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
