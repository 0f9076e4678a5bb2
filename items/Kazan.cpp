#include "items/Kazan.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "world/display.h"

namespace game {

namespace {

bool boxesOverlap(eng::Collider& a, eng::Collider& b) {
    eng::Vec2 al, au, bl, bu;
    return a.worldBounds(al, au) && b.worldBounds(bl, bu) && al.x <= bu.x && bl.x <= au.x && al.y <= bu.y &&
           bl.y <= au.y;
}

}  // namespace

void Kazan::onTriggerEnter(eng::Collider& other) {
    stick* ragdoll = stick::byParentTest(&other.gameObject());
    if (!ragdoll || !ragdoll->joint) return;
    // The same tearing apart as the drill's and the syringe's, then the cauldron's own sound.
    ragdoll->deleteJoints();
    if (auto* a = gameObject().get<eng::AudioSource>()) a->play();
    // The pieces sink into the broth: they stop going sideways and fall through the iron.
    letIn(*ragdoll);
    for (const auto& part : ragdoll->childrens)
        if (eng::RigidBody* b = part ? part->attachedRigidbody() : nullptr)
            b->setVelocity({0, std::min(b->velocity().y, 0.0f)});
}

void Kazan::fixedUpdate() {
    display* d = display::of(scene());
    stick* held = d ? stick::byPartTest(d->pressedInst.get()) : nullptr;
    if (held) letIn(*held);
    auto* pot = gameObject().get<eng::Collider>();
    std::erase_if(inside_, [&](const eng::Ref<eng::GameObject>& root) {
        stick* figure = root ? root->get<stick>() : nullptr;
        if (!figure) return true;
        if (figure == held || !pot) return false;
        for (const auto& part : figure->childrens)
            if (eng::Collider* c = part.get(); c && boxesOverlap(*c, *pot)) return false;
        ignore(*figure, false);
        return true;
    });
}

void Kazan::letIn(stick& figure) {
    eng::GameObject* root = &figure.gameObject();
    if (std::find(inside_.begin(), inside_.end(), root) != inside_.end()) return;
    inside_.emplace_back(root);
    ignore(figure, true);
}

// The pot's own iron only: the broth still feels the figure go in.
void Kazan::ignore(stick& figure, bool on) {
    auto* pot = gameObject().get<eng::Collider>();
    if (!pot) return;
    for (const auto& part : figure.childrens)
        if (eng::Collider* c = part.get()) scene().physics().ignoreCollision(*c, *pot, on);
}

}  // namespace game
