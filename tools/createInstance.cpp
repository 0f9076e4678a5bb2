#include "tools/createInstance.h"

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "world/display.h"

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
    eng::GameObject& copy = scene().spawn(*realItem, {x, kSpawnHeight, kSpawnDepth}, 0);
    display* d = display::of(scene());
    if (d) {
        d->globalList.push_back(copy);
        if (eng::AudioSource* source = d->audioSource.get()) source->playClip(swish);
    }
    copy.setActive(true);
}

void createInstance::inspect(eng::Inspector& out) const {
    out.field("realItem", realItem ? std::string_view(realItem->name) : std::string_view());
}

}  // namespace game
