// stickPress ("stick" and a finger's press): finger handling of everything the player can pick
// up: every ragdoll body part and every spawned item carries one. Each decides for itself from
// the world's finger (the first finger that did not go down on the UI): take hold when a touch
// begins over it, follow the finger, let go when the touch ends (the body keeps the velocity it
// really moved with, so a quick flick throws it). Taking hold also makes it the world's held
// object, shows the action button of its kind and feeds the rope tool. A held gun dragged onto
// a ragdoll goes into its hand. A second finger twisting about the first turns what is held, as
// the mouse wheel does on the desktop.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/gesture.h"
#include "engine/object.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace game {

class display;

class stickPress : public eng::Behaviour {
public:
    // World units per second. A held body chases the finger at most at kDragSpeed, fast enough
    // that a whole ragdoll swung by one limb keeps up with a brisk drag; let go, it keeps the
    // speed it really moved with up to kThrowSpeed: hard enough to fling a ragdoll across the
    // view, slow enough that the eye can follow it and the physics keeps it out of the walls
    // and the other bodies.
    static constexpr float kDragSpeed = 40;
    static constexpr float kThrowSpeed = 25;
    // A notch of the mouse wheel turns the held thing this far, degrees (up: counter-clockwise).
    static constexpr float kWheelTurn = 15;

    bool press = false;
    eng::Ref<eng::RigidBody> rig;      // the body moved while held
    bool over = false;                 // the pointer is over this object's collider
    eng::Ref<eng::GameObject> father;  // destroyed together with this object

    void onPointerOver() override { over = true; }
    void onPointerExit() override { over = false; }
    // A finger landing just beside the thing takes it too.
    bool reachedByFinger() const override { return true; }
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    void onDestroy() override;

    // Something consumed what the finger holds (a hat put on, food eaten, a gun put in a hand):
    // the held object stops following the finger and the world holds nothing.
    static void letGoOfHeld(display& d);
    // letGoOfHeld, then `consumed` leaves the world at the end of the frame.
    static void consumeHeld(display& d, eng::GameObject& consumed);
    // Whether the finger holds this object (its own stickPress is pressed).
    static bool isHeld(const eng::GameObject& obj);
    // Whether the thing lay still when the finger took hold of it: a long press on it is then
    // the player asking for its menu, where holding a thing caught in flight (or a gun lifted
    // to fire) still is holding it.
    bool takenAtRest() const { return takenAtRest_; }

    void inspect(eng::Inspector& out) const override;

private:
    void takeHold(display& d);
    void sweep(bool on);
    void steady(bool on);

    // How fast the finger itself moved over the last few frames, world units per second of
    // game time: a release keeps no more speed than that, so a tap (the body jumping to the
    // tapped point) throws nothing.
    void followFinger(eng::Vec2 finger, bool first);
    float recentFingerSpeed() const;
    // A second finger on the world turns the held thing by the angle it sweeps about the first;
    // the wheel turns it by notches. Once turned, the thing keeps that angle while it is held.
    void turn(const eng::Touch& finger, eng::RigidBody& body);

    bool takenAtRest_ = false;
    float stillFor_ = 0;      // game seconds the body has lain still, while not held
    bool sweeping_ = false;   // the body sweeps because it is held
    bool wasBullet_ = false;  // its own sweep setting, given back on letting go
    // A held ragdoll part weighs this many times its whole figure while the finger moves slower
    // than kStillFinger (world units a second) and the part is within kAtFinger of it, until
    // the finger moves or the part is more than kAwayFromFinger from it (world units);
    // ownMass_ is its own weight, given back then and on letting go.
    static constexpr float kHeldWeight = 1.5f;
    static constexpr float kStillFinger = 1.5f;
    static constexpr float kAtFinger = 0.5f, kAwayFromFinger = 1.0f;
    bool heavy_ = false;
    float ownMass_ = 0;
    eng::Vec2 fingerLast_;
    float fingerSpeeds_[4] = {0, 0, 0, 0};
    int fingerFrame_ = 0;
    eng::FingerPair twist_;
    bool turned_ = false;     // turned by a twist or the wheel during this hold
    float twistFrom_ = 0;     // the body's angle when the twist began, degrees
    float turnTo_ = 0;        // the angle it is held at, degrees
    void registerByName(display& d);
};

}  // namespace game
