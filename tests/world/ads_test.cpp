// Advertising end to end: what admob asks of the SDK, and the pacing between the interstitial
// timer, the toolbar and showAd.
#include <gtest/gtest.h>

#include <set>

#include "ads/admob.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "tests/support/scenario.h"
#include "world/display.h"

namespace {

// The presses that offer an interstitial first.
const char* const kOfferingPresses[] = {"DeleteAll", "InventoryButton", "Inventory1", "ThingsButton", "XButton"};

// The count is set on the 50 s threshold itself, so one step is enough to raise adReady.
// ASSERT_TRUE returns only from this helper, so a test that calls it runs on after a failure here.
void makeReady(Scenario& s) {
    s.disp().adTimer = 50;
    s.step(1);
    ASSERT_TRUE(s.disp().adReady);
}

TEST(Admob, PhonesGetAnInterstitialAndABannerAndTheDesktopNeither) {
    struct Case {
        eng::PlatformId platform;
        std::string interstitialUnit;
        bool loads;
        std::string bannerUnit;  // empty: no banner
    };
    for (const Case& c : {Case{eng::PlatformId::Android, "test-android-interstitial", true, "test-android-banner"},
                          Case{eng::PlatformId::IPhone, "test-ios-interstitial", true, "test-ios-banner"},
                          Case{eng::PlatformId::Other, "", false, ""},
                          Case{eng::PlatformId::WindowsEditor, "", false, ""}}) {
        ScenarioOptions o;
        o.platform = c.platform;
        Scenario s(o);
        s.step(1);
        FakeAdsSdk& ads = s.ads();
        ASSERT_EQ(ads.count("createInterstitial"), 1u);
        // The indexes also pin the order of the calls: the interstitial is created first, and the
        // third call is one that names the banner unit. An extra SDK call recorded ahead of either
        // one breaks these checks.
        EXPECT_EQ(ads.calls[0].adUnit, c.interstitialUnit);
        EXPECT_EQ(ads.count("loadInterstitial"), c.loads ? 1u : 0u);
        EXPECT_EQ(ads.count("createBanner"), c.bannerUnit.empty() ? 0u : 1u);
        EXPECT_EQ(ads.count("loadBanner"), c.bannerUnit.empty() ? 0u : 1u);
        EXPECT_EQ(ads.count("showBanner"), 0u) << "a loaded banner shows itself";
        if (!c.bannerUnit.empty()) {
            EXPECT_EQ(ads.calls[2].adUnit, c.bannerUnit);
        }
        EXPECT_EQ(s.admob().canContinue, c.loads);

        // Off the phones the banner rule does nothing.
        s.admob().HideBanner();
        s.admob().ShowBanner();
        // On a phone each of the two calls reaches the SDK, one hide and one show, hence 2. No
        // show was counted before this point, so the sum holds only these.
        EXPECT_EQ(ads.count("hideBanner") + ads.count("showBanner"), c.loads ? 2u : 0u);
    }
}

// Banners the SDK holds that were never destroyed.
std::set<int> liveBanners(const FakeAdsSdk& ads) {
    // Replays the log from its start, so the answer is right only while the log is whole: after
    // clearCalls a banner created earlier is no longer seen.
    std::set<int> live;
    for (const auto& c : ads.calls) {
        if (c.what == "createBanner") live.insert(c.handle);
        if (c.what == "destroyBanner") live.erase(c.handle);
    }
    return live;
}

// The banner belongs to the sandbox: the menu shows none, and however often the player comes
// back there is one banner, the one the camera rule hides and shows.
TEST(Admob, OneBannerPerVisitAndNoneInTheMenu) {
    Scenario s;
    s.step(1);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        // The step before the loop has already made a banner in the sandbox, so even the first
        // pass checks that leaving destroys one.
        s.game().loadSceneNow(0);
        s.step(2);
        EXPECT_TRUE(liveBanners(s.ads()).empty()) << "the menu shows no banner";
        s.game().loadSceneNow(1);
        s.step(2);
        std::set<int> live = liveBanners(s.ads());
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(s.admob().bannerView, *live.begin());
    }
    // Looking high hides that one banner.
    s.ads().clearCalls();
    s.scene().mainCamera()->gameObject().setPosition({0, 10, -10});
    s.step(2);
    ASSERT_EQ(s.ads().count("hideBanner"), 1u);
    EXPECT_EQ(s.ads().calls.back().handle, s.admob().bannerView);
}

TEST(Admob, AnEmptyBannerUnitRequestsNoBanner) {
    ScenarioOptions o;
    // The platform is left at the scenario's default, which is the one that reads this key. Only
    // the banner goes; the interstitial is still loaded.
    o.config["ads.android.banner"] = "";
    Scenario s(o);
    s.step(1);
    EXPECT_EQ(s.ads().count("createBanner"), 0u);
    EXPECT_EQ(s.ads().count("loadInterstitial"), 1u);
}

TEST(Pacing, NothingIsShownBeforeFiftySeconds) {
    Scenario s;
    // With an ad loaded from the start, only the count can hold it back.
    s.ads().interstitialLoaded = true;
    // The loop's five single steps add about 0.083 s, which keeps the count near 49.98, still
    // under 50; the 0.2 s after it carries it over.
    s.stepSeconds(49.9f);
    EXPECT_FALSE(s.disp().adReady);
    for (const char* b : kOfferingPresses) {
        s.press(b);
        s.step(1);
    }
    EXPECT_EQ(s.ads().count("showInterstitial"), 0u);
    s.stepSeconds(0.2f);
    EXPECT_TRUE(s.disp().adReady) << "the first chance comes 50 s in";
}

TEST(Pacing, AToolbarPressShowsOnlyALoadedInterstitialAndThenTheCountRestarts) {
    for (const char* button : kOfferingPresses) {
        SCOPED_TRACE(button);
        Scenario s;
        s.step(1);
        if (std::string(button) == "XButton") s.press("ThingsButton");
        makeReady(s);
        s.ads().clearCalls();

        s.press(button);  // nothing loaded: nothing for advertising
        EXPECT_EQ(s.ads().count("showInterstitial"), 0u);
        EXPECT_TRUE(s.disp().adReady);
        // Puts the panels back as they were before the first press. This has to come before an ad
        // is loaded, since both of these buttons offer one themselves and would spend the chance
        // meant for the press under test.
        if (std::string(button) == "XButton") s.press("ThingsButton");
        if (std::string(button) == "InventoryButton") s.press("InventoryButton");

        s.ads().interstitialLoaded = true;
        s.ads().clearCalls();
        s.press(button);
        EXPECT_EQ(s.ads().interstitialsShown, 1);
        EXPECT_EQ(s.ads().count("loadInterstitial"), 1u) << "a load request at once";
        EXPECT_FALSE(s.disp().adReady);
        EXPECT_TRUE(s.admob().loadGo);

        s.stepSeconds(1.9f);
        EXPECT_EQ(s.ads().count("loadInterstitial"), 1u);
        s.stepSeconds(0.2f);
        EXPECT_EQ(s.ads().count("loadInterstitial"), 2u) << "and a second one 2 s later";
        EXPECT_FALSE(s.admob().loadGo);
        // The count runs from the press, so it stands near 2.1 here (1.9 + 0.2). Had it waited for
        // the second load, it would be near 0.1.
        EXPECT_GT(s.disp().adTimer, 2.0f) << "counting towards the next chance";
    }
}

TEST(Pacing, ShowAdAsksTheSdkWithoutCheckingAndLeavesReadinessAlone) {
    Scenario s;
    s.step(1);
    makeReady(s);
    s.ads().clearCalls();
    s.disp().showAd();
    s.disp().showAd();
    EXPECT_EQ(s.ads().count("showInterstitial"), 2u);
    EXPECT_EQ(s.ads().count("loadInterstitial"), 2u);
    // The count of showInterstitial is of requests, while interstitialsShown rises only when an ad
    // was loaded to show.
    EXPECT_EQ(s.ads().interstitialsShown, 0) << "nothing was loaded";
    EXPECT_TRUE(s.disp().adReady);
}

TEST(Pacing, TheDesktopEditorNeverShowsFromTheToolbarOtherDesktopsDo) {
    for (auto platform : {eng::PlatformId::WindowsEditor, eng::PlatformId::Other}) {
        ScenarioOptions o;
        o.platform = platform;
        Scenario s(o);
        s.step(1);
        makeReady(s);
        // Neither desktop platform requests an interstitial at the start, so the fake is told that
        // one is loaded.
        s.ads().interstitialLoaded = true;
        s.press("DeleteAll");
        bool editor = platform == eng::PlatformId::WindowsEditor;
        EXPECT_EQ(s.ads().count("showInterstitial"), editor ? 0u : 1u);
        EXPECT_EQ(s.disp().adReady, editor);
        s.disp().showAd();  // the bin's path still asks
        EXPECT_EQ(s.ads().count("showInterstitial"), editor ? 1u : 2u);
    }
}

TEST(Pacing, SlowMotionStretchesTheCountAndTheReloadWait) {
    Scenario s;
    s.step(1);
    s.disp().adTimer = 49;
    s.scene().clock().setTimeScale(0.25f);
    s.step(60);  // one wall-clock second: a quarter of a scaled one
    EXPECT_NEAR(s.disp().adTimer, 49.25f, 1e-3);
    EXPECT_FALSE(s.disp().adReady);
    // Another 240 steps at a quarter speed add 1 s, taking the count from 49.25 to 50.25.
    s.step(4 * 60);
    EXPECT_TRUE(s.disp().adReady);

    s.ads().interstitialLoaded = true;
    s.press("DeleteAll");
    // Drops the load request made at once with the show, so that only the delayed one is counted
    // below.
    s.ads().clearCalls();
    s.step(7 * 60);  // 1.75 scaled seconds
    EXPECT_EQ(s.ads().count("loadInterstitial"), 0u);
    // 65 more steps add about 0.27 scaled seconds to the 1.75, just past the 2 s wait; the 5 extra
    // steps keep the check off the exact boundary.
    s.step(60 + 5);
    EXPECT_EQ(s.ads().count("loadInterstitial"), 1u);
}

}  // namespace
