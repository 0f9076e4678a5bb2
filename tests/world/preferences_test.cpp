// How the player likes to play, from the settings sheet: the hand mirrors the toolbar and the
// action buttons, the blood can be turned off, the volume and mute reach every sound, fewer
// flashes calm the blasts. Each takes effect at once, in the running scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/keys.h"
#include "engine/game_object.h"
#include "engine/keys.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "items/blast.h"
#include "tests/support/helpers.h"
#include "world/display.h"
#include "world/preferences.h"
#include "world/settingsSheet.h"
#include "world/uiLayout.h"

using namespace support;
namespace prefs = game::preferences;

namespace {

ScenarioOptions phone(eng::SettingValues settings = {}) {
    ScenarioOptions o;
    o.screen = {915, 412};
    o.density = 2.625f;
    o.settings = std::move(settings);
    return o;
}

// The toolbar's buttons, the step button, the bin and the action buttons, as laid out now.
std::vector<std::pair<std::string, eng::Rect>> sides(Scenario& s) {
    game::uiLayout& ui = *game::uiLayout::of(s.scene());
    std::vector<std::pair<std::string, eng::Rect>> out;
    auto add = [&](const game::uiLayout::Ref& r) {
        if (eng::GameObject* g = r.get()) out.emplace_back(g->name(), g->get<eng::UIRect>()->screenRect());
    };
    for (auto& r : ui.toolbar) add(r);
    add(ui.step);
    add(ui.bin);
    for (auto& a : ui.actions) add(a.button);
    return out;
}

// Turned to a left hand in the running sandbox, every toolbar and action button's rectangle
// is the mirror of a right hand's about the screen's middle, on the very next frame.
TEST(Preferences, ALeftHandMirrorsTheToolbarAndTheActionButtonsAtOnce) {
    Scenario s(phone());
    std::vector<std::pair<std::string, eng::Rect>> right = sides(s);
    ASSERT_GT(right.size(), 10u);
    s.settings().setInt(prefs::kLeftKey, 1);
    s.step();
    std::vector<std::pair<std::string, eng::Rect>> left = sides(s);
    ASSERT_EQ(left.size(), right.size());
    const float width = s.scene().screen().size.x;
    for (size_t i = 0; i < right.size(); ++i) {
        SCOPED_TRACE(right[i].first);
        const eng::Rect& a = right[i].second;
        const eng::Rect& b = left[i].second;
        EXPECT_NEAR(b.x, width - (a.x + a.w), 0.01f);
        EXPECT_NEAR(b.y, a.y, 0.01f);
        EXPECT_NEAR(b.w, a.w, 0.01f);
    }
    // And a large UI makes them 56 dp at least.
    s.settings().setInt(prefs::kLargeKey, 1);
    s.step();
    const float k = s.scene().screen().pixelsPerDp;
    for (auto& [name, r] : sides(s)) EXPECT_GE(std::min(r.w, r.h) / k, 56 - 1e-3f) << name;
}

// The knife's stab hurts as much either way; with the blood off it leaves no droplets.
TEST(Preferences, WithTheBloodOffAStabSpawnsNoDroplets) {
    for (bool blood : {true, false}) {
        SCOPED_TRACE(blood);
        Scenario s;
        s.settings().setInt(prefs::kBloodKey, blood ? 1 : 0);
        eng::GameObject* r = landed(s, "Stick", 3);
        held(s, "noz1", torsoAt(r) + eng::Vec2{-2.5f, 0.2f});
        s.dragTo(torsoAt(r) + eng::Vec2{0.3f, 0.2f}, 12);
        s.step(2);
        EXPECT_LT(stickOf(r).health, 10);
        EXPECT_GE(s.mixer().count("stab"), 1u);
        EXPECT_EQ(countNamed(s, "blood(Clone)") > 0, blood);
    }
}

// The master volume scales every sound; at 0, or muted, nothing is played at all.
TEST(Preferences, TheVolumeReachesEverySoundAndZeroPlaysNothing) {
    struct Case {
        int volume;
        bool mute;
        float heard;  // the share of the swish's own volume; 0: not played
    } cases[] = {{100, false, 1}, {50, false, 0.5f}, {0, false, 0}, {80, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.volume) + (c.mute ? " muted" : ""));
        Scenario s(phone({{prefs::kVolumeKey, c.volume}, {prefs::kMuteKey, c.mute ? 1 : 0}}));
        s.press("crateSlot");
        eng::GameObject* r = landed(s, "Stick", 3);
        held(s, "noz1", torsoAt(r) + eng::Vec2{-2.5f, 0.2f});
        s.dragTo(torsoAt(r) + eng::Vec2{0.3f, 0.2f}, 12);
        if (c.heard == 0) {
            EXPECT_TRUE(s.mixer().plays.empty()) << s.mixer().plays.front().clip;
            continue;
        }
        ASSERT_EQ(s.mixer().count("swish"), 1u);
        for (const auto& p : s.mixer().plays) {
            if (p.clip == "swish") {
                EXPECT_NEAR(p.volume, c.heard, 1e-4f);
            }
        }
        EXPECT_GE(s.mixer().count("stab"), 1u);
    }
}

// With fewer flashes a blast's flash is drawn smaller and dimmer all its life.
TEST(Preferences, FewerFlashesDrawTheBlastSmallerAndDimmer) {
    std::vector<std::pair<float, float>> looks[2];  // scale, alpha, frame by frame
    for (int calm = 0; calm < 2; ++calm) {
        Scenario s;
        s.settings().setInt(prefs::kCalmKey, calm);
        eng::GameObject* f = game::blast::showFlash(s.scene(), s.disp().explosion, {0, 0, 0}, 4);
        ASSERT_NE(f, nullptr);
        eng::Ref<eng::GameObject> ref(*f);
        for (int i = 0; i < 20 && ref; ++i) {
            s.step();
            if (!ref) break;
            eng::SpriteRenderer* r = ref->getInChildren<eng::SpriteRenderer>();
            looks[calm].emplace_back(r->gameObject().localScale().x, r->color.a);
        }
    }
    ASSERT_EQ(looks[0].size(), looks[1].size());
    ASSERT_FALSE(looks[0].empty());
    for (size_t i = 0; i < looks[0].size(); ++i) {
        EXPECT_NEAR(looks[1][i].first, looks[0][i].first * prefs::kCalmFlashScale, 1e-4f);
        EXPECT_NEAR(looks[1][i].second, looks[0][i].second * prefs::kCalmFlashAlpha, 1e-4f);
    }
}

// The sheet from the menu's gear: each button changes and keeps its setting and shows it, the
// volume steps and stays within 0 to 100, Tab keeps to the sheet, Esc closes it.
TEST(SettingsSheet, EachButtonKeepsItsSettingAndShowsIt) {
    ScenarioOptions o;
    o.scene = 0;
    o.fileSettings = true;
    Scenario s(o);
    s.press("SettingsButton");
    s.step();
    ASSERT_TRUE(s.object("SettingsSheet").activeInHierarchy());
    auto value = [&](const std::string& button) { return s.object(button).findChild("Value")->get<eng::Text>()->text; };
    EXPECT_EQ(value("HandButton"), "Right");
    // Every button of the sheet is a large target even on a small phone.
    {
        ScenarioOptions small = o;
        small.screen = {640, 360};
        small.density = 2;
        Scenario p(small);
        p.press("SettingsButton");
        p.step();
        const float k = p.scene().screen().pixelsPerDp;
        int buttons = 0;
        for (eng::Button* b : p.object("Card").getInHierarchy<eng::Button>(true)) {
            eng::Rect r = b->gameObject().get<eng::UIRect>()->screenRect();
            EXPECT_GE(std::min(r.w, r.h) / k, 56 - 1e-3f) << b->gameObject().name();
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, p.scene().screen().size.x);
            ++buttons;
        }
        EXPECT_EQ(buttons, 8);
    }
    struct Case {
        const char* button;
        const char* shows;
    } cases[] = {{"UiSizeButton", "Large"}, {"HandButton", "Left"}, {"BloodButton", "Off"},
                 {"MuteButton", "Muted"}, {"FlashesButton", "On"}};
    for (const Case& c : cases) {
        s.press(c.button);
        s.step();
        EXPECT_EQ(value(c.button), c.shows) << c.button;
    }
    prefs::Preferences p = prefs::read(&s.settings());
    EXPECT_TRUE(p.large && p.leftHanded && !p.blood && p.mute && p.fewerFlashes);
    EXPECT_EQ(s.scene().services().loudness, 0);  // muted at once
    s.press("MuteButton");
    for (int i = 0; i < 3; ++i) s.press("VolumeDown");
    s.step();
    EXPECT_EQ(prefs::read(&s.settings()).volume, 70);
    EXPECT_NEAR(s.scene().services().loudness, 0.7f, 1e-5f);
    for (int i = 0; i < 5; ++i) s.press("VolumeUp");
    EXPECT_EQ(prefs::read(&s.settings()).volume, 100);
    // Kept in the file.
    eng::FileSettings again(s.dataDir());
    EXPECT_EQ(again.getInt(prefs::kLeftKey, 0), 1);
    EXPECT_EQ(again.getInt(prefs::kBloodKey, 1), 0);

    // Tab goes round the sheet's buttons only.
    for (int i = 0; i < 12; ++i) {
        content::pressKey(s.scene(), "Tab");
        eng::Button* b = s.scene().focusedButton();
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b->gameObject().name(), "PlayButton");
        EXPECT_TRUE(b->gameObject().parent() && b->gameObject().parent()->name() == "Card") << b->gameObject().name();
    }
    EXPECT_TRUE(content::pressKey(s.scene(), "Escape").taken);
    s.step();
    EXPECT_FALSE(s.scene().find("SettingsSheet"));
    // Back in the menu, Tab reaches PLAY and Enter presses it.
    for (int i = 0; i < 8 && !(s.scene().focusedButton() && s.scene().focusedButton()->gameObject().name() == "PlayButton"); ++i)
        content::pressKey(s.scene(), "Tab");
    ASSERT_NE(s.scene().focusedButton(), nullptr);
    content::pressKey(s.scene(), "Enter");
    s.step(2);
    EXPECT_EQ(s.game().sceneIndex(), 1);
}

}  // namespace
