#include "tools/createInstance.h"

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "tools/spawn_place.h"

namespace game {

namespace {
// Spawned things appear at this height and depth whatever the camera looks at; only the x
// follows the camera.
constexpr float kSpawnHeight = 1.5f;
constexpr float kSpawnDepth = 100.0f;
}  // namespace

void createInstance::OnClickCreate() {
    if (!realItem) return;
    eng::Camera* cam = scene().mainCamera();
    float x = cam ? cam->gameObject().position().x : 0;
    // Registered, sounded and placed clear of what is already there (see spawn_place.h).
    spawnLikeSlot(scene(), *realItem, {x, kSpawnHeight, kSpawnDepth}, swish);
}

void createInstance::inspect(eng::Inspector& out) const {
    out.field("realItem", realItem ? std::string_view(realItem->name) : std::string_view());
}

}  // namespace game
