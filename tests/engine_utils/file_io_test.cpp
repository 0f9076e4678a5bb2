// The one writer every file of the game goes through: links planted under a name are replaced,
// never written through; a file written as the run goes ends at a whole piece when the disk
// (here: a file-size limit) takes no more; names from outside stay inside their folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_io.h"

namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("file_io_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        fs::create_directories(dir / "elsewhere");
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names in the folder, temporaries left behind included.
    static std::vector<std::string> names(const fs::path& folder) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir;
};

// A link under the target's name, to a file or to nowhere: the write replaces the link and
// leaves what it pointed at alone (or unmade).
TEST_F(FileIo, APlantedLinkIsReplacedNeverWrittenThrough) {
    const fs::path victim = dir / "elsewhere" / "victim.txt", nowhere = dir / "elsewhere" / "made.txt";
    std::ofstream(victim) << "keep me";
    for (const fs::path& to : {victim, nowhere}) {
        SCOPED_TRACE(to.string());
        const fs::path target = dir / "out" / "file.txt";
        fs::remove(target);
        fs::create_symlink(to, target);
        std::string why;
        ASSERT_TRUE(eng::writeFileAtomically(target, "new", &why)) << why;
        EXPECT_FALSE(fs::is_symlink(target));
        EXPECT_EQ(read(target), "new");
        EXPECT_EQ(read(victim), "keep me");
        EXPECT_FALSE(fs::exists(nowhere));
        EXPECT_EQ(names(dir / "out"), std::vector<std::string>{"file.txt"});
    }
}

TEST_F(FileIo, AGrowingFileAppearsWithItsFirstPieceAndTakesOnlyAFreeNameWhenAsked) {
    const fs::path target = dir / "out" / "rec.txt", outside = dir / "elsewhere" / "rec.txt";
    fs::create_symlink(outside, target);  // dangling
    eng::GrowingFile f;
    EXPECT_FALSE(f.open(target, "head\n", eng::GrowingFile::Place::NewName));
    EXPECT_TRUE(f.nameTaken());
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(names(dir / "out"), std::vector<std::string>{"rec.txt"}) << "no temporary is left";

    // Replace takes the name over the link.
    std::string why;
    ASSERT_TRUE(f.open(target, "head\n", eng::GrowingFile::Place::Replace, &why)) << why;
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(read(target), "head\n");
    ASSERT_TRUE(f.append("step 1\n"));
    EXPECT_EQ(read(target), "head\nstep 1\n") << "each piece is in the file as soon as it is written";
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(fs::exists(outside));
}

// Under a file-size limit (as on a full disk) the piece that does not fit comes out again
// whole: the file ends with the last piece that went in, and takes nothing after it.
TEST_F(FileIo, APieceThatDoesNotFitIsCutOffAndTheFileEndsAtTheLastWholeOne) {
    const fs::path target = dir / "out" / "rec.txt";
    eng::GrowingFile f;
    ASSERT_TRUE(f.open(target, "head\n", eng::GrowingFile::Place::Replace));
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string expected = "head\n";
    int whole = 0;
    for (int i = 0; i < 20; ++i) {
        std::string piece = "step " + std::to_string(i) + " 0.016\n";
        if (!f.append(piece)) break;
        expected += piece;
        ++whole;
    }
    bool afterwards = f.append("x\n");
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_GT(whole, 3);
    EXPECT_LT(whole, 20);
    EXPECT_TRUE(f.failed());
    EXPECT_FALSE(afterwards);
    EXPECT_FALSE(f.close()) << "a file that lost a piece is no success";
    EXPECT_EQ(read(target), expected);
}

TEST_F(FileIo, AnOutputFolderTakesOnlyNamesInsideItAndFollowsNoLinkOnTheWay) {
    const fs::path out = dir / "out";
    fs::create_directories(out / "sub");
    fs::create_directory_symlink(dir / "elsewhere", out / "away");
    fs::create_symlink(dir / "elsewhere" / "leaf.txt", out / "leaf.txt");
    eng::OutputFolder folder(out);
    struct Case {
        std::string name;
        bool ok;
        fs::path lands;  // where the file is when ok
    };
    const Case cases[] = {
        {"a.json", true, out / "a.json"},
        {"sub/b.json", true, out / "sub" / "b.json"},
        {"./sub/./c.json", true, out / "sub" / "c.json"},
        {(out / "sub" / "d.json").string(), true, out / "sub" / "d.json"},
        {"leaf.txt", true, out / "leaf.txt"},  // the link is replaced, its target never made
        {"../elsewhere/e.json", false, {}},
        {"sub/../../f.json", false, {}},
        {(dir / "elsewhere" / "g.json").string(), false, {}},
        {"/etc/passwd", false, {}},
        {"away/h.json", false, {}},
        {"missing/i.json", false, {}},
        {"sub/", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        bool wrote = folder.write(c.name, "{}", &why);
        EXPECT_EQ(wrote, c.ok) << why;
        if (c.ok) {
            EXPECT_EQ(read(c.lands), "{}");
            EXPECT_FALSE(fs::is_symlink(c.lands));
        } else {
            EXPECT_FALSE(why.empty());
        }
        // Names refused by their form are refused before anything is touched.
        if (c.name.find("..") != std::string::npos || c.name.rfind('/', 0) == 0) {
            EXPECT_EQ(folder.check(c.name).empty(), c.ok);
        }
    }
    EXPECT_TRUE(names(dir / "elsewhere").empty()) << "nothing reached the folder outside";
}

}  // namespace
