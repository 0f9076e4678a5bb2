// The main menu as the player meets it: the real menu scene, a real settings file in a
// temporary folder, and taps through the engine's touch input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "tests/support/scenario.h"
#include "world/MenuButton.h"
#include "world/display.h"

namespace {

struct Menu {
    explicit Menu(std::optional<int> storedMode = std::nullopt) : s(options(storedMode)) {}

    static ScenarioOptions options(std::optional<int> storedMode) {
        ScenarioOptions o;
        o.scene = 0;
        o.fileSettings = true;
        if (storedMode) o.settings["mode"] = *storedMode;
        return o;
    }
    // Taps the element: finger down on its centre, up again.
    void tap(const std::string& name) {
        eng::UIRect* r = s.object(name).get<eng::UIRect>();
        ASSERT_TRUE(r);
        s.touchDownScreen(r->screenRect().center());
        s.release();
    }
    // Which of the mode button's pictures it shows: 0, 1, or -1 for something else.
    int modePicture() {
        eng::GameObject& o = s.object("ModeButton");
        auto* image = o.get<eng::Image>();
        auto* button = o.get<game::MenuButton>();
        if (!image || !button || !image->sprite) return -1;
        for (int i = 0; i < 2; ++i)
            if (image->sprite == button->sprites[size_t(i)]) return i;
        return -1;
    }
    // What the settings file holds now, read as a fresh start would.
    int fileMode() { return eng::FileSettings(s.dataDir()).getInt("mode", -1); }

    Scenario s;
};

TEST(Menu, StartsInTheMenuWithTitlePlayAndModeButtons) {
    Menu m;
    EXPECT_EQ(m.s.game().sceneIndex(), 0);
    for (const char* name : {"Title", "PlayButton", "ModeButton"}) EXPECT_TRUE(m.s.scene().find(name)) << name;
    auto* mode = m.s.object("ModeButton").get<game::MenuButton>();
    ASSERT_TRUE(mode);
    ASSERT_TRUE(mode->sprites[0] && mode->sprites[1]);
    EXPECT_NE(mode->sprites[0], mode->sprites[1]);
}

// The title is white; a light shape of the scenery behind it would swallow its letters.
TEST(Menu, NothingLightInTheSceneryBehindTheTitle) {
    Menu m;
    auto* camera = m.s.object("Main Camera").get<eng::Camera>();
    auto* backdrop = m.s.object("Playground").get<eng::SpriteRenderer>();
    auto* title = m.s.object("Title").get<eng::UIRect>();
    ASSERT_TRUE(camera && backdrop && backdrop->sprite && title);
    eng::Rect r = title->screenRect();
    eng::Vec2 a = camera->screenToWorld({r.x, r.y}), b = camera->screenToWorld({r.x + r.w, r.y + r.h});
    eng::Rect behind{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    eng::Vec3 at = backdrop->gameObject().position();
    behind.x -= at.x;
    behind.y -= at.y;
    int light = 0;
    for (const eng::Shape& shape : backdrop->sprite->shapes) {
        if (std::min({shape.color.r, shape.color.g, shape.color.b}) < 0.8f) continue;
        ++light;
        eng::Rect box = eng::Sprite{"one", {shape}}.bounds();
        bool overlaps = box.x < behind.x + behind.w && behind.x < box.x + box.w && box.y < behind.y + behind.h &&
                        behind.y < box.y + box.h;
        EXPECT_FALSE(overlaps) << "a light shape at " << box.x << "," << box.y;
    }
    EXPECT_GT(light, 0);  // the clouds are there, only elsewhere
}

TEST(Menu, FirstStartShowsPictureZeroAndEachTapFlipsTheStoredMode) {
    Menu m;
    EXPECT_EQ(m.modePicture(), 0);
    EXPECT_EQ(m.fileMode(), -1);  // nothing written by just looking
    m.tap("ModeButton");
    EXPECT_EQ(m.fileMode(), 1);
    EXPECT_EQ(m.modePicture(), 1);
    m.tap("ModeButton");
    EXPECT_EQ(m.fileMode(), 0);
    EXPECT_EQ(m.modePicture(), 0);
    EXPECT_EQ(m.s.game().sceneIndex(), 0);
}

TEST(Menu, StoredModeDecidesThePictureAndATapStoresTheOther) {
    struct Case {
        int stored, picture, afterTap;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {5, 1, 0}, {-3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        Menu m(c.stored);
        EXPECT_EQ(m.modePicture(), c.picture);
        m.tap("ModeButton");
        EXPECT_EQ(m.fileMode(), c.afterTap);
        EXPECT_EQ(m.modePicture(), c.afterTap);
    }
}

TEST(Menu, ModeSurvivesARestart) {
    {
        Menu first;
        first.tap("ModeButton");
        // A second game on the same file, as the next start would be.
        eng::FileSettings reread(first.s.dataDir());
        EXPECT_EQ(reread.getInt("mode", 0), 1);
    }
    Menu second(1);
    EXPECT_EQ(second.modePicture(), 1);
}

TEST(Menu, PlayButtonKeepsTheLookTheSceneGaveIt) {
    Menu m(1);
    eng::GameObject& play = m.s.object("PlayButton");
    ASSERT_TRUE(play.get<game::MenuButton>());
    auto* image = play.get<eng::Image>();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->sprite);  // its MenuButton has no pictures; at creation it changed nothing
}

TEST(Menu, PlayOpensTheSandboxWithAClick) {
    Menu m;
    m.tap("PlayButton");
    m.s.step();
    EXPECT_EQ(m.s.game().sceneIndex(), 1);
    EXPECT_TRUE(game::display::of(m.s.scene()));
    EXPECT_GE(m.s.mixer().count("click"), 1u);
    EXPECT_EQ(m.fileMode(), -1);  // playing leaves the mode alone
}

TEST(Menu, TapBesideTheButtonsDoesNothing) {
    Menu m;
    m.s.touchDownScreen({40, 700});
    m.s.release();
    m.s.step();
    EXPECT_EQ(m.s.game().sceneIndex(), 0);
    EXPECT_EQ(m.modePicture(), 0);
    EXPECT_EQ(m.fileMode(), -1);
}

}  // namespace
