// What reaches a resting body and wakes its group:
// - a body coming at it: before each step, a body with a contact against it, touching or
//   about to, moving faster than kWakeSpeed (so the group takes the blow as it always would);
// - a calmed limb (physics_rest.cpp) touching anything new;
// - the finger's body touching it, before the finger's move is worked out;
// - what it lies on moving away or going: a touching contact with a moving body underneath
//   that ends for good, a body or wall it touches leaving, moved by code or rebuilt, a new
//   shape or a kinematic body over it.
#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/game_object.h"
#include "engine/private/physics_world.h"

namespace eng {

namespace {

// A body moving at a resting one faster than this wakes it before it gets there. Limbs
// swinging in a pile reach about 0.9.
constexpr float kWakeSpeed = 1.0f;  // units a second
// Coming faster than this (a throw, a shot, a blast), it wakes what rests against the body it
// reaches too, which the blow passes on to within the step.
constexpr float kKnockSpeed = 3.0f;  // units a second
// A resting body whose contact with a moving one underneath ended is looked at again this
// many steps later: still held from below by something within kHeldGap, it stays at rest
// (what lies under it only shivered).
constexpr uint64_t kSupportWait = 3;
constexpr float kHeldGap = 0.03f;  // units
// How far around a box a resting body is looked for.
constexpr float kAround = 0.02f;

struct Found final : b2QueryCallback {
    std::vector<b2Body*> bodies;
    bool ReportFixture(b2Fixture* f) override {
        if (isFrozen(f->GetBody())) bodies.push_back(f->GetBody());
        return true;
    }
};

// How far apart the two shapes of a contact are (0 when they overlap).
float gapOf(b2Contact* c) {
    b2DistanceInput in;
    in.proxyA.Set(c->GetFixtureA()->GetShape(), c->GetChildIndexA());
    in.proxyB.Set(c->GetFixtureB()->GetShape(), c->GetChildIndexB());
    in.transformA = c->GetFixtureA()->GetBody()->GetTransform();
    in.transformB = c->GetFixtureB()->GetBody()->GetTransform();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance;
}

bool sensorPair(const b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }

}  // namespace

// Everything at rest that touches the collider: through Box2D's contacts, and through the
// carried pairs for what touched it while both were static.
void PhysicsWorld::wakeTouching(ColliderState& s) {
    if (frozenCount_ == 0) return;
    wakeScratch_.clear();
    for (b2Fixture* f : s.fixtures)
        for (b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next)
            if (ce->contact->IsTouching() && isFrozen(ce->other) &&
                (ce->contact->GetFixtureA() == f || ce->contact->GetFixtureB() == f))
                wakeScratch_.push_back(bodyStateOf(ce->other));
    compactCarried(s);
    for (ObjectId id : s.carriedWith)
        if (carried_.count(idPair(s.id, id)))
            if (ColliderState* p = colliderById(id); p && p->attached && p->attached->frozen)
                wakeScratch_.push_back(p->attached);
    auto found = std::move(wakeScratch_);
    wakeScratch_.clear();
    for (BodyState* b : found) wake(*b);
}

void PhysicsWorld::wakeAround(const b2AABB& box) {
    if (frozenCount_ == 0) return;
    Found q;
    b2AABB wide = box;
    wide.lowerBound -= b2Vec2(kAround, kAround);
    wide.upperBound += b2Vec2(kAround, kAround);
    world_->QueryAABB(&q, wide);
    for (b2Body* b : q.bodies) wake(*bodyStateOf(b));
}

// Grows `out` by the fixture's shapes where its body is now; `any` says whether out holds a box.
static void grow(const b2Fixture& f, b2AABB& out, bool& any) {
    const b2Shape* shape = f.GetShape();
    for (int i = 0; i < shape->GetChildCount(); ++i) {
        b2AABB box;
        shape->ComputeAABB(&box, f.GetBody()->GetTransform(), i);
        if (any)
            out.Combine(box);
        else
            out = box;
        any = true;
    }
}

bool PhysicsWorld::boundsOf(const std::vector<b2Fixture*>& fixtures, b2AABB& out) const {
    bool any = false;
    for (const b2Fixture* f : fixtures) grow(*f, out, any);
    return any;
}

bool PhysicsWorld::boundsOf(b2Body& b, b2AABB& out) const {
    bool any = false;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) grow(*f, out, any);
    return any;
}

// Before a step, after the moves and forces for it: a body about to run into a resting group
// wakes it, so the group takes the blow as it always would have.
void PhysicsWorld::wakeApproached(float dt) {
    if (frozenCount_ == 0) return;
    wakeScratch_.clear();
    for (BodyState* s : live_) {
        b2Body* b = s->body.get();
        if (!b->IsAwake() || b->GetType() == b2_staticBody) continue;
        b2Vec2 v = b->GetLinearVelocity();
        float w = b->GetAngularVelocity();
        if (s->forced && b->GetMass() > 0) {
            v += (dt / b->GetMass()) * s->force;
            if (b->GetInertia() > 0) w += dt * s->torque / b->GetInertia();
        }
        float speed = v.Length() + std::fabs(w) * s->reach;
        if (b->GetType() == b2_kinematicBody) {
            // No contact exists between a kinematic body and a static one: looked for.
            b2AABB box;
            if (speed > 0 && boundsOf(*b, box)) {
                b2Vec2 d = dt * v + b2Vec2(std::fabs(w) * s->reach * dt, std::fabs(w) * s->reach * dt);
                box.lowerBound += b2Vec2(std::min(d.x, 0.0f), std::min(d.y, 0.0f));
                box.upperBound += b2Vec2(std::max(d.x, 0.0f), std::max(d.y, 0.0f));
                Found q;
                world_->QueryAABB(&q, box);
                for (b2Body* f : q.bodies) wakeScratch_.push_back(bodyStateOf(f));
            }
            continue;
        }
        if (speed <= kWakeSpeed) continue;
        for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
            if (!isFrozen(ce->other)) continue;
            b2Contact* c = ce->contact;
            if (sensorPair(c)) continue;
            if (c->IsTouching()) {
                // Moving along or into it where they touch, not just turning in place.
                b2WorldManifold wm;
                c->GetWorldManifold(&wm);
                bool fast = false;
                for (int i = 0; i < c->GetManifold()->pointCount && !fast; ++i) {
                    b2Vec2 r = wm.points[i] - b->GetWorldCenter();
                    fast = (v + b2Cross(w, r)).Length() > kWakeSpeed;
                }
                if (!fast) continue;
            } else {
                // Not touching yet: only if it can get there within the step.
                if (gapOf(c) > 2 * speed * dt + b2_linearSlop) continue;
            }
            wakeScratch_.push_back(bodyStateOf(ce->other));
            if (speed > kKnockSpeed) knocked_.push_back(bodyStateOf(ce->other));
        }
    }
    auto found = std::move(wakeScratch_);
    wakeScratch_.clear();
    for (BodyState* s : found) wake(*s);
    if (knocked_.empty()) return;
    auto knocked = std::move(knocked_);
    knocked_.clear();
    for (BodyState* s : knocked)
        for (ColliderState* c : s->colliders) wakeTouching(*c);
}

// Before the moves: what a moved body (the finger's) touches or is about to touch wakes, and
// its contacts are brought up to date, so the move's push is limited against the same world
// as when nothing rested.
void PhysicsWorld::wakeHeldNeighbours() {
    if (frozenCount_ == 0 || moves_.empty()) return;
    const size_t before = wokeSince_;
    for (ObjectId id : moves_) {
        auto* rb = static_cast<RigidBody*>(Object::find(id));
        if (!rb || !rb->state_ || !rb->state_->body || !(rb->state_->hasMove || rb->state_->hasTurn)) continue;
        wakeScratch_.clear();
        for (b2ContactEdge* ce = rb->state_->body->GetContactList(); ce; ce = ce->next)
            if (isFrozen(ce->other)) wakeScratch_.push_back(bodyStateOf(ce->other));
        auto found = std::move(wakeScratch_);
        wakeScratch_.clear();
        for (BodyState* s : found) wake(*s);
    }
    if (wokeSince_ == before) return;
    findNewContacts();
    const_cast<b2ContactManager&>(world_->GetContactManager()).Collide();
}

// A touching contact between a resting body and a moving one ended (not because one of them
// froze or woke): what the resting one lay on, or leant against, moved away or went.
// A touch begins: a limb being calmed has met something; its group takes that as it is.
void PhysicsWorld::noteBegun(b2Contact* contact) {
    if (sensorPair(contact)) return;
    for (b2Body* b : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()})
        if (BodyState* s = bodyStateOf(b); s && s->calmed) queueWake(*s);
}

void PhysicsWorld::noteEnded(b2Contact* contact) {
    if (inTransit_ || frozenCount_ == 0) return;
    if (sensorPair(contact)) return;
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    if (isFrozen(a) && a->GetWorldCenter().y > b->GetWorldCenter().y) watchSupport(*bodyStateOf(a));
    if (isFrozen(b) && b->GetWorldCenter().y > a->GetWorldCenter().y) watchSupport(*bodyStateOf(b));
}

// A resting body that lost a contact underneath: looked at again in a few steps.
void PhysicsWorld::watchSupport(BodyState& s) {
    if (s.watchedUntil > stepCount_) return;
    s.watchedUntil = stepCount_ + kSupportWait;
    watched_.push_back(&s);
}

// Whether anything it touches lies lower than it: Box2D's contacts, and the carried pairs.
bool PhysicsWorld::supportedBelow(BodyState& s) {
    b2Body* b = s.body.get();
    const float y = b->GetWorldCenter().y;
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (sensorPair(c) || ce->other->GetWorldCenter().y >= y) continue;
        if (c->IsTouching()) return true;
        // Apart by a hair (a body underneath that shivers): still holding it up.
        if (gapOf(c) < kHeldGap) return true;
    }
    for (ColliderState* c : s.colliders)
        for (ObjectId id : c->carriedWith)
            if (carried_.count(idPair(c->id, id)))
                if (ColliderState* p = colliderById(id)) {
                    b2Body* pb = p->attached ? p->attached->body.get() : p->staticBody.get();
                    if (pb && pb->GetWorldCenter().y < y) return true;
                }
    return false;
}

// After a step: the watched bodies whose few steps are up and that nothing holds up any more
// wake (a body left hanging falls).
void PhysicsWorld::checkWatched() {
    if (watched_.empty()) return;
    size_t keep = 0;
    for (BodyState* s : watched_) {
        if (s->watchedUntil > stepCount_) {
            watched_[keep++] = s;
            continue;
        }
        s->watchedUntil = 0;
        if (s->frozen && !supportedBelow(*s)) queueWake(*s);
    }
    watched_.resize(keep);
}

}  // namespace eng
