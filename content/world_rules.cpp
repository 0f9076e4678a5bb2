#include "content/world_rules.h"

#include "content/sandbox_room.h"
#include "content/sounds.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "tools/spawn_place.h"
#include "world/display.h"
#include "world/worldBounds.h"

namespace content {

namespace {
// Slots spawn at depth 100 (in front of the backgrounds); so does a script.
constexpr float kSpawnDepth = 100;
}  // namespace

size_t bodyCeiling() {
    // A pile at rest costs next to nothing (its bodies are held still; see the engine's rest),
    // so what bounds the world is a heap still falling. Measured with bench/pile_bench (400
    // figures pressed out of their slot one a frame, then 100 things, release build, on a
    // machine loaded some five times over): while the 4500 bodies still fall onto each other
    // the frame is 91 ms at the 95th percentile; 20 s after the last press nearly all of them
    // rest and the frame is back under 15 ms at the 95th percentile. 6000 lets a player have
    // 400 figures and 100 things; a fifth of it is kept for effects (blood, bullets), so things
    // stop at 4800 bodies: 436 eleven-body figures.
    return 6000;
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

}  // namespace content
