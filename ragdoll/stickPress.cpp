#include "ragdoll/stickPress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "ragdoll/stick.h"
#include "ragdoll/ragdoll_layout.h"
#include "world/action_buttons.h"
#include "world/display.h"
#include "world/freeze.h"
#include "world/names.h"
#include "world/rope_tool.h"
#include "world/undo.h"

namespace game {

namespace {

// A body let go of keeps at most this much more speed than the finger had: what gravity and a
// swing add within the last frames.
constexpr float kReleaseSlack = 1.5f;
// A thing moving slower than this (units a second, degrees a second) lies still.
constexpr float kRestingSpeed = 0.5f, kRestingSpin = 30;
// ... and lies still once it has moved no faster for this long (game seconds).
constexpr float kLyingStill = 0.25f;

}  // namespace

// While held, the body sweeps: dragged at speed it stops at a thin limb instead of jumping into
// or through it. Let go (or taken from the finger by whatever consumed it), it sweeps as it did.
void stickPress::sweep(bool on) {
    if (on == sweeping_) return;  // every part asks every frame: answered without a look-up
    eng::RigidBody* body = rig.get();
    if (!body) return;
    if (on) wasBullet_ = body->bullet();
    body->setBullet(on || wasBullet_);
    sweeping_ = on;
    if (!on) steady(false);
}

// A ragdoll's part held still at the finger weighs as much as its whole figure, so the figure
// hangs from the finger instead of carrying the part past it: lifted quickly and held still, a
// figure whose held part weighed only its own would fly on with its own momentum and spring
// back for a second. While the finger moves, and while it cannot bring the part to itself
// (pressed into the floor, caught behind something), the part weighs its own: it shoves what it
// is dragged into, and presses the rest of its figure, no harder than any part. Let go, it
// weighs what it did and keeps the speed it has.
void stickPress::steady(bool on) {
    eng::RigidBody* body = rig.get();
    if (!body) return;
    if (on == heavy_) return;
    if (on) {
        stick* figure = stick::ofPart(&gameObject());
        if (!figure) return;
        float whole = 0;
        for (size_t i = 0; i < figure->childrens.size(); ++i)
            if (eng::GameObject* p = figure->part(i))
                if (auto* b = p->get<eng::RigidBody>()) whole += b->mass();
        ownMass_ = body->mass();
        body->setMass(std::max(ownMass_, whole * kHeldWeight));
        heavy_ = true;
    } else if (heavy_) {
        body->setMass(ownMass_);
        heavy_ = false;
    }
}

void stickPress::followFinger(eng::Vec2 finger, bool first) {
    float dt = clock().deltaTime();
    float speed = first || dt <= 0 ? 0 : eng::distance(finger, fingerLast_) / dt;
    if (first || dt > 0) {
        fingerSpeeds_[fingerFrame_++ % 4] = speed;
        fingerLast_ = finger;
    }
    if (first)
        for (float& s : fingerSpeeds_) s = 0;
}

float stickPress::recentFingerSpeed() const {
    float m = 0;
    for (float s : fingerSpeeds_) m = std::max(m, s);
    return m;
}

void stickPress::update() {
    if (!press) sweep(false);
    if (eng::RigidBody* body = rig.get(); body && !press) {
        bool still = body->velocity().length() < kRestingSpeed && std::fabs(body->angularVelocity()) < kRestingSpin;
        stillFor_ = still ? stillFor_ + clock().deltaTime() : 0;
    }
    // The world's finger: a finger that went down on a button is never it, and a second finger
    // on the world never takes hold of anything.
    const eng::Touch* worldFinger = input().worldTouch(0);
    if (!worldFinger) return;
    const eng::Touch& touch = *worldFinger;
    display* d = display::of(scene());
    eng::Camera* cam = scene().mainCamera();
    bool taken = touch.phase == eng::TouchPhase::Began && over && d;
    if (taken) takeHold(*d);
    if (eng::RigidBody* body = rig.get(); body && press) turn(touch, *body);
    else twist_.follow(nullptr, nullptr);

    if (press && cam) followFinger(cam->screenToWorld(touch.position), taken);
    if (touch.phase == eng::TouchPhase::Ended) {
        // Letting go: the body keeps the speed it really moved with, up to a throw. The finger's
        // last push, which no physics step has carried out yet, goes with the finger.
        if (press) {
            if (d) d->pressedInst.reset();
            press = false;
            twist_.follow(nullptr, nullptr);
            sweep(false);
            if (eng::RigidBody* body = rig.get(); body && body->bodyType() == eng::BodyType::Kinematic) {
                // A frozen thing stays where it was put.
                body->cancelMove();
                carryFrozen(*body, false);
            } else if (body) {
                body->cancelMove();
                // A turned thing keeps its angle and gets no spin from the turning.
                if (turned_) body->setAngularVelocity(0);
                eng::Vec2 v = body->velocity();
                float keep = std::min(kThrowSpeed, recentFingerSpeed() + kReleaseSlack);
                if (v.length() > keep) body->setVelocity(v * (keep / v.length()));
            }
        }
        return;
    }
    if (!press) return;
    eng::RigidBody* body = rig.get();
    // A finger far off, beyond a wall or under the floor, cannot wind the body up: it chases
    // the finger no faster than kDragSpeed.
    if (cam && body) {
        eng::Vec2 finger = cam->screenToWorld(touch.position);
        float off = eng::distance(body->position(), finger);
        bool still = recentFingerSpeed() < kStillFinger;
        if (still && off < kAtFinger) steady(true);
        else if (!still || off > kAwayFromFinger) steady(false);
        body->movePosition(finger, kDragSpeed);
    }
}

void stickPress::turn(const eng::Touch& finger, eng::RigidBody& body) {
    twist_.follow(&finger, input().worldTouch(1));
    if (twist_.began()) twistFrom_ = turned_ ? turnTo_ : body.rotation();
    if (twist_.active()) {
        turnTo_ = twistFrom_ + twist_.turned();
        turned_ = true;
    }
    eng::Input& in = input();
    if (in.wheelNotches() != 0 && !in.wheelTaken()) {
        turnTo_ = (turned_ ? turnTo_ : body.rotation()) + in.wheelNotches() * kWheelTurn;
        turned_ = true;
    }
    if (turned_) body.moveRotation(turnTo_);
}

void stickPress::takeHold(display& d) {
    press = true;
    turned_ = false;
    takenAtRest_ = stillFor_ >= kLyingStill;
    sweep(true);
    d.pressedInst = &gameObject();
    if (eng::RigidBody* body = rig.get(); body && body->bodyType() == eng::BodyType::Kinematic) carryFrozen(*body, true);
    d.otherButtonsOff();
    registerByName(d);
    if (d.ropeMode == 1) ropeTieStep(d, gameObject());
    if (d.ropeMode == 2) ropeCutStep(d, gameObject());
}

void stickPress::registerByName(display& d) {
    if (const ActionButton* row = actionButtonArmedBy(gameObject().name())) {
        if (row->slot) d.*row->slot = &gameObject();
        showActionButton(d, *row);
        return;
    }
    // A body part of a standing ragdoll with a gun in its hand arms the gun button.
    GameObject* root = gameObject().parent();
    stick* s = root && root->compareTag(names::kTagStick) ? root->get<stick>() : nullptr;
    GameObject* hand = root ? root->child(ragdoll::kHandPart) : nullptr;
    if (!s || !s->puskaActive || !s->stay || !hand) return;
    for (GameObject* gun : hand->children()) {
        if (!gun->activeSelf()) continue;
        const ActionButton& row = gunActionButton();
        d.*row.slot = gun;
        showActionButton(d, row);
        return;
    }
}

void stickPress::onCollisionEnter(const eng::Collision& collision) {
    GameObject* other = collision.gameObject;
    GameObject* root = other ? other->parent() : nullptr;
    if (!gameObject().compareTag(names::kTagGun) || !root || !press) return;
    stick* s = root->get<stick>();
    if (!s || !s->isCopyOfAny({names::kStick, names::kStick2, names::kStick3, names::kStick4}) || s->puskaActive)
        return;
    // A name without a gun number, or a hand without that gun, attaches nothing.
    int n = names::gunNumber(gameObject().name());
    GameObject* hand = root->child(ragdoll::kHandPart);
    GameObject* gun = (n > 0 && hand) ? hand->child(size_t(n - 1)) : nullptr;
    if (!gun) return;

    UndoAct act(scene(), "gun");
    act.before(root);
    act.before(&gameObject());
    s->puskaActive = true;
    gun->setActive(true);
    if (display* d = display::of(scene())) consumeHeld(*d, gameObject());
}

void stickPress::letGoOfHeld(display& d) {
    if (GameObject* held = d.pressedInst.get())
        if (auto* sp = held->get<stickPress>()) {
            sp->press = false;
            if (eng::RigidBody* body = sp->rig.get(); body && body->bodyType() == eng::BodyType::Kinematic) {
                body->cancelMove();
                carryFrozen(*body, false);
            }
        }
    d.pressedInst.reset();
}

void stickPress::consumeHeld(display& d, GameObject& consumed) {
    letGoOfHeld(d);
    consumed.scene().destroy(&consumed);
}

bool stickPress::isHeld(const GameObject& obj) {
    auto* sp = obj.get<stickPress>();
    return sp && sp->press;
}

void stickPress::onDestroy() {
    // A thing that leaves the world while the finger holds it is no longer held by anyone.
    if (press) {
        press = false;
        if (display* d = display::of(scene()); d && d->pressedInst == &gameObject()) d->pressedInst.reset();
    }
    if (GameObject* f = father.get()) scene().destroy(f);
}

void stickPress::inspect(eng::Inspector& out) const {
    out.field("press", press);
    out.field("rig", rig ? &rig->gameObject() : static_cast<const GameObject*>(nullptr));
    out.field("over", over);
    out.field("father", father.get());
}

}  // namespace game
