#include "ragdoll/blood.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace game {

namespace {
constexpr float kMinDrop = 0.2f, kMaxDrop = 0.5f;
constexpr float kMaxPush = 150;  // per axis, a force for one step
constexpr float kLife = 2.0f;
}  // namespace

void blood::start() {
    childrens.clear();
    for (eng::Collider* c : gameObject().getInHierarchy<eng::Collider>(true)) childrens.emplace_back(c);
    for (auto& ref : childrens) {
        eng::Collider* c = ref.get();
        if (!c) continue;
        scale = random().range(kMinDrop, kMaxDrop);
        c->gameObject().setLocalScale({scale, scale});
        float fx = random().range(-kMaxPush, kMaxPush);
        float fy = random().range(-kMaxPush, kMaxPush);
        if (eng::RigidBody* b = c->attachedRigidbody()) b->addForce({fx, fy});
    }
}

void blood::update() {
    if (!go) return;
    timer += clock().deltaTime();
    if (timer > kLife) scene().destroy(&gameObject());
}

void blood::inspect(eng::Inspector& out) const {
    out.field("timer", timer);
    out.field("go", go);
    out.field("childrens", int(childrens.size()));
    out.field("scale", scale);
}

}  // namespace game
