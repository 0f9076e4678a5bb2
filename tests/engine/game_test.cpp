/*
 * Runs a game of two scenes and checks that a requested switch waits for the end of the frame.
 * Both scenes log their hooks to one list, which shows the old scene's last update and unload
 * notice and how far the new one has got.
 */
#include "engine/game.h"
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

TEST(GameScenes, LoadByIndexAtEndOfFrame) {
    Services services;
    Log log;
    std::vector<SceneBuilder> builders{
        [&](Scene& s) {
            s.create("menu").add<Probe>(log, "menu");
            GameObject& hidden = s.create("hidden");
            hidden.add<Probe>(log, "hidden");
            // Switched off in the builder, so its probe shows who does not hear the unload.
            hidden.setActive(false);
        },
        [&](Scene& s) { s.create("sandbox").add<Probe>(log, "sandbox"); },
    };
    Game game(services, builders, 7);
    EXPECT_EQ(services.scenes, &game);
    game.loadSceneNow(0);
    EXPECT_EQ(game.sceneIndex(), 0);
    Ref<GameObject> menu(game.scene().find("menu"));
    ASSERT_TRUE(menu);

    game.loadScene(5);  // out of range: ignored
    game.loadScene(-1);
    game.frame(0.02f);
    EXPECT_EQ(game.sceneIndex(), 0);

    services.scenes->loadScene(1);
    EXPECT_TRUE(menu) << "the running scene finishes its frame first";
    game.frame(0.02f);
    EXPECT_EQ(game.sceneIndex(), 1);
    EXPECT_FALSE(menu);
    EXPECT_NE(game.scene().find("sandbox"), nullptr);
    std::vector<std::string> menuLog = of(log, "menu");
    ASSERT_GE(menuLog.size(), 2u);
    EXPECT_EQ(menuLog[menuLog.size() - 2], "update");
    EXPECT_EQ(menuLog.back(), "onSceneUnload") << "told it is being left; the teardown after calls no hooks";
    for (const std::string& hook : of(log, "hidden")) EXPECT_NE(hook, "onSceneUnload") << "only live behaviours hear it";
    // The new scene is woken at the end of the frame, so its start and first update are still to
    // come.
    EXPECT_EQ(of(log, "sandbox"), (std::vector<std::string>{"awake", "onEnable"}));
}

}  // namespace
