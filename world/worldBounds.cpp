#include "world/worldBounds.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "world/display.h"

namespace game {

worldBounds* worldBounds::of(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? cam->gameObject().get<worldBounds>() : nullptr;
}

bool worldBounds::lost(eng::Vec2 p) const {
    // Written so that a position that is not a number counts as lost too.
    bool in = p.x >= left - margin && p.x <= right + margin && p.y >= bottom - margin && p.y <= top + margin;
    return !in;
}

void worldBounds::update() {
    std::vector<eng::GameObject*> gone;
    for (eng::RigidBody* body : scene().physics().bodiesOutside({left - margin, bottom - margin}, {right + margin, top + margin}))
        if (body->gameObject().alive() && lost(body->position())) gone.push_back(&body->gameObject());
    if (gone.empty()) return;
    // As the bin: the thing goes (its own behaviours take what belongs to it, as a ragdoll's
    // part takes the whole figure), and if the finger held it, the finger holds nothing and
    // the action buttons go. Its registry entries stay and read as absent.
    display* d = display::of(scene());
    for (eng::GameObject* o : gone) {
        if (d && d->pressedInst.get() == o) {
            d->pressedInst.reset();
            d->otherButtonsOff();
        }
        scene().destroy(o);
    }
}

void worldBounds::inspect(eng::Inspector& out) const {
    out.field("left", left);
    out.field("right", right);
    out.field("bottom", bottom);
    out.field("top", top);
    out.field("margin", margin);
}

}  // namespace game
