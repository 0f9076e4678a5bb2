// Rigid bodies, colliders and joints, and the scene's physics world. Box2D does the work
// inside engine/physics_*.cpp; no Box2D type appears here.
//
// Units: metres, kilograms, seconds; angles in degrees. A collider attaches to the body on its
// own object or on the nearest ancestor that has one; a collider with no body anywhere above it
// is static. Values that are not finite are ignored at this boundary (Box2D aborts on them).
#pragma once
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class PhysicsWorld;  // engine-private
struct BodyState;    // engine-private
struct ColliderState;
struct JointState;

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);
    // Total mass; the shapes only give the mass its centre and inertia.
    float mass() const { return mass_; }
    void setMass(float kg);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float d);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    // Where the weight sits, in world units from the body's origin and turned with it, instead
    // of the middle of its shapes: a weighted base low down keeps a thing on its feet.
    bool hasCentreOfMass() const { return ownCentre_; }
    Vec2 centreOfMass() const { return centreOfMass_; }
    void setCentreOfMass(Vec2 local);
    // Swept against other moving bodies at every step, not only when it moves fast. Any body
    // that covers a good part of its own thickness in a step is swept anyway (against walls
    // and bodies alike), so this is rarely needed.
    bool bullet() const { return bullet_; }
    void setBullet(bool on);

    Vec2 position() const;
    float rotation() const;  // degrees
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degPerSecond);
    // Carries the body to the target during the next physics step: the velocity is set so that
    // the step ends there (gravity and damping of that step compensated), and the body keeps
    // that velocity afterwards. Calls in one frame replace each other. A maxSpeed above 0 caps
    // that velocity, so a far target is reached over several steps. A body is never pushed
    // into a static body it touches, and no faster than 5 m/s into one that the bodies hinged
    // to it (a ragdoll's other parts) or pressed by it touch: pushing harder could not move
    // anything and would only load the contacts and joints with impulse that throws everything
    // the moment the pushing stops.
    void movePosition(Vec2 target, float maxSpeed = 0);
    // Turns the body to the angle (degrees) during the next physics step in the same way: the
    // angular velocity is set so that the step ends there, and stays. A body whose rotation is
    // frozen does not turn.
    void moveRotation(float degrees);
    // Forgets a move or a turn not yet carried out by a physics step.
    void cancelMove();
    // A force acting for the next physics step only (not an impulse): velocity changes by F·dt/m.
    void addForce(Vec2 force);
    void addTorque(float torque);
    // Asleep when Box2D put it to sleep or it is at rest with its group (see Physics::setRest).
    bool isAwake() const;
    // Wakes it and everything joined to it.
    void wakeUp();
    // A kinematic body carried by another (a frozen thing's parts by the one the finger
    // holds): each step it moves so as to keep the pose it has relative to `carrier` now,
    // wherever that goes, as if the two were one piece. Null stops it; the body keeps the
    // velocity of its last step. Only a kinematic body is carried, by a kinematic carrier.
    void setCarrier(RigidBody* carrier);
    Ref<RigidBody> carrier() const { return carrier_; }

protected:
    void onLiveChanged(bool live) override;

private:
    friend class PhysicsWorld;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    Ref<RigidBody> carrier_;
    Vec2 carryAt_;         // this body's origin in the carrier's frame
    float carryTurn_ = 0;  // its angle less the carrier's, degrees
    bool ownCentre_ = false;
    Vec2 centreOfMass_;
    std::unique_ptr<BodyState> state_;
};

class Collider : public Component {
public:
    enum class Kind { Box, Circle, Polygon, Capsule };
    ~Collider() override;

    Kind kind() const { return kind_; }
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    // Shape offset in the collider object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);

    // The body this collider belongs to, or null when static.
    RigidBody* attachedRigidbody() const;
    bool overlapPoint(Vec2 world) const;
    // How far the point is from this collider's outline, 0 inside it; infinite when the
    // collider has no shapes in the world.
    float distanceTo(Vec2 world) const;
    // The world box around this collider's shapes; false when it has none in the world.
    bool worldBounds(Vec2& lower, Vec2& upper) const;

    // Engine side: the shapes changed (size, scale); rebuilds the fixtures.
    void shapeChanged();

protected:
    explicit Collider(Kind k);
    void onLiveChanged(bool live) override;

private:
    friend class PhysicsWorld;
    Kind kind_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    Vec2 offset_;
    std::unique_ptr<ColliderState> state_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : Collider(Kind::Box), size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; shapeChanged(); }
private:
    Vec2 size_;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Collider(Kind::Circle), radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; shapeChanged(); }
private:
    float radius_;
};

// A convex polygon, counter-clockwise or clockwise; more than eight points are split into
// several convex pieces. Concave outlines are not supported.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : Collider(Kind::Polygon), points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); shapeChanged(); }
private:
    std::vector<Vec2> points_;
};

// A rectangle with round ends: size is the full width and height; the ends are round along the
// longer axis.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {0.5f, 1}) : Collider(Kind::Capsule), size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; shapeChanged(); }
private:
    Vec2 size_;
};

struct JointMotor {
    float speed = 0;         // degrees per second
    float maxTorque = 1000;  // newton metres
};
struct JointLimits {
    float min = 0, max = 0;  // degrees, relative to the pose when the joint was made
};

// What every joint shares: the body it holds this object's body to (none: the world), an
// anchor on this object and one on the other, and its life in the physics world. A joint is made
// when it is live and both bodies exist, waits while one is missing, and is made again when a
// setting that shapes it changes. A joint whose body is destroyed is let go of with that body and
// never touched again until the body comes back.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<RigidBody> connectedBody() const { return connected_; }
    void setConnectedBody(RigidBody* b);
    // Anchor in this object's local space.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    // Anchor in the connected object's local space.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 a);
    bool hasConnectedAnchor() const { return hasConnectedAnchor_; }
    // Whether the joint exists in the world right now.
    bool made() const;

protected:
    Joint();
    void onLiveChanged(bool live) override;
    void remake();

    std::unique_ptr<JointState> state_;

private:
    friend class PhysicsWorld;
    Ref<RigidBody> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool hasConnectedAnchor_ = false;
};

// Pins this object's body to another body (or to the world when none) at a point; a motor
// drives the relative angle, limits bound it. Contacts between the two bodies are off. The
// connected anchor is worked out from the pose at the moment the joint is made unless one is
// given.
class RevoluteJoint : public Joint {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    void setMotor(JointMotor m);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits limits() const { return limits_; }
    void setLimits(JointLimits l);
    float jointAngle() const;  // degrees

private:
    friend class PhysicsWorld;
    bool useMotor_ = false;
    JointMotor motor_;
    bool useLimits_ = false;
    JointLimits limits_;
};

// The hinge a template builds between the parts of a thing (a ragdoll's limbs). A pivot the
// player adds in play is a plain RevoluteJoint, so whatever looks for a part's own hinge (to
// tear it, to save that it was torn) never finds one of those instead.
class HingeJoint final : public RevoluteJoint {};

// Holds this object's body to the other (or to the world) in the pose the two have when the
// joint is made, as if they were one piece. Contacts between the two bodies are off.
class WeldJoint final : public Joint {};

// A rope-like link: the anchors may come closer but never further apart than `distance`.
// The two bodies keep colliding with each other. The connected anchor defaults to the
// connected object's origin (a point in the world when the joint holds to the world).
// Given a spring, it is a spring instead: it pulls and pushes the anchors towards `distance`,
// and lets them come no closer than kSpringShortest of it nor further than kSpringLongest.
class DistanceJoint : public Joint {
public:
    static constexpr float kSpringShortest = 0.2f, kSpringLongest = 3.0f;

    // Maximum distance (a spring's rest length); when never set, the distance between the
    // anchors when the joint is made.
    float distance() const { return distance_; }
    void setDistance(float d);
    // A spring of this frequency (Hz; 0: a rope) and damping ratio (0: it rings on for ever,
    // 1: it comes to rest without swinging past).
    float springFrequency() const { return frequency_; }
    float springDamping() const { return dampingRatio_; }
    void setSpring(float frequencyHz, float dampingRatio);

private:
    friend class PhysicsWorld;
    float distance_ = -1;
    float frequency_ = 0, dampingRatio_ = 0;
};

// What the last step did, for the benchmarks.
struct PhysicsStepInfo {
    bool swept = false;      // the continuous pass ran (something was fast)
    int fastBodies = 0;      // bodies swept
    int restingSkipped = 0;  // touching contacts of unswept bodies kept out of the sweep
    double stepMs = 0;       // time inside Box2D's step
    double sweepMs = 0;      // of which the continuous pass
    int resting = 0;         // bodies at rest after the step
    int froze = 0, woke = 0; // bodies that came to rest or woke in and around the step
};

// The scene's physics world (one per scene). Contact and trigger events raised during a step
// are queued and delivered after it, so behaviours may create and destroy freely in them.
class Physics {
public:
    virtual ~Physics() = default;

    virtual Vec2 gravity() const = 0;
    virtual void setGravity(Vec2 g) = 0;
    // Continuous collision (on by default): a body fast enough to pass through something in
    // one step is swept along its path against walls and bodies. Slow and resting bodies are
    // left to the ordinary solver, so a pile costs nothing extra.
    virtual void setContinuous(bool on) = 0;
    // For measuring what the above saves: sweep at every step even with nothing fast, and keep
    // the touching contacts of unswept bodies in the sweep (both as Box2D does on its own).
    virtual void setSweepEveryStep(bool everyStep, bool restingInSweep) = 0;
    // Rest (on by default): the bodies joined into one group (a ragdoll, things tied by a rope)
    // that have all stayed put for a moment are held in place and cost the solver nothing
    // until something reaches them: a body coming at them, a push, a pose set by code, the
    // finger, a joint made or undone, what they lie on moving away or going. Off, every body
    // is left to Box2D, for measuring what rest saves.
    virtual void setRest(bool on) = 0;

    // Contacts between the two colliders are ignored (or restored) until either is destroyed.
    virtual void ignoreCollision(Collider& a, Collider& b, bool ignore = true) = 0;
    virtual bool isIgnoring(const Collider& a, const Collider& b) const = 0;

    // Live colliders overlapping the circle, triggers included, in the order they were created.
    virtual std::vector<Collider*> overlapCircle(Vec2 center, float radius) const = 0;
    // Live colliders containing the point, triggers included, in the order they were created.
    virtual std::vector<Collider*> overlapPoint(Vec2 point) const = 0;
    // Live colliders whose shapes' bounding boxes overlap the box, triggers included, in the
    // order they were created.
    virtual std::vector<Collider*> overlapBox(Vec2 lower, Vec2 upper) const = 0;
    // Moving (dynamic or kinematic) bodies whose position is outside the box or not a number,
    // in the order they were created. Bodies at rest are not looked at: they came to rest
    // where they were when they last moved.
    virtual std::vector<RigidBody*> bodiesOutside(Vec2 lower, Vec2 upper) const = 0;

    // Engine side, called by the scene.
    virtual void step(float dt) = 0;            // one Box2D step and transform write-back
    virtual void dispatchEvents() = 0;          // queued contact and trigger events
    virtual void syncTransforms() = 0;          // push transforms set by code into bodies
    virtual void transformChanged(GameObject& obj) = 0;  // obj or an ancestor moved by code
    virtual void behaviourAdded(GameObject& obj) = 0;    // it may now listen to contacts
    virtual void scaleChanged(GameObject& obj) = 0;      // rebuild the shapes below obj
    virtual size_t bodyCount() const = 0;
    virtual const PhysicsStepInfo& lastStep() const = 0;
    // The Box2D world as JSON (bodies, shapes, joints, filters, ignored pairs; see
    // docs/physics-export.md), for stepping the same world without the engine.
    virtual void exportWorld(std::ostream& out) const = 0;
    // Where to draw `obj`: its pose moved by its nearest body's motion between the last two
    // steps, `alpha` of the way from the earlier (0) to the last (1). Game code keeps reading
    // the stepped pose; only drawing uses this.
    virtual void interpolatedPose(const GameObject& obj, float alpha, Vec2& position, float& rotation) const = 0;
};

std::unique_ptr<Physics> makePhysics(Scene& scene);

}  // namespace eng
