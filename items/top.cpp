#include "items/top.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/display.h"

namespace game {

namespace {
constexpr float kPuffEvery = 0.4f;
constexpr float kLoadTime = 2.0f;
// Where things come out, from the cannon's position in world axes: the puffs at the fuse end,
// the flash at the muzzle; only the fired ragdoll's spawn point turns with the aim.
constexpr eng::Vec2 kPuffAt{0.8f, 0.1f}, kPuffJitter{0.25f, 0.15f};
constexpr eng::Vec2 kShotAt{-1.5f, 0.7f};
constexpr float kShotTurn = 10;
constexpr float kShotForce = 100000;
constexpr eng::Vec2 kFlashAt{-1.2f, 0.5f};
constexpr float kFlashScale = 2;
// A cannon on the floor braces itself for the moment of a shot: the figure leaving its bore
// pushes off it as off solid ground, instead of flinging the cannon onto its back. Then the
// recoil, for one physics step like every push: it rolls back a little and its muzzle jumps
// up, and its weighted carriage brings it down onto its wheel and trail again.
constexpr float kBraceTime = 0.1f;
constexpr float kRecoilForce = 7000;
constexpr float kRecoilLift = 6000;
}  // namespace

void top::onCollisionEnter(const eng::Collision& collision) {
    if (stickPress::isHeld(gameObject()) || topGo) return;
    display* d = display::of(scene());
    GameObject* held = d ? d->pressedInst.get() : nullptr;
    if (!held || !stick::isPart(held)) return;
    // A part-tagged thing that belongs to no ragdoll, or a ragdoll that names no template to be
    // fired from, is not swallowed: it would vanish and nothing could come out again.
    stick* ragdoll = stick::byPartTest(held);
    if (!ragdoll || !ragdoll->myCopy) return;
    GameObject* root = &ragdoll->gameObject();
    // The very ragdoll that is held must be the one touching the cannon.
    if (!collision.gameObject || collision.gameObject->parent() != root) return;

    stickCopy = ragdoll->myCopy;
    stickPress::consumeHeld(*d, *root);
    topGo = true;
    // The figure goes in; it does not shove the cannon on its way. A figure flung at it would
    // otherwise leave it rolling and tipping over as it loads, to fire into the sky or the floor.
    if (auto* body = gameObject().get<eng::RigidBody>(); body && body->bodyType() == eng::BodyType::Dynamic) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
}

void top::update() {
    float dt = clock().deltaTime();
    if (braced > 0) {
        braced -= dt;
        if (braced <= 0) recoil();
    }
    if (!topGo) return;
    timerCount += dt;
    if (timerCount > kPuffEvery) {
        puff();
        puff();
        timerCount = 0;
    }
    timer += dt;
    if (timer > kLoadTime) fire();
}

void top::brace() {
    auto* body = gameObject().get<eng::RigidBody>();
    if (!body || stickPress::isHeld(gameObject()) || body->bodyType() != eng::BodyType::Dynamic) return;
    body->setBodyType(eng::BodyType::Kinematic);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    braced = kBraceTime;
}

void top::recoil() {
    braced = 0;
    auto* body = gameObject().get<eng::RigidBody>();
    if (!body || body->bodyType() != eng::BodyType::Kinematic) return;
    body->setBodyType(eng::BodyType::Dynamic);
    // Back against the way the shot went, and the muzzle up whichever way the cannon faces.
    eng::Vec2 shot = eng::rotated(kShotAt, gameObject().rotation() + kShotTurn);
    shot = shot * (1 / shot.length());
    body->addForce(shot * -kRecoilForce);
    body->addTorque(shot.x < 0 ? -kRecoilLift : kRecoilLift);
}

void top::puff() {
    if (!dim) return;
    eng::Vec2 p = gameObject().position().xy();
    float a = random().range(-kPuffJitter.x, kPuffJitter.x);
    float b = random().range(-kPuffJitter.y, kPuffJitter.y);
    scene().spawn(*dim, eng::Vec3(p.x + kPuffAt.x + a, p.y + kPuffAt.y + b, 0), 0).setActive(true);
}

void top::fire() {
    timer = 0;
    brace();
    if (eng::AudioSource* source = aSource.get()) source->playClip(clip);
    eng::Vec2 p = gameObject().position().xy();
    if (stickCopy) {
        // The whole figure is turned about the cannon: every part keeps its place in the figure
        // and the shot follows the aim.
        GameObject& copy = scene().spawn(*stickCopy, eng::Vec3(p + kShotAt, 0), 0);
        copy.rotateAround(p, gameObject().rotation() + kShotTurn);
        copy.setActive(true);
        stick* fired = copy.get<stick>();
        if (fired) fired->stayOff();
        eng::Vec2 out = copy.position().xy() - p;
        float len = out.length();
        if (GameObject* first = copy.child(0))
            if (auto* body = first->get<eng::RigidBody>(); body && len > 0) body->addForce(out * (kShotForce / len));
        if (fired) fired->myCopy = stickCopy;
        if (clipDeath.size() >= 2)
            if (auto* voice = copy.get<eng::AudioSource>()) voice->playClip(clipDeath[size_t(random().range(0, 2))]);
        if (display* d = display::of(scene())) d->globalList.emplace_back(&copy);
    }
    if (explosion) {
        GameObject& flash = scene().spawn(*explosion, eng::Vec3(p + kFlashAt, 0), 0);
        flash.setLocalScale({kFlashScale, kFlashScale});
        flash.setActive(true);
    }
    topGo = false;
}

// Loaded or not, how far the smoke has got, and what it will fire.
void top::persist(eng::StateIO& io) {
    io.field("topGo", topGo);
    io.time("timer", timer);
    io.time("timerCount", timerCount);
    io.field("stickCopy", stickCopy);
    io.time("braced", braced);
}

ENG_DEFINE_INSPECT(top, TOP_FIELDS)

}  // namespace game
