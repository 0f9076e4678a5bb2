#include "items/Stapic.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "items/aim.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"

namespace game {

namespace {
constexpr float kSmallestPuff = 1.0f;  // world units across, for a figure lying flat
}  // namespace

void Stapic::update() {
    if (!stickPress::isHeld(gameObject())) return;
    aimAtNearestStick(gameObject(), rot_z, diff);
    keepTopUp(gameObject());
}

void Stapic::onCollisionEnter(const eng::Collision& collision) {
    if (!stickPress::isHeld(gameObject())) return;
    // Only a body part's parent is a ragdoll. A gun in a hand also hangs on something tagged
    // "stick" (the hand), and taking the hand alone would leave the figure in pieces that its
    // ragdoll still counts as its own.
    stick* r = stick::byParentTest(collision.gameObject);
    if (!r) return;
    showVanishing(*r);
    scene().destroy(&r->gameObject());
    if (auto* source = gameObject().get<eng::AudioSource>()) source->play();
}

// A puff as tall as the figure, over the middle of where its parts are now.
void Stapic::showVanishing(const stick& r) {
    if (!puff) return;
    eng::Vec2 lower{1e9f, 1e9f}, upper{-1e9f, -1e9f};
    bool any = false;
    for (size_t i = 0; i < r.childrens.size(); ++i) {
        eng::Collider* c = r.childrens[i].get();
        eng::Vec2 lo, up;
        if (!c || !c->worldBounds(lo, up)) continue;
        lower = {std::min(lower.x, lo.x), std::min(lower.y, lo.y)};
        upper = {std::max(upper.x, up.x), std::max(upper.y, up.y)};
        any = true;
    }
    if (!any) return;
    eng::Vec2 centre = (lower + upper) * 0.5f;
    float size = std::max({upper.x - lower.x, upper.y - lower.y, kSmallestPuff});
    eng::GameObject& p = scene().spawn(*puff, eng::Vec3(centre, r.gameObject().position().z - 1), 0);
    p.setLocalScale({size, size});
    p.setActive(true);
}

ENG_DEFINE_INSPECT(Stapic, STAPIC_FIELDS)

}  // namespace game
