#include "content/world_rules.h"

#include "content/sandbox_room.h"
#include "content/sounds.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "tools/spawn_place.h"
#include "world/display.h"
#include "world/sceneKeeper.h"
#include "world/worldBounds.h"

namespace content {

namespace {
// Slots spawn at depth 100 (in front of the backgrounds); so does a script.
constexpr float kSpawnDepth = 100;
}  // namespace

size_t bodyCeiling() {
    // Measured with bench/pile_bench (the ragdoll slot pressed once a frame, release build):
    // the slowest frame of the pile is 25 ms at 2000 bodies in all, 29 ms at 2500, 49 ms at
    // 3000 and 290 ms at 4400 (400 figures). 2500 keeps the worst frame near half the 50 ms
    // budget on a machine busy with other work; a fifth of it is kept for effects (blood,
    // bullets), so things stop at 2000 bodies: 181 eleven-body figures.
    return 2500;
}

void addWorldRules(eng::GameObject& cameraObject) {
    auto& bounds = cameraObject.add<game::worldBounds>();
    bounds.left = -room::kWallX;
    bounds.right = room::kWallX;
    bounds.bottom = room::kFloorTop;
    bounds.top = room::kCeilingY;
    auto& guard = cameraObject.add<game::spawnGuard>();
    guard.bodyCeiling = bodyCeiling();
    guard.effectsReserve = bodyCeiling() / 5;
    guard.refusedClip = sound("refuse");
    guard.refusedMark = emojiSprite(U'\U0001F6AB');
}

std::string scriptSpawn(eng::Scene& scene, const std::string& templateName, eng::Vec2 at) {
    eng::TemplatePtr t = scene.templates().find(templateName);
    if (!t) return "unknown template " + eng::shownName(templateName);
    if (!game::display::of(scene)) {
        scene.spawn(*t, eng::Vec3(at, 0));
        return {};
    }
    game::SpawnOutcome out = game::spawnLikeSlot(scene, *t, eng::Vec3(at, kSpawnDepth), sound("swish"));
    return out.copy ? std::string() : "cannot spawn " + eng::shownName(templateName) + " at " + std::to_string(at.x) + " " +
                                          std::to_string(at.y) + ": " + out.refused;
}

std::string scriptKey(eng::Scene& scene, const std::string& key) {
    if (key != "undo" && key != "redo") return "unknown key " + key + " (undo, redo)";
    // Outside the sandbox, or with nothing to undo, the key does nothing, as on a keyboard.
    if (game::sceneKeeper* keeper = game::sceneKeeper::of(scene)) key == "undo" ? keeper->undo() : keeper->redo();
    return {};
}

}  // namespace content
