// Components: the pieces attached to a GameObject. Behaviour is the one base class of the
// game's own code; the engine's built-in components (bodies, colliders, drawers, UI widgets,
// sound sources) derive from Component directly.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class GameObject;
class Scene;
class Collider;
class RigidBody;
class Inspector;
class StateIO;
class Clock;
class Input;
class Random;
struct Routine;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;

    // A disabled component stays on its object but takes no part: a disabled behaviour gets
    // no calls, a disabled collider collides with nothing, a disabled drawer draws nothing,
    // a disabled joint holds nothing.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object that is active in the hierarchy, and set up by the scene.
    bool isLive() const { return live_; }

protected:
    Component() = default;
    // Engine side: the component became live / stopped being live (deactivated, disabled or
    // destroyed). Built-in components create and release their resources here.
    virtual void onLiveChanged(bool live) { (void)live; }

private:
    friend class GameObject;
    friend class Scene;
    friend class PhysicsWorld;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
};

// Contact point of a collision, in world units.
struct ContactPoint {
    Vec2 point;
    Vec2 normal;  // from the other collider towards this one
};

// What a behaviour is told when one of its colliders touches another. The pointers are valid
// only during the call.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* otherCollider = nullptr;  // the collider of the receiving object
    GameObject* gameObject = nullptr;   // the other collider's object
    RigidBody* rigidbody = nullptr;     // the other collider's body, null for a static collider
    std::vector<ContactPoint> contacts;
    Vec2 relativeVelocity;
};

// Base class of every game behaviour. All hooks are empty by default. The engine calls, per
// behaviour: awake once (when its object is first active in a set-up scene), onEnable each time
// it becomes live, start once before its first fixedUpdate or update, then update each frame and
// fixedUpdate each physics step, the contact, trigger and pointer hooks as they happen, onDisable
// when it stops being live and onDestroy when its object or itself is destroyed. When another
// scene replaces its scene, onSceneUnload runs on every live behaviour while the world is still
// whole; the teardown after it calls no hooks. It is for letting go of what lives outside the
// scene (an SDK's views).
class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    // The contact hooks as they stand here note that the behaviour does not listen, so the
    // engine stops working out contacts for it: an override must not call them.
    virtual void onCollisionEnter(const Collision& collision) { (void)collision; quiet_ |= kQuietEnter; }
    virtual void onCollisionStay(const Collision& collision) { (void)collision; quiet_ |= kQuietStay; }
    virtual void onTriggerEnter(Collider& other) { (void)other; quiet_ |= kQuietTrigger; }
    virtual void onPointerOver() {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    // A world object that a finger reaches for (a thing to take hold of) says so: a touch that
    // lands just beside it, within a fingertip, still counts as on it.
    virtual bool reachedByFinger() const { return false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onSceneUnload() {}

    // Lists the fields a dump shows (see engine/inspect.h). Empty by default.
    virtual void inspect(Inspector& out) const { (void)out; }
    // The behaviour's kind as the dump shows it: its class's own name, without namespaces,
    // taken from the type itself so no behaviour has to spell it.
    virtual std::string_view typeName() const;

    // What a saved scene keeps of this behaviour: its fields that matter to play, listed once
    // for saving, checking and loading alike (engine/state_io.h). Nothing by default.
    virtual void persist(StateIO& io) { (void)io; }
    // A copy built from a saved scene has had its state put back, before its first frame: set
    // off what that state means beyond the fields themselves (a look, a direction faced).
    virtual void restored() {}

    // Shortcuts to the scene's services.
    Clock& clock() const;
    Input& input() const;
    Random& random() const;
    // Starts a timed routine owned by this behaviour; it ends with the behaviour or its object.
    void startRoutine(Routine routine);

    bool started() const { return started_; }

    // Engine side: contact hooks this behaviour was found not to override.
    static constexpr uint8_t kQuietEnter = 1, kQuietStay = 2, kQuietTrigger = 4;
    uint8_t quietHooks() const { return quiet_; }
    void addQuietHooks(uint8_t bits) { quiet_ |= bits; }

protected:
    void onLiveChanged(bool live) override;

private:
    friend class Scene;
    bool awoken_ = false;
    bool started_ = false;
    uint8_t quiet_ = 0;
};

}  // namespace eng
