// The pinned run: the real `sandbox` plays tests/scenarios/golden/run.txt headless, and the hash
// of its dump must be the one written in tests/scenarios/golden/run.hash. Two runs of one build
// agreeing says the game is deterministic; this says it still does what it did, so a change of
// behaviour nobody meant (a tuning number, an order of updates, a contact rule) shows here.
// When a change is meant, the failure prints the new hash: put it in run.hash with the change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SANDBOX_SOURCE_DIR;
const fs::path kScript = kSource / "tests/scenarios/golden/run.txt";
const fs::path kPinned = kSource / "tests/scenarios/golden/run.hash";

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// 64-bit FNV-1a, written out in hex: short enough to read in a failure, and any byte counts.
std::string hashOf(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The first word of the first line that is not a comment.
std::string pinnedHash() {
    std::ifstream in(kPinned);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        return word;
    }
    return "";
}

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(GoldenRun, TheScriptedRunsDumpHasThePinnedHash) {
    std::string pattern = (fs::temp_directory_path() / "sandbox-golden-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    // The script as kept, with the dump added at its end: the pinned file names no folder.
    const fs::path script = dir / "run.txt", dump = dir / "dump.json";
    std::string text = slurp(kScript);
    ASSERT_FALSE(text.empty()) << "cannot read " << kScript;
    std::ofstream(script) << text << "\ndump " << dump.string() << "\n";

    std::string command = quoted(SANDBOX_BINARY) + " --headless --data-dir " + quoted((dir / "data").string()) +
                          " --script " + quoted(script.string()) + " --out " + quoted(dir.string()) + " 2>" +
                          quoted((dir / "err.txt").string());
    int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << "the run failed:\n" << slurp(dir / "err.txt");

    std::string bytes = slurp(dump);
    ASSERT_FALSE(bytes.empty());
    std::string now = hashOf(bytes), pinned = pinnedHash();
    // Kept in the build folder, so the dumps before and after a change can be compared.
    const fs::path kept = fs::current_path() / "golden-run-dump.json";
    std::error_code ec;
    fs::copy_file(dump, kept, fs::copy_options::overwrite_existing, ec);
    fs::remove_all(dir, ec);

    EXPECT_EQ(now, pinned) << "The pinned run plays differently now: its dump hashes to " << now << ", pinned "
                           << pinned << ".\nIf the game is meant to behave differently, put " << now << " in "
                           << kPinned.string() << " and say in the commit what changed.\n"
                           << "Otherwise something changed what a player sees; the new dump is " << kept.string()
                           << ", and the same run on another build gives its own:\n  sandbox --headless --script "
                           << kScript.string() << " --out DIR (with a last line: dump FILE)";
}

}  // namespace
