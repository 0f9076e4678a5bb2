#include "ragdoll/blood.h"

#include <algorithm>
#include <cmath>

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
constexpr float kFade = 0.4f;          // the last seconds of its life, over which it fades
constexpr float kPointsAbove = 0.5f;   // m/s: slower than this a drop keeps the way it points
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
    if (timer > kLife) {
        scene().destroy(&gameObject());
        return;
    }
    if (timer <= kLife - kFade) return;
    const float alpha = std::clamp((kLife - timer) / kFade, 0.0f, 1.0f);
    for (auto* r : gameObject().getInHierarchy<eng::SpriteRenderer>()) r->color.a = alpha;
}

// The drawn drop under a droplet (its own object, or the droplet itself when it has none).
eng::GameObject& blood::pictureOf(eng::GameObject& droplet) {
    eng::GameObject* p = droplet.findChild("picture");
    return p ? *p : droplet;
}

void blood::fixedUpdate() {
    const float dt = clock().fixedDeltaTime();
    for (auto& ref : childrens) {
        auto* drop = dynamic_cast<eng::CircleCollider*>(ref.get());
        eng::RigidBody* body = drop ? drop->attachedRigidbody() : nullptr;
        if (!body || body->bodyType() != eng::BodyType::Dynamic) continue;
        eng::GameObject& o = drop->gameObject();
        const float r = drop->radius() * std::fabs(o.lossyScale().y);
        eng::Vec2 p = body->position();
        const eng::Vec2 v = body->velocity();
        // Where this step would take it: one that would end below the floor's top lands now.
        eng::GameObject& picture = pictureOf(o);
        if (p.y + std::min(v.y, 0.0f) * dt - r > floorTop) {
            if (v.length() > kPointsAbove && &picture != &o) picture.setRotation(std::atan2(v.y, v.x) * eng::kRad2Deg);
            continue;
        }
        body->setBodyType(eng::BodyType::Kinematic);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        o.setPosition(eng::Vec3(p.x, floorTop + r, o.position().z));
        auto* drawn = picture.get<eng::SpriteRenderer>();
        if (!splat || !drawn || &picture == &o) continue;
        // Flat on the floor: the splat's underside on the floor's top.
        drawn->sprite = splat;
        picture.setRotation(0);
        const float under = -splat->bounds().y * std::fabs(o.lossyScale().y);
        picture.setPosition(eng::Vec3(p.x, floorTop + under, picture.position().z));
    }
}

void blood::inspect(eng::Inspector& out) const {
    out.field("timer", timer);
    out.field("go", go);
    out.field("childrens", int(childrens.size()));
    out.field("scale", scale);
    out.field("floorTop", floorTop);
}

}  // namespace game
