#include "items/blast.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "items/bureExplode.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/display.h"
#include "world/rope_tool.h"
#include "world/slow_motion.h"

namespace game::blast {

namespace {

// Left on a thing by putOut: it has gone off and only waits to be removed.
class spentMark final : public eng::Component {};

// Blood droplets are pictures, never pushed: the droplet's collider may sit on the splash's
// root or on any object under it.
bool isBlood(const eng::GameObject& obj) {
    for (const eng::GameObject* o = &obj; o; o = o->parent())
        if (names::isCopyOf(o, names::kBlood)) return true;
    return false;
}

bool isListed(const eng::GameObject& root, std::span<const std::string_view> ragdolls) {
    for (std::string_view n : ragdolls)
        if (names::isCopyOf(&root, n)) return true;
    return false;
}

// The unit vector from a to b; none when they coincide, so a body at the centre stays put.
eng::Vec2 away(eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    float len = d.length();
    return len > 0 ? d * (1.0f / len) : eng::Vec2{};
}

}  // namespace

void strike(eng::Scene& scene, const Params& p) {
    std::vector<eng::Collider*> caught = scene.physics().overlapCircle(p.centre, p.radius);
    if (p.slowMotion) startSlowMotion(scene);
    // Lighting a fuse or bleeding may spawn or destroy; each collider is looked up again.
    std::vector<eng::Ref<eng::Collider>> refs(caught.begin(), caught.end());
    for (const eng::Ref<eng::Collider>& ref : refs) {
        eng::Collider* c = ref.get();
        if (!c) continue;
        eng::GameObject& obj = c->gameObject();
        if (isBlood(obj)) continue;
        if (!p.fuse.empty() && &obj != p.source && names::isCopyOf(&obj, p.fuse))
            if (auto* barrel = obj.get<bureExplode>()) barrel->light();
        eng::RigidBody* body = obj.get<eng::RigidBody>();
        if (!body) continue;
        eng::GameObject* root = obj.parent();
        stick* ragdoll = root ? root->get<stick>() : nullptr;
        if (ragdoll && ragdoll->stay && isListed(*root, p.ragdolls)) {
            ragdoll->health = 0;
            ragdoll->stayOff();
            if (p.bleed) p.bleed(*ragdoll, obj);
        }
        body->addForce(away(p.centre, body->position()) * p.force);
    }
}

std::string Numbers::inspectText() const {
    auto number = [](float v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    };
    std::string t = "radius " + number(radius) + " force " + number(force);
    if (slowMotion) t += " slow motion";
    return t;
}

Params paramsFor(const Numbers& n, eng::Vec2 centre, const eng::GameObject* source, Bleed bleed) {
    Params p;
    p.centre = centre;
    p.radius = n.radius;
    p.force = n.force;
    p.slowMotion = n.slowMotion;
    p.fuse = n.fuse;
    p.ragdolls = n.ragdolls;
    p.source = source;
    p.bleed = std::move(bleed);
    return p;
}

eng::GameObject* showFlash(eng::Scene& scene, const eng::TemplatePtr& flash, eng::Vec3 at, float scale) {
    if (!flash) return nullptr;
    eng::GameObject& f = scene.spawn(*flash, at, 0);
    if (scale > 0) f.setLocalScale({scale, scale});
    f.setActive(true);
    return &f;
}

void putOut(eng::GameObject& thing, float delay) {
    for (auto* r : thing.getInHierarchy<eng::SpriteRenderer>()) r->setEnabled(false);
    // Every collider, not only the first: a collider left on could be caught and lit again.
    for (auto* c : thing.getInHierarchy<eng::Collider>()) c->setEnabled(false);
    if (stickPress::isHeld(thing))
        if (display* d = display::of(thing.scene()); d && d->pressedInst == &thing) stickPress::letGoOfHeld(*d);
    if (auto* sp = thing.get<stickPress>()) sp->press = false;
    // Its ropes go now, as a cut would take them: a rope to a thing that is no longer there
    // would end in empty air and drag what it holds about after nothing.
    if (display* d = display::of(thing.scene())) ropeCutStep(*d, thing);
    if (!thing.get<spentMark>()) thing.add<spentMark>();
    thing.scene().destroy(&thing, delay);
}

bool spent(const eng::GameObject* thing) {
    return !thing || !thing->alive() || thing->destroyScheduled() || thing->get<spentMark>();
}

}  // namespace game::blast
