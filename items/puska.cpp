#include "items/puska.h"

#include <string>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "items/aim.h"
#include "items/contact_point.h"
#include "items/metak1.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/names.h"

namespace game {

namespace {

using Effect = Strike::Effect;

constexpr float kCoolDown = 0.2f;
constexpr float kFiringInterval = 0.5f;
constexpr float kLaunchForce = 1500;
constexpr size_t kShockedPart = 1;  // the ragdoll root's child the electricity plays on

}  // namespace

std::string Strike::inspectText() const {
    switch (effect) {
        case Effect::Plain: return "plain";
        case Effect::Damage: return "damage " + std::to_string(damage);
        case Effect::Shock: return "shock";
        case Effect::Drill: return "drill";
        case Effect::Harmless: return "harmless";
    }
    return "";
}

bool puska::meleeOnly() const {
    const eng::GameObject& o = gameObject();
    return o.compareTag(names::kTagKnife) || o.compareTag(names::kTagShocker) || o.compareTag(names::kTagDrill);
}

void puska::update() {
    float dt = clock().deltaTime();
    // The cool-down runs whether or not the item is held.
    if (col) {
        timer += dt;
        if (timer > kCoolDown) {
            col = false;
            timer = 0;
        }
    }
    if (!stickPress::isHeld(gameObject())) return;
    aimAtNearestStick(gameObject(), rot_z, diff);
    keepTopUp(gameObject());
    if (meleeOnly()) return;
    // Without a bullet there is nothing to fire: no shot, no sound, no count towards one.
    if (!metak) return;
    timer += dt;
    if (timer <= kFiringInterval) return;
    fire();
}

void puska::fireNow() {
    if (metak) fire();
}

void puska::fire() {
    eng::GameObject& self = gameObject();
    eng::Vec2 at = self.position().xy();
    eng::GameObject& bullet = scene().spawn(*metak, eng::Vec3(at + kMuzzle, 0), 0);
    bullet.rotateAround(at, self.rotation());
    // Fired by a weapon mirrored to aim left, it is mirrored too: its top stays up.
    if (self.localScale().y < 0) bullet.setLocalScale({bullet.localScale().x, -bullet.localScale().y});
    metak1* m = bullet.get<metak1>();
    bullet.setActive(true);
    eng::Vec2 dir = bullet.position().xy() - at;
    if (float len = dir.length(); len > 0) dir = dir / len;
    if (auto* body = bullet.get<eng::RigidBody>()) body->addForce(dir * kLaunchForce);
    if (m) m->father = &self;
    // A bullet leaves from the muzzle: it must not knock its own gun about on the way out.
    eng::Physics& physics = scene().physics();
    for (eng::Collider* b : bullet.getInHierarchy<eng::Collider>())
        for (eng::Collider* g : self.getInHierarchy<eng::Collider>()) physics.ignoreCollision(*b, *g);
    if (auto* source = self.get<eng::AudioSource>()) source->play();
    timer = 0;
}

void puska::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& self = gameObject();
    eng::GameObject* other = collision.gameObject;
    if (!stick::isPart(other) || col || self.compareTag(names::kTagGun) || !stickPress::isHeld(self)) return;
    Effect effect = strike.effect;
    if (effect == Effect::Harmless) return;
    stick* r = stick::ofPart(other);
    if (!r) return;

    if (r->stay) {
        r->cry();
        if (effect == Effect::Damage) r->minusHealth(strike.damage);
        if (effect == Effect::Shock) r->stayOff();
    }
    if (effect == Effect::Shock) shock(r->gameObject());
    if (effect == Effect::Drill) r->deleteJoints();
    // The shocker sounds even where it has no electricity to show.
    if (auto* source = self.get<eng::AudioSource>()) source->play();
    // The shocker leaves no wound.
    if (effect != Effect::Shock) r->createKrv(firstContactPoint(collision));
    col = true;
}

void puska::shock(eng::GameObject& ragdoll) {
    eng::GameObject* part = ragdoll.child(kShockedPart);
    if (!strujaEffect || !part) return;
    eng::GameObject& spark = scene().spawn(*strujaEffect, part->position(), 0);
    spark.setActive(true);
    spark.setRotation(part->rotation());
}

// The firing interval and the strike's cool-down; the aim is worked out again each frame.
void puska::persist(eng::StateIO& io) {
    io.time("timer", timer);
    io.field("col", col);
}

ENG_DEFINE_INSPECT(puska, PUSKA_FIELDS)

}  // namespace game
