#include "engine/game.h"
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

TEST(GameScenes, LoadByIndexAtEndOfFrame) {
    Services services;
    Log log;
    std::vector<SceneBuilder> builders{
        [&](Scene& s) { s.create("menu").add<Probe>(log, "menu"); },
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
    EXPECT_EQ(of(log, "menu").back(), "update") << "tearing down calls no game hooks";
    EXPECT_EQ(of(log, "sandbox"), (std::vector<std::string>{"awake", "onEnable"}));
}

}  // namespace
