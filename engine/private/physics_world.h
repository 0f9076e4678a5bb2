// Engine-private: the Box2D side of the physics components. Only engine/physics_*.cpp include
// this; game code sees engine/physics.h alone.
//
// Ownership: b2World owns every b2Body, b2Fixture and b2Joint. The states below hold them
// through handles that give them back to the world when the state lets go; a b2Body taken away
// by Box2D takes its joints with it, and the destruction listener clears their handles so
// nothing is freed twice. Components outlive the world only while the scene is torn down: the
// world then detaches every state, and later component destructors do nothing.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics.h"
#include "engine/scene.h"

namespace eng {

class PhysicsWorld;

struct BodyDeleter {
    b2World* world = nullptr;
    void operator()(b2Body* b) const { if (world && b) world->DestroyBody(b); }
};
using BodyHandle = std::unique_ptr<b2Body, BodyDeleter>;

struct JointDeleter {
    b2World* world = nullptr;
    void operator()(b2Joint* j) const { if (world && j) world->DestroyJoint(j); }
};
using JointHandle = std::unique_ptr<b2Joint, JointDeleter>;

struct BodyState {
    PhysicsWorld* world = nullptr;
    RigidBody* owner = nullptr;
    BodyHandle body;
    std::vector<ColliderState*> colliders;  // attached, whether or not they made fixtures
    size_t index = 0;                       // in PhysicsWorld::bodies_
    bool dirty = false;                     // its object was moved by code
    bool nested = false;                    // an ancestor object has a body too
    bool wasAwake = false;                  // awake at the last write-back
    int depth = 0;                          // of its object in the tree
    bool hasMove = false;
    Vec2 moveTarget;
    float moveMaxSpeed = 0;  // 0: no limit
    bool hasTurn = false;
    float turnTarget = 0;    // radians
    // The body's pose after the step before last and after the last step, for drawing in
    // between. Code that places the body makes both the new pose, so a teleport never smears.
    b2Vec2 prevP, curP;
    float prevA = 0, curA = 0;
    // For telling fast bodies: the thinnest of its shapes, how far its shapes reach from its
    // centre of mass, and the force added for the coming step.
    float thickness = 0;  // 0: no solid shape
    float reach = 0;
    b2Vec2 force{0, 0};
    float torque = 0;
    bool forced = false;
    // Rest (physics_rest.cpp): a body whose whole group (the bodies joined to it) has stayed put
    // for a while is frozen in place as a static body until something wakes the group.
    bool frozen = false;
    bool wakeQueued = false;  // noted inside a Box2D call, woken after it
    bool calmed = false;      // a limb still swinging from a group lying still, damped hard
    bool transited = false;   // frozen or woken since the last step began
    int quiet = 0;            // steps it has stayed near restP / restA
    b2Vec2 restP{0, 0};
    float restA = 0;
    uint32_t seen = 0;            // group walk stamp
    size_t liveIndex = SIZE_MAX;  // in PhysicsWorld::live_ while not frozen
    uint64_t watchedUntil = 0;
    uint64_t pushedAt = 0;  // step it was last moved or pushed by code
    // Its group's forces or joints were changed by code: it does not rest before this step
    // unless it has moved on from changedP first (a figure let go of by its motors may stand
    // balanced for a moment before it falls).
    uint64_t settleBy = 0;
    b2Vec2 changedP{0, 0};
};

struct ColliderState {
    PhysicsWorld* world = nullptr;
    Collider* owner = nullptr;
    ObjectId id = 0;
    BodyState* attached = nullptr;  // null: static, on a body of its own
    BodyHandle staticBody;
    std::vector<b2Fixture*> fixtures;  // owned by their body; cleared before it goes
    bool dirty = false;                // static body to be moved to its object
    int ignoreCount = 0;               // ignored pairs it takes part in
    // Behaviours told about its contacts: those on its object and on its body's object, live
    // or not. Kept while both objects' component lists stay the same (their length and last
    // component tell: components are only ever appended, and removed at the end of a frame).
    struct Signature {
        const GameObject* obj = nullptr;
        size_t count = 0;
        ObjectId last = 0;
        bool operator==(const Signature&) const = default;
    };
    bool receiversKnown = false;
    uint64_t checkedAt = ~0ull;  // PhysicsWorld::dispatches_ when last checked
    Signature ownSig, bodySig;
    std::vector<Behaviour*> receivers;
    // Hooks some receiver may listen to (Behaviour::kQuiet* bits clear), as of quietEpoch.
    uint8_t listens = 0;
    uint64_t listensAt = ~0ull;
    int stayIndex = -1;  // in PhysicsWorld::stayListeners_, -1 when not listed
    // Colliders it touched when Box2D forgot their contact because one side came to rest or
    // woke (ids, some stale: PhysicsWorld::carried_ says which still hold).
    std::vector<ObjectId> carriedWith;
    size_t carriedLive = 0;
};

struct JointState {
    PhysicsWorld* world = nullptr;
    Component* owner = nullptr;  // a Joint
    JointHandle joint;
    bool pending = false;  // live but waiting for a body
};

class PhysicsWorld final : public Physics, b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vec2 gravity() const override;
    void setGravity(Vec2 g) override;
    void setContinuous(bool on) override;
    void setSweepEveryStep(bool everyStep, bool restingInSweep) override {
        sweepEveryStep_ = everyStep;
        restingInSweep_ = restingInSweep;
    }
    void setRest(bool on) override;
    void ignoreCollision(Collider& a, Collider& b, bool ignore) override;
    bool isIgnoring(const Collider& a, const Collider& b) const override;
    std::vector<Collider*> overlapCircle(Vec2 center, float radius) const override;
    std::vector<Collider*> overlapPoint(Vec2 point) const override;
    std::vector<Collider*> overlapBox(Vec2 lower, Vec2 upper) const override;
    std::vector<RigidBody*> bodiesOutside(Vec2 lower, Vec2 upper) const override;
    void step(float dt) override;
    void dispatchEvents() override;
    void syncTransforms() override;
    void transformChanged(GameObject& obj) override;
    void behaviourAdded(GameObject& obj) override;
    void scaleChanged(GameObject& obj) override;
    size_t bodyCount() const override { return bodies_.size(); }
    void interpolatedPose(const GameObject& obj, float alpha, Vec2& position, float& rotation) const override;

    // Component side.
    void bodyLive(RigidBody& rb, bool live);
    void colliderLive(Collider& c, bool live);
    void colliderDestroyed(Collider& c);
    void rebuild(Collider& c);
    void applyMass(BodyState& s);
    // The mass data applyMass gives a dynamic body.
    b2MassData massOf(const BodyState& s) const;
    void queueMove(RigidBody& rb, Vec2 target, float maxSpeed);
    void queueTurn(RigidBody& rb, float radians);
    void carryChanged(RigidBody& rb);
    void jointLive(Component& j, std::unique_ptr<JointState>& state, bool live);
    void jointDestroyed(JointState& s);
    // Its bodies or anchors changed: made again (or left waiting).
    void remakeJoint(JointState& s);
    bool colliderOverlapsPoint(const Collider& c, Vec2 p) const;
    float colliderDistance(const Collider& c, Vec2 p) const;
    bool colliderBounds(const Collider& c, b2AABB& out) const;
    ColliderState& colliderState(Collider& c);
    // Brings Box2D up to date with poses set by code (queries and getters call it).
    void flush() const { const_cast<PhysicsWorld*>(this)->syncTransforms(); }
    b2World& b2() { return *world_; }
    void noteForce(BodyState& s, b2Vec2 f, float torque);
    // Wakes the body's group if it is at rest (code is about to change something of it).
    void wake(BodyState& s);
    // Code changed what holds or moves the body (a joint, a motor, its mass, shapes or type):
    // its group wakes and does not rest until it has had time to show what it does now.
    void changed(BodyState& s);
    const PhysicsStepInfo& lastStep() const override { return stats_; }
    void exportWorld(std::ostream& out) const override;

private:
    // Collider pointers stay valid memory through a dispatch: the scene frees what was
    // destroyed only at the end of the frame; alive() tells whether they are still there.
    struct Contact {
        b2Contact* contact = nullptr;
        b2Fixture* fa = nullptr;
        b2Fixture* fb = nullptr;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool sensor = false;
        bool pointsKnown = false;  // stays get their points when first delivered
        uint64_t endedStamp = 0;   // contactsEnded_ when collected
        int pointCount = 0;
        b2Vec2 points[b2_maxManifoldPoints];
        b2Vec2 normal;  // from a towards b
        b2Vec2 relVel;  // velocity of b relative to a
    };

    // b2ContactListener, b2ContactFilter, b2DestructionListener: read only, queue the rest.
    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    BodyState* nearestBody(const GameObject& from) const;
    void attach(ColliderState& s, BodyState* to);
    void detach(ColliderState& s);
    void buildFixtures(ColliderState& s);
    void clearFixtures(ColliderState& s);
    bool makeJoint(JointState& s);
    void dropJoint(JointState& s);
    void setPending(JointState& s, bool on);
    void retryPendingJoints();
    void releaseJointsOf(b2Body* body);
    void refilter(ColliderState& s);
    void walkMoved(GameObject& obj, GameObject& top, bool rescale);
    void writeBack();
    void writeBack(BodyState& s);
    void settle(BodyState& s);
    void fillContact(Contact& out, b2Contact* c) const;
    void collectStays();
    void listStays(ColliderState& s);
    const std::vector<Behaviour*>& receiversOf(ColliderState& s);
    uint8_t listensOf(ColliderState& s);
    void learnQuiet(Behaviour& b);
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    bool markFastBodies(float dt);
    void carryBodies(float dt);
    void measure(BodyState& s);
    void resolvePoints(Contact& e);
    void deliverSide(Contact& e, bool stay, bool sideA);
    b2Body* ground();

    // Rest (physics_rest.cpp).
    void addLive(BodyState& s);
    void removeLive(BodyState& s);
    void restStep(float dt);
    bool mayRest(BodyState& s);
    void calm(BodyState& s, bool on);
    void noteBegun(b2Contact* contact);
    void groupOf(BodyState& s, std::vector<BodyState*>& out);
    void freeze(const std::vector<BodyState*>& group);
    void unfreeze(BodyState& s);
    void noteTransit(BodyState& s);
    void carry(b2Body& b);
    void addCarried(ColliderState& a, ColliderState& b);
    bool resumeCarried(ColliderState& a, ColliderState& b);
    void dropCarried(ColliderState& a, ObjectId partner);
    void compactCarried(ColliderState& s);
    void forgetCarried(ColliderState& s);
    static ColliderState* colliderById(ObjectId id);
    void settleCarried(std::vector<BodyState*>& bodies);
    void wakeTouching(ColliderState& s);
    void wakeAround(const b2AABB& box);
    void wakeApproached(float dt);
    void wakeHeldNeighbours();
    void queueWake(BodyState& s);
    void wakeQueued();
    void noteEnded(b2Contact* contact);
    void leaving(BodyState& s);
    bool boundsOf(const std::vector<b2Fixture*>& fixtures, b2AABB& out) const;
    bool boundsOf(b2Body& b, b2AABB& out) const;
    void findNewContacts();
    void watchSupport(BodyState& s);
    bool supportedBelow(BodyState& s);
    void checkWatched();


    Scene& scene_;
    std::unique_ptr<b2World> world_;
    BodyHandle ground_;
    std::vector<BodyState*> bodies_;  // every live RigidBody
    bool order_dirty_ = false;        // nested bodies need a parent-first write-back order
    int nestedCount_ = 0;
    std::vector<BodyState*> writeOrder_;
    std::unordered_set<ColliderState*> colliders_;  // every state made, live or not
    std::unordered_set<JointState*> joints_;
    std::vector<JointState*> pendingJoints_;
    std::unordered_map<const GameObject*, int> physicsObjects_;  // objects with a body or collider
    std::unordered_map<const GameObject*, BodyState*> bodyObjects_;  // objects with a live body
    mutable std::vector<ObjectId> dirtyBodies_;     // RigidBody ids
    mutable std::vector<ObjectId> dirtyStatics_;    // Collider ids
    std::vector<ObjectId> moves_;                   // RigidBody ids with a movePosition or moveRotation
    std::vector<ObjectId> carriedBodies_;           // RigidBody ids with a carrier (setCarrier)
    struct PairHash {
        size_t operator()(const std::pair<ObjectId, ObjectId>& p) const {
            return std::hash<ObjectId>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_set<std::pair<ObjectId, ObjectId>, PairHash> ignored_;  // lower id first
    std::unordered_map<ObjectId, std::vector<ObjectId>> ignorePartners_;
    // Touching Box2D contacts per collider pair: a collider made of several shapes (a capsule,
    // a long polygon) begins touching once, however many of its pieces touch after that.
    std::unordered_map<std::pair<ObjectId, ObjectId>, int, PairHash> touching_;
    std::vector<Contact> begins_;
    std::vector<std::pair<ObjectId, ObjectId>> beganPairs_;  // sorted
    std::unordered_set<std::pair<ObjectId, ObjectId>, PairHash> multiPairs_;
    std::vector<Contact> stays_;
    uint64_t contactsEnded_ = 0;  // a contact's pointer is good while this stays put
    // Receivers are checked once per dispatch: nothing is freed before the frame ends, so the
    // list stays good through it; a behaviour added by a handler hears from the next step on.
    uint64_t dispatches_ = 0;
    // Contact hooks left as the base has them, by behaviour class; the epoch counts what was
    // learnt, so colliders work out again whom they have to tell.
    std::unordered_map<const std::type_info*, uint8_t> quietTypes_;
    uint64_t quietEpoch_ = 0;
    std::vector<ColliderState*> stayListeners_;
    uint64_t stayListedAt_ = 0;
    Collision collision_;  // reused for every call, so dispatch does not allocate

    bool continuous_ = true;
    bool sweepEveryStep_ = false, restingInSweep_ = false;
    bool keepRestingOut_ = false;             // this step's continuous pass skips resting contacts
    float stepDt_ = 0;
    std::vector<b2Contact*> restingOff_;      // contacts switched off for the pass
    std::vector<BodyState*> forced_;          // bodies with a force for the coming step
    std::vector<b2Body*> fastScratch_;        // bodies swept this step
    PhysicsStepInfo stats_;

    // Rest.
    bool rest_ = true;
    std::vector<BodyState*> live_;  // every body not at rest
    size_t frozenCount_ = 0;
    size_t frozeSince_ = 0, wokeSince_ = 0;  // since the last step ended
    bool inTransit_ = false;       // Box2D is forgetting contacts because a body froze or woke
    bool contactsStale_ = false;   // pairs to be found again before the next step
    uint32_t restStamp_ = 0;
    std::vector<BodyState*> wakeQueue_;
    std::vector<BodyState*> transited_, settling_;  // frozen or woken before the coming step / the last
    std::unordered_set<std::pair<ObjectId, ObjectId>, PairHash> carried_;
    std::vector<BodyState*> restCandidates_, groupScratch_, wakeScratch_, restGroup_, swinging_, knocked_;
    std::vector<BodyState*> watched_;
    // Impulses of contacts Box2D forgets at a rest change, given back when it makes them again,
    // so the solver starts where it was and nothing sags or jumps.
    struct Warm {
        int count = 0;
        b2ContactID ids[b2_maxManifoldPoints];
        float normal[b2_maxManifoldPoints], tangent[b2_maxManifoldPoints];
    };
    struct FixturePairHash {
        size_t operator()(const std::pair<const b2Fixture*, const b2Fixture*>& p) const {
            return std::hash<const void*>()(p.first) * 0x9E3779B97F4A7C15ull ^ std::hash<const void*>()(p.second);
        }
    };
    std::unordered_map<std::pair<const b2Fixture*, const b2Fixture*>, Warm, FixturePairHash> warm_;
    uint64_t stepCount_ = 0;
};

inline std::pair<ObjectId, ObjectId> idPair(ObjectId a, ObjectId b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }
inline BodyState* bodyStateOf(const b2Body* b) {
    return reinterpret_cast<BodyState*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}
inline ColliderState* colliderStateOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderState*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
// A body of ours held at rest (a static body of Box2D's with a body state).
inline bool isFrozen(const b2Body* b) {
    if (b->GetType() != b2_staticBody) return false;
    const BodyState* s = bodyStateOf(b);
    return s && s->frozen;
}

inline PhysicsWorld& physicsOf(const Component& c) { return static_cast<PhysicsWorld&>(c.scene().physics()); }

}  // namespace eng
