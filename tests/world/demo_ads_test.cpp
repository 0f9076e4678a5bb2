// The desktop demo SDK and the deployment settings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ads/demo_sdk.h"
#include "content/deployment.h"
#include "engine/dump.h"
#include "engine/render.h"
#include "engine/text.h"
#include "tests/support/scenario.h"

namespace {

// Feeds time and touches by hand to the demo ad SDK, and loads deployment settings from a
// temporary folder. An ad is created, loaded and shown by its id; update moves loading forward,
// drawOverlay adds the ad to a draw list, and takeTouch tells whether the ad used the touch. The
// Deployment tests write deployment.txt, call loadDeployment with optional command-line pairs, and
// check both the values and the warnings. The last one carries a loaded value on into a scene's
// dump.
TEST(DemoAds, AnInterstitialLoadsThreeSecondsAfterItsRequestAndATapClosesIt) {
    game::DemoAdsSdk sdk;
    int ad = sdk.createInterstitial("");
    sdk.showInterstitial(ad);
    EXPECT_FALSE(sdk.showing()) << "nothing loaded, nothing shown";
    sdk.loadInterstitial(ad);
    // The two updates straddle the three seconds: 2.9 s is too early, 3.1 s is enough.
    sdk.update(2.9f);
    EXPECT_FALSE(sdk.isInterstitialLoaded(ad));
    sdk.update(0.2f);
    EXPECT_TRUE(sdk.isInterstitialLoaded(ad));

    sdk.showInterstitial(ad);
    ASSERT_TRUE(sdk.showing());
    EXPECT_FALSE(sdk.isInterstitialLoaded(ad)) << "a shown interstitial is used up";
    eng::DrawList list;
    list.screenSize = {1280, 720};
    sdk.drawOverlay(list);
    bool marked = false;
    for (auto& d : list.ui) marked = marked || d.text == "Advertisement";
    EXPECT_TRUE(marked);
    EXPECT_TRUE(sdk.takeTouch({10, 10}));
    EXPECT_FALSE(sdk.showing());
    EXPECT_FALSE(sdk.takeTouch({10, 10})) << "with nothing on screen the game gets the touch";

    // After a show the game asks at once and again 2 s later: the first request still loads
    // 3 s after it was made.
    sdk.loadInterstitial(ad);
    // The second request comes at 2.0 s and the check at 3.1 s. If that request restarted the
    // wait, the ad would not be ready before 5.0 s.
    sdk.update(2.0f);
    sdk.loadInterstitial(ad);
    sdk.update(1.1f);
    EXPECT_TRUE(sdk.isInterstitialLoaded(ad));
}

TEST(DemoAds, TheBannerIsABottomStripUntilHidden) {
    game::DemoAdsSdk sdk;
    int banner = sdk.createBanner("demo");
    EXPECT_FALSE(sdk.bannerVisible());
    // Loading alone puts the banner on screen; showBanner brings it back after a hide.
    sdk.loadBanner(banner);
    EXPECT_TRUE(sdk.bannerVisible());
    eng::DrawList list;
    list.screenSize = {1280, 720};
    sdk.drawOverlay(list);
    ASSERT_FALSE(list.ui.empty());
    // Screen y grows downwards, so y plus height equal to 720 puts the strip's lower edge at the
    // bottom of the screen.
    EXPECT_FLOAT_EQ(list.ui[0].rect.y + list.ui[0].rect.h, 720);
    EXPECT_TRUE(sdk.takeTouch({600, 700}));
    EXPECT_FALSE(sdk.takeTouch({600, 300}));
    sdk.hideBanner(banner);
    EXPECT_FALSE(sdk.bannerVisible());
    EXPECT_FALSE(sdk.takeTouch({600, 700}));
    sdk.showBanner(banner);
    EXPECT_TRUE(sdk.bannerVisible());
    sdk.destroyBanner(banner);
    EXPECT_FALSE(sdk.bannerVisible());
    sdk.showBanner(banner);
    EXPECT_FALSE(sdk.bannerVisible()) << "a destroyed banner stays gone";
}

// Gives a test its own new folder, so a deployment.txt left by another test cannot be read.
class Deployment : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "deployment-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a writable buffer, and
        // pattern names the real folder only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // test loads it.
    void write(const std::string& text) { std::ofstream(dir / "deployment.txt") << text; }
    std::filesystem::path dir;
};

TEST_F(Deployment, WithoutAFileEveryKeyIsEmpty) {
    std::vector<std::string> warnings;
    auto values = content::loadDeployment(dir, {}, &warnings);
    // The size is checked before the loop because subscripting a standard map adds a missing key
    // with an empty value, which would hide its absence.
    EXPECT_EQ(values.size(), content::deploymentKeys().size());
    for (const auto& k : content::deploymentKeys()) EXPECT_EQ(values[k], "") << k;
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Deployment, TheFileFillsKnownKeysAndTheCommandLineWins) {
    // The first setting has spaces around its = and a CRLF ending, and both must be trimmed off.
    // The comment and the blank line are skipped without a warning.
    write("# release values\n"
          "store.android = https://store.example/app?id=1&x=2\r\n"
          "ads.ios.banner=ios-banner\n"
          "\n"
          "color=blue\n"
          "no equals sign here\n"
          "promo.text1=https://promo.example/a\x01\n");
    std::vector<std::string> warnings;
    auto values = content::loadDeployment(dir, {{"ads.ios.banner", "from-command-line"}, {"bogus", "x"}}, &warnings);
    EXPECT_EQ(values["store.android"], "https://store.example/app?id=1&x=2") << "only the first = splits";
    EXPECT_EQ(values["ads.ios.banner"], "from-command-line");
    EXPECT_EQ(values["promo.text1"], "") << "a value with control characters is refused";
    EXPECT_EQ(values.count("color"), 0u);
    EXPECT_EQ(values.count("bogus"), 0u);
    EXPECT_EQ(warnings.size(), 4u);  // color, the line without '=', the control character, bogus
}

// deployment.txt must be a regular file of at most 1 MiB: anything else (a FIFO that would
// block start-up, a link to an endless device, a folder, a huge file) gives the defaults and
// one warning, at once.
TEST_F(Deployment, OnlyASmallRegularFileIsRead) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& file);
        const char* said;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "is a folder"},
        {"over 1 MiB",
         [](const std::filesystem::path& f) {
             // The first line is a valid setting, so a loader that read just the start of an
             // oversized file would fill store.ios and fail the check for empty values.
             std::ofstream(f) << "store.ios=x\n" << std::string((1 << 20) + 1, '#');
         },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made, since mkfifo and the symlink call fail if the name
        // is taken. For a link, the link itself goes, not its target.
        std::filesystem::remove_all(dir / "deployment.txt");
        c.make(dir / "deployment.txt");
        std::vector<std::string> warnings;
        auto values = content::loadDeployment(dir, {}, &warnings);
        for (const auto& k : content::deploymentKeys()) EXPECT_EQ(values[k], "") << k;
        // Must stop the test on a mismatch, as the next line reads warnings[0].
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.said), std::string::npos) << warnings[0];
    }
}

// A value that is not UTF-8 still gives a dump that is: the bytes become U+FFFD there.
TEST_F(Deployment, AValueThatIsNotUtf8KeepsTheDumpValid) {
    write("store.android=https://store.example/\xff\xfe\n");
    ScenarioOptions o;
    o.config = content::loadDeployment(dir, {}, nullptr);
    Scenario s(o);
    std::string dump = eng::dumpScene(s.scene());
    // The loop advances by the length of each sequence. A length of 0 marks invalid bytes and
    // would loop for ever, so the assertion leaves the test first.
    for (size_t i = 0; i < dump.size();) {
        char32_t cp;
        size_t n = eng::utf8Sequence(dump, i, cp);
        ASSERT_NE(n, 0u) << "invalid UTF-8 at byte " << i;
        i += n;
    }
    // The two bad bytes are replaced one by one, giving two U+FFFD, each EF BF BD in UTF-8.
    EXPECT_NE(dump.find("https://store.example/\xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos);
}

}  // namespace
