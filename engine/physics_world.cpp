// The physics world: bodies and colliders coming and going, poses between the scene and Box2D,
// and the step. Events are in physics_events.cpp, queries in physics_queries.cpp, joints in
// physics_joints.cpp.
#include "engine/private/physics_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/game_object.h"
#include "engine/private/physics_shapes.h"
#include "engine/scene.h"

namespace eng {

namespace {

// A body with no shapes still needs some inertia to turn at all.
constexpr float kBareInertiaPerKg = 0.01f;
// A body is swept when a step would carry it further than this share of its thinnest shape
// (below that, the solver always sees it overlap what it runs into before it can pass through)
// and further than a fifth of a unit (10 units a second at 50 steps): a pile that shuffles
// about, or a figure that drops onto a candle, is left to the solver.
constexpr float kFastShare = 0.25f;
constexpr float kSlowTravel = 0.2f;
// Two touching bodies moving less than this against each other in a step are at rest for the
// sweep.
constexpr float kRestingTravel = 0.1f;

b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// An angle equal to `target` modulo a turn and closest to `current`, so that pushing a pose set
// by code never makes a hinge see a full extra turn.
float nearestAngle(float current, float target) {
    float d = std::remainder(target - current, 2 * kPi);
    return current + d;
}

Frame frameOf(const GameObject& o) { return {o.position().xy(), o.rotation()}; }

// An object's world pose as Box2D takes it; false when it is not finite (Box2D aborts on that).
bool poseOf(const GameObject& o, b2Vec2& position, float& angle) {
    Vec2 p = o.position().xy();
    float a = o.rotation() * kDeg2Rad;
    if (!isFinite(p) || !isFinite(a)) return false;
    position = {p.x, p.y};
    angle = a;
    return true;
}

}  // namespace

std::unique_ptr<Physics> makePhysics(Scene& scene) { return std::make_unique<PhysicsWorld>(scene); }

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    world_->SetContinuousPhysics(true);
}

PhysicsWorld::~PhysicsWorld() {
    // b2World frees everything it made; the states only forget their handles.
    for (auto* s : bodies_) {
        (void)s->body.release();
        s->colliders.clear();
        s->world = nullptr;
    }
    for (auto* c : colliders_) {
        c->fixtures.clear();
        (void)c->staticBody.release();
        c->attached = nullptr;
        c->world = nullptr;
    }
    for (auto* j : joints_) {
        (void)j->joint.release();
        j->world = nullptr;
    }
    (void)ground_.release();
    world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
    if (isFinite(g)) world_->SetGravity({g.x, g.y});
}

void PhysicsWorld::setContinuous(bool on) { continuous_ = on; }

b2Body* PhysicsWorld::ground() {
    if (!ground_) {
        b2BodyDef d;
        ground_ = BodyHandle(world_->CreateBody(&d), BodyDeleter{world_.get()});
    }
    return ground_.get();
}

// ---- bodies -------------------------------------------------------------------------------

BodyState* PhysicsWorld::nearestBody(const GameObject& from) const {
    for (const GameObject* o = &from; o; o = o->parent()) {
        if (!physicsObjects_.count(o)) continue;
        if (auto* rb = o->get<RigidBody>())
            if (rb->state_ && rb->state_->body) return rb->state_.get();
    }
    return nullptr;
}

void PhysicsWorld::bodyLive(RigidBody& rb, bool live) {
    GameObject& o = rb.gameObject();
    if (live) {
        if (!rb.state_) rb.state_ = std::make_unique<BodyState>();
        BodyState& s = *rb.state_;
        if (s.body) return;
        s.world = this;
        s.owner = &rb;
        b2BodyDef d;
        d.type = toB2(rb.type_);
        poseOf(o, d.position, d.angle);
        d.linearDamping = rb.linearDamping_;
        d.angularDamping = rb.angularDamping_;
        d.gravityScale = rb.gravityScale_;
        d.fixedRotation = rb.freezeRotation_;
        d.bullet = rb.bullet_;
        d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.body = BodyHandle(world_->CreateBody(&d), BodyDeleter{world_.get()});
        s.prevP = s.curP = s.body->GetPosition();
        s.prevA = s.curA = s.body->GetAngle();
        bodyObjects_[&o] = &s;
        s.index = bodies_.size();
        bodies_.push_back(&s);
        s.depth = depthOf(o);
        s.nested = o.parent() && nearestBody(*o.parent());
        if (s.nested) ++nestedCount_;
        s.wasAwake = true;
        s.frozen = false;
        s.quiet = 0;
        s.restP = s.curP;
        s.restA = s.curA;
        addLive(s);
        order_dirty_ = true;
        ++physicsObjects_[&o];
        // Colliders below now belong to this body if it is the nearest; bodies below now
        // have a body above them.
        for (Collider* c : o.getInHierarchy<Collider>())
            if (c->state_ && c->isLive() && c->state_->world) {
                BodyState* nb = nearestBody(c->gameObject());
                if (nb != c->state_->attached) attach(*c->state_, nb);
            }
        for (RigidBody* r : o.getInHierarchy<RigidBody>())
            if (r != &rb && r->state_ && r->state_->body && !r->state_->nested) {
                r->state_->nested = true;
                ++nestedCount_;
            }
        applyMass(s);
        if (rb.carrier_.get()) carryChanged(rb);
        retryPendingJoints();
        return;
    }
    if (!rb.state_ || !rb.state_->body) return;
    BodyState& s = *rb.state_;
    b2Body* body = s.body.get();
    leaving(s);
    removeLive(s);
    // Out of the list first, so the colliders look past it for their new body.
    bodies_.back()->index = s.index;
    bodies_[s.index] = bodies_.back();
    bodies_.pop_back();
    if (s.nested) --nestedCount_;
    order_dirty_ = true;
    if (s.dirty) {
        s.dirty = false;
        dirtyBodies_.erase(std::remove(dirtyBodies_.begin(), dirtyBodies_.end(), rb.id()), dirtyBodies_.end());
    }
    s.hasMove = s.hasTurn = false;
    if (s.forced) {
        s.forced = false;
        forced_.erase(std::remove(forced_.begin(), forced_.end(), &s), forced_.end());
    }
    auto colliders = s.colliders;
    BodyHandle gone = std::move(s.body);  // nearestBody no longer sees it
    bodyObjects_.erase(&o);
    for (ColliderState* c : colliders) attach(*c, nearestBody(c->owner->gameObject()));
    releaseJointsOf(body);
    if (--physicsObjects_[&o] <= 0) physicsObjects_.erase(&o);
    gone.reset();
    for (RigidBody* r : o.getInHierarchy<RigidBody>())
        if (r != &rb && r->state_ && r->state_->body && r->state_->nested && !nearestBody(*r->gameObject().parent())) {
            r->state_->nested = false;
            --nestedCount_;
        }
}

// Fixtures carry no density of their own, so Box2D never works the mass out itself (in floats
// it can reach a zero inertia for a small shape far from the body and abort); it is set here.
void PhysicsWorld::applyMass(BodyState& s) {
    b2Body* b = s.body.get();
    if (!b || b->GetType() != b2_dynamicBody) return;
    b2MassData out = massOf(s);
    b->SetMassData(&out);
    measure(s);
}

b2MassData PhysicsWorld::massOf(const BodyState& s) const {
    const b2Body* b = s.body.get();
    float m = 0, I = 0;
    b2Vec2 c(0, 0);
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;  // triggers carry no mass
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        m += md.mass;
        c += md.mass * md.center;
        I += md.I;
    }
    b2MassData out;
    out.mass = s.owner->mass_;
    out.center.SetZero();
    float centreInertia = out.mass * kBareInertiaPerKg;
    if (m > 0) {
        out.center = (1.0f / m) * c;
        centreInertia = (I - m * b2Dot(out.center, out.center)) * (out.mass / m);
    }
    if (s.owner->ownCentre_) {
        // The shapes turn about the weight's own place now.
        b2Vec2 own(s.owner->centreOfMass_.x, s.owner->centreOfMass_.y);
        centreInertia += out.mass * b2DistanceSquared(own, out.center);
        out.center = own;
    }
    // Box2D takes the inertia about the origin and subtracts m*d^2 again: keep a margin.
    float dd = b2Dot(out.center, out.center);
    centreInertia = std::max(centreInertia, out.mass * (1e-5f * dd + 1e-6f));
    out.I = centreInertia + out.mass * dd;
    return out;
}

void PhysicsWorld::measure(BodyState& s) {
    b2Body* b = s.body.get();
    s.thickness = 0;
    s.reach = 0;
    if (!b) return;
    const b2Vec2 centre = b->GetLocalCenter();
    float thin = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        const b2Shape* shape = f->GetShape();
        float t = 0;
        if (shape->GetType() == b2Shape::e_circle) {
            auto* c = static_cast<const b2CircleShape*>(shape);
            t = 2 * c->m_radius;
            s.reach = std::max(s.reach, b2Distance(c->m_p, centre) + c->m_radius);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            // The polygon's width across its narrowest direction: for each edge, how far the
            // far side lies behind it.
            auto* p = static_cast<const b2PolygonShape*>(shape);
            t = 1e30f;
            for (int i = 0; i < p->m_count; ++i) {
                float deepest = 0;
                for (int j = 0; j < p->m_count; ++j)
                    deepest = std::max(deepest, -b2Dot(p->m_normals[i], p->m_vertices[j] - p->m_vertices[i]));
                t = std::min(t, deepest);
                s.reach = std::max(s.reach, b2Distance(p->m_vertices[i], centre));
            }
        } else {
            continue;
        }
        thin = thin == 0 ? t : std::min(thin, t);
    }
    s.thickness = thin;
}

void PhysicsWorld::noteForce(BodyState& s, b2Vec2 f, float torque) {
    s.quiet = 0;
    s.pushedAt = stepCount_ + 1;
    if (!s.forced) {
        s.forced = true;
        s.force.SetZero();
        s.torque = 0;
        forced_.push_back(&s);
    }
    s.force += f;
    s.torque += torque;
}

// Marks the bodies that this step would carry further than a good part of their thickness, so
// Box2D sweeps them (against bodies too); returns whether there is any. Their speed is what
// the step will give them: the velocity now, gravity, and the forces added for it.
bool PhysicsWorld::markFastBodies(float dt) {
    stats_.fastBodies = 0;
    const b2Vec2 g = world_->GetGravity();
    fastScratch_.clear();
    for (BodyState* s : live_) {
        b2Body* b = s->body.get();
        bool fast = false;
        if (continuous_ && b->GetType() == b2_dynamicBody && b->IsAwake() && s->thickness > 0) {
            b2Vec2 v = b->GetLinearVelocity() + (dt * b->GetGravityScale()) * g;
            float w = b->GetAngularVelocity();
            if (s->forced && b->GetMass() > 0) {
                v += (dt / b->GetMass()) * s->force;
                if (b->GetInertia() > 0) w += dt * s->torque / b->GetInertia();
            }
            float travel = dt * (v.Length() + std::fabs(w) * s->reach);
            fast = travel > kFastShare * s->thickness && travel > kSlowTravel;
        }
        bool bullet = fast || s->owner->bullet_;
        if (b->IsBullet() != bullet) b->SetBullet(bullet);
        if (fast) fastScratch_.push_back(b);
    }
    // A body pushed hard drags what is jointed to it along within the step (a ragdoll fired
    // by its head) before any of that is fast itself: swept with it. Bodies that are fast
    // without a push (a figure tumbling) leave their partners to the pass against walls.
    for (size_t i = 0; i < fastScratch_.size(); ++i) {
        auto* s = reinterpret_cast<BodyState*>(fastScratch_[i]->GetUserData().pointer);
        if (!s || !s->forced) continue;
        for (b2JointEdge* j = fastScratch_[i]->GetJointList(); j; j = j->next) {
            b2Body* other = j->other;
            auto* os = reinterpret_cast<BodyState*>(other->GetUserData().pointer);
            if (other->GetType() != b2_dynamicBody || other->IsBullet() || !os) continue;
            other->SetBullet(true);
            other->SetAwake(true);
            if (!os->forced) {  // and on through the figure
                os->forced = true;
                os->force.SetZero();
                os->torque = 0;
                forced_.push_back(os);
            }
            fastScratch_.push_back(other);
        }
    }
    stats_.fastBodies = int(fastScratch_.size());
    return stats_.fastBodies > 0;
}

// Called after the ordinary solve, before the sweep: a touching contact whose two bodies the
// solve has left (all but) at rest against each other is the solver's business, and leaving it
// in would make the sweep rescan the whole pile for every impact. One whose bodies still move
// against each other — a figure slammed by a cannon shot into a wall — stays, so the sweep
// catches it. Switched back on after the step.
void PhysicsWorld::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    if (!keepRestingOut_ || !contact->IsEnabled()) return;
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    b2Vec2 rel = b->GetLinearVelocity() - a->GetLinearVelocity();
    if (rel.LengthSquared() * stepDt_ * stepDt_ > kRestingTravel * kRestingTravel) return;
    contact->SetEnabled(false);
    restingOff_.push_back(contact);
}

// ---- colliders ----------------------------------------------------------------------------

ColliderState& PhysicsWorld::colliderState(Collider& c) {
    if (!c.state_) c.state_ = std::make_unique<ColliderState>();
    ColliderState& s = *c.state_;
    if (!s.world) {
        s.world = this;
        s.owner = &c;
        s.id = c.id();
        colliders_.insert(&s);
    }
    return s;
}

void PhysicsWorld::colliderLive(Collider& c, bool live) {
    ColliderState& s = colliderState(c);
    GameObject& o = c.gameObject();
    bool made = s.attached || s.staticBody;
    if (live) {
        if (made) return;
        ++physicsObjects_[&o];
        attach(s, nearestBody(o));
        return;
    }
    if (!made) return;
    detach(s);
    if (--physicsObjects_[&o] <= 0) physicsObjects_.erase(&o);
}

void PhysicsWorld::colliderDestroyed(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.attached || s.staticBody) colliderLive(c, false);
    if (s.dirty) dirtyStatics_.erase(std::remove(dirtyStatics_.begin(), dirtyStatics_.end(), s.id), dirtyStatics_.end());
    // Ignored pairs go with the collider.
    auto it = ignorePartners_.find(s.id);
    if (it != ignorePartners_.end()) {
        for (ObjectId other : it->second) {
            ignored_.erase({std::min(s.id, other), std::max(s.id, other)});
            auto& theirs = ignorePartners_[other];
            theirs.erase(std::remove(theirs.begin(), theirs.end(), s.id), theirs.end());
            if (auto* oc = static_cast<Collider*>(Object::find(other)); oc && oc->state_) --oc->state_->ignoreCount;
            if (theirs.empty()) ignorePartners_.erase(other);
        }
        ignorePartners_.erase(s.id);
    }
    colliders_.erase(&s);
    s.world = nullptr;
}

void PhysicsWorld::detach(ColliderState& s) {
    // Its shapes go: its body wakes (its mass and shape change), and so does what rests on it.
    if (s.attached) changed(*s.attached);
    wakeTouching(s);
    clearFixtures(s);
    forgetCarried(s);
    if (s.attached) {
        auto& v = s.attached->colliders;
        v.erase(std::remove(v.begin(), v.end(), &s), v.end());
        applyMass(*s.attached);
        s.attached = nullptr;
    }
    s.staticBody.reset();
    if (s.dirty) {
        s.dirty = false;
        dirtyStatics_.erase(std::remove(dirtyStatics_.begin(), dirtyStatics_.end(), s.id), dirtyStatics_.end());
    }
    listStays(s);
}

void PhysicsWorld::attach(ColliderState& s, BodyState* to) {
    detach(s);
    s.receiversKnown = false;
    if (to) {
        s.attached = to;
        to->colliders.push_back(&s);
    } else {
        b2BodyDef d;
        poseOf(s.owner->gameObject(), d.position, d.angle);
        s.staticBody = BodyHandle(world_->CreateBody(&d), BodyDeleter{world_.get()});
    }
    buildFixtures(s);
    listStays(s);
}

void PhysicsWorld::clearFixtures(ColliderState& s) {
    b2Body* b = s.attached ? s.attached->body.get() : s.staticBody.get();
    if (b)
        for (b2Fixture* f : s.fixtures) b->DestroyFixture(f);
    s.fixtures.clear();
}

void PhysicsWorld::buildFixtures(ColliderState& s) {
    b2Body* b = s.attached ? s.attached->body.get() : s.staticBody.get();
    if (!b) return;
    const Collider& c = *s.owner;
    const GameObject& frameObj = s.attached ? s.attached->owner->gameObject() : c.gameObject();
    std::vector<ShapePiece> pieces;
    colliderPieces(c, frameOf(frameObj), pieces);
    for (const ShapePiece& p : pieces) {
        b2CircleShape circle;
        b2PolygonShape poly;
        b2FixtureDef d;
        if (p.circle) {
            circle.m_p = p.center;
            circle.m_radius = p.radius;
            d.shape = &circle;
        } else {
            poly.Set(p.points, p.count);
            d.shape = &poly;
        }
        d.friction = std::isfinite(c.friction_) ? std::max(0.0f, c.friction_) : 0.4f;
        d.restitution = std::isfinite(c.bounciness_) ? std::max(0.0f, c.bounciness_) : 0.0f;
        d.isSensor = c.trigger_;
        d.density = 0;  // see applyMass
        d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.fixtures.push_back(b->CreateFixture(&d));
    }
    if (s.attached) applyMass(*s.attached);
    // New shapes over resting bodies: they take part again.
    b2AABB box;
    if (frozenCount_ > 0 && boundsOf(s.fixtures, box)) wakeAround(box);
}

void PhysicsWorld::rebuild(Collider& c) {
    if (!c.state_ || !c.state_->world) return;
    ColliderState& s = *c.state_;
    if (!s.attached && !s.staticBody) return;
    if (s.attached) changed(*s.attached);
    wakeTouching(s);
    clearFixtures(s);
    forgetCarried(s);
    if (s.staticBody) {
        // The static body follows its object; its shapes are in the object's own frame.
        b2Vec2 p;
        float a;
        if (poseOf(c.gameObject(), p, a)) s.staticBody->SetTransform(p, a);
    }
    buildFixtures(s);
}

// ---- poses set by code --------------------------------------------------------------------

void PhysicsWorld::transformChanged(GameObject& obj) {
    if (physicsObjects_.empty()) return;
    walkMoved(obj, obj, false);
}

void PhysicsWorld::scaleChanged(GameObject& obj) {
    if (physicsObjects_.empty()) return;
    walkMoved(obj, obj, true);
}

// Everything at or below `top` moved (or was rescaled): bodies follow at the next sync, static
// colliders too; a collider whose body sits above `top` changed its place on that body, and a
// rescaled one its size, so their shapes are made again. A new parent may also mean a new body.
void PhysicsWorld::walkMoved(GameObject& obj, GameObject& top, bool rescale) {
    if (physicsObjects_.count(&obj)) {
        for (auto& comp : obj.components()) {
            if (!comp->isLive()) continue;
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get())) {
                BodyState* s = rb->state_.get();
                if (!s || !s->body) continue;
                if (!s->dirty) {
                    s->dirty = true;
                    dirtyBodies_.push_back(rb->id());
                }
                int d = depthOf(obj);
                bool nested = obj.parent() && nearestBody(*obj.parent());
                if (d != s->depth || nested != s->nested) {
                    s->depth = d;
                    nestedCount_ += int(nested) - int(s->nested);
                    s->nested = nested;
                    order_dirty_ = true;
                }
            } else if (auto* c = dynamic_cast<Collider*>(comp.get())) {
                ColliderState* s = c->state_.get();
                if (!s || !s->world || (!s->attached && !s->staticBody)) continue;
                BodyState* nb = nearestBody(obj);
                if (nb != s->attached) {
                    attach(*s, nb);
                    continue;
                }
                if (!s->attached) {
                    if (rescale) rebuild(*c);
                    else if (!s->dirty) {
                        s->dirty = true;
                        dirtyStatics_.push_back(s->id);
                    }
                    continue;
                }
                bool bodyMovedToo = false;
                for (const GameObject* p = &s->attached->owner->gameObject(); p; p = p->parent())
                    if (p == &top) { bodyMovedToo = true; break; }
                if (rescale || !bodyMovedToo) rebuild(*c);
            }
        }
    }
    for (GameObject* ch : obj.children()) walkMoved(*ch, top, rescale);
}

void PhysicsWorld::syncTransforms() {
    // SetTransform calls nothing back, so the lists stay put while we walk them.
    for (ObjectId id : dirtyBodies_) {
        auto* rb = static_cast<RigidBody*>(Object::find(id));
        if (!rb || !rb->state_ || !rb->state_->body) continue;
        BodyState& s = *rb->state_;
        s.dirty = false;
        b2Vec2 p;
        float a;
        if (!poseOf(rb->gameObject(), p, a)) continue;
        b2Body* b = s.body.get();
        a = nearestAngle(b->GetAngle(), a);
        // Placed somewhere else: it wakes, and so does what rested on it there and what it
        // lands among here.
        const bool moved = frozenCount_ > 0 && (p != b->GetPosition() || a != b->GetAngle());
        if (moved) {
            wake(s);
            for (ColliderState* c : s.colliders) wakeTouching(*c);
        }
        b->SetTransform(p, a);
        s.prevP = s.curP = b->GetPosition();
        s.prevA = s.curA = b->GetAngle();
        rb->gameObject().drawnBetween_ = false;
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
        b2AABB box;
        if (moved && boundsOf(*b, box)) wakeAround(box);
    }
    dirtyBodies_.clear();
    if (!dirtyStatics_.empty()) {
        for (ObjectId id : dirtyStatics_) {
            auto* c = static_cast<Collider*>(Object::find(id));
            if (!c || !c->state_ || !c->state_->staticBody) continue;
            ColliderState& s = *c->state_;
            s.dirty = false;
            b2Vec2 p;
            float a;
            if (!poseOf(c->gameObject(), p, a)) continue;
            b2Body* b = s.staticBody.get();
            const bool moved = frozenCount_ > 0 && (p != b->GetPosition() || a != b->GetAngle());
            if (moved) wakeTouching(s);
            b->SetTransform(p, a);
            b2AABB box;
            if (moved && boundsOf(s.fixtures, box)) wakeAround(box);
        }
        dirtyStatics_.clear();
    }
}

void PhysicsWorld::queueMove(RigidBody& rb, Vec2 target, float maxSpeed) {
    BodyState& s = *rb.state_;
    if (!s.hasMove && !s.hasTurn) moves_.push_back(rb.id());
    s.hasMove = true;
    s.moveTarget = target;
    s.moveMaxSpeed = maxSpeed;
}

void PhysicsWorld::carryChanged(RigidBody& rb) {
    auto at = std::find(carriedBodies_.begin(), carriedBodies_.end(), rb.id());
    if (rb.carrier_.get() && at == carriedBodies_.end()) carriedBodies_.push_back(rb.id());
    if (!rb.carrier_.get() && at != carriedBodies_.end()) carriedBodies_.erase(at);
}

// Each carried body takes the velocity that ends the step in the pose it keeps against its
// carrier, where the carrier will be after the step (a kinematic body moves exactly by its
// velocity). A carrier or a body that is gone, or not kinematic, carries nothing.
void PhysicsWorld::carryBodies(float dt) {
    for (size_t i = 0; i < carriedBodies_.size();) {
        auto* rb = static_cast<RigidBody*>(Object::find(carriedBodies_[i]));
        RigidBody* lead = rb ? rb->carrier_.get() : nullptr;
        if (!rb || !lead) {
            carriedBodies_.erase(carriedBodies_.begin() + long(i));
            continue;
        }
        ++i;
        b2Body* b = rb->state_ ? rb->state_->body.get() : nullptr;
        b2Body* l = lead->state_ ? lead->state_->body.get() : nullptr;
        if (!b || !l || b->GetType() != b2_kinematicBody || l->GetType() != b2_kinematicBody) continue;
        float leadAngle = l->GetAngle() + dt * l->GetAngularVelocity();
        b2Rot leadRot(leadAngle);
        b2Vec2 leadCentre = l->GetWorldCenter() + dt * l->GetLinearVelocity();
        b2Transform leadAfter(leadCentre - b2Mul(leadRot, l->GetLocalCenter()), leadRot);
        float angle = leadAngle + rb->carryTurn_ * kDeg2Rad;
        b2Transform after(b2Mul(leadAfter, b2Vec2(rb->carryAt_.x, rb->carryAt_.y)), b2Rot(angle));
        b2Vec2 v = (1.0f / dt) * (b2Mul(after, b->GetLocalCenter()) - b->GetWorldCenter());
        float w = (angle - b->GetAngle()) / dt;
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(w)) continue;
        b->SetAwake(true);
        b->SetLinearVelocity(v);
        b->SetAngularVelocity(w);
    }
}

void PhysicsWorld::queueTurn(RigidBody& rb, float radians) {
    BodyState& s = *rb.state_;
    if (!s.hasMove && !s.hasTurn) moves_.push_back(rb.id());
    s.hasTurn = true;
    s.turnTarget = radians;
}

namespace {

constexpr float kGentlePush = 5.0f;  // m/s
constexpr size_t kGroupLimit = 64;   // bodies looked at around a moved one

// Where the world holds a moved body up: the normals, pointing out of the static body, of the
// static contacts of the body itself (`own`) and of the bodies joined to it by hinges or
// pressed against it, and theirs in turn (`group`).
struct Supports {
    std::vector<b2Vec2> own, group;
};

void addStaticNormals(const b2Body& b, std::vector<b2Vec2>& out) {
    for (const b2ContactEdge* ce = b.GetContactList(); ce; ce = ce->next) {
        const b2Contact* c = ce->contact;
        if (ce->other->GetType() != b2_staticBody || !c->IsTouching() || !c->IsEnabled()) continue;
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // The normal points from fixture A to fixture B; turn it to point out of the static one.
        out.push_back(c->GetFixtureA()->GetBody() == &b ? -wm.normal : wm.normal);
    }
}

Supports supportsOf(b2Body& moved) {
    Supports s;
    addStaticNormals(moved, s.own);
    std::vector<b2Body*> group{&moved};
    auto visit = [&](b2Body* other) {
        if (other->GetType() != b2_dynamicBody || group.size() >= kGroupLimit) return;
        if (std::find(group.begin(), group.end(), other) == group.end()) group.push_back(other);
    };
    for (size_t i = 0; i < group.size(); ++i) {
        b2Body* b = group[i];
        if (i > 0) addStaticNormals(*b, s.group);
        // Hinges pass a push on; a rope only pulls, and pushing towards its other end slackens it.
        for (b2JointEdge* je = b->GetJointList(); je; je = je->next)
            if (je->joint->GetType() == e_revoluteJoint) visit(je->other);
        for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next)
            if (ce->contact->IsTouching() && ce->contact->IsEnabled() && !ce->contact->GetFixtureA()->IsSensor() &&
                !ce->contact->GetFixtureB()->IsSensor())
                visit(ce->other);
    }
    return s;
}

// The part of a move's velocity that goes into what holds the body up: none of it into a
// static body it touches, and no more than a gentle push into one that the bodies joined to
// it or pressed by it touch. That part could not move anything; it would only load the
// contacts and joints with impulse that throws everything the moment the pushing stops.
// Two passes, so that a corner (floor and wall) lets go of both.
b2Vec2 withoutPushInto(const Supports& s, b2Vec2 v) {
    for (int pass = 0; pass < 2; ++pass) {
        for (const b2Vec2& n : s.own) {
            float into = b2Dot(v, n);
            if (into < 0) v -= into * n;
        }
        for (const b2Vec2& n : s.group) {
            float into = b2Dot(v, n);
            if (into < -kGentlePush) v -= (into + kGentlePush) * n;
        }
    }
    return v;
}

}  // namespace

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    syncTransforms();
    begins_.clear();
    wakeQueued();
    wakeHeldNeighbours();
    b2Vec2 g = world_->GetGravity();
    for (ObjectId id : moves_) {
        auto* rb = static_cast<RigidBody*>(Object::find(id));
        if (!rb || !rb->state_ || !rb->state_->body) continue;
        BodyState& s = *rb->state_;
        s.quiet = 0;
        s.pushedAt = stepCount_ + 1;
        b2Body* b = s.body.get();
        if (s.hasTurn) {
            // The angular velocity that ends the step at the angle, angular damping compensated.
            s.hasTurn = false;
            float w = (1.0f / dt) * (s.turnTarget - b->GetAngle()) * (1.0f + dt * b->GetAngularDamping());
            if (std::isfinite(w) && !b->IsFixedRotation()) {
                b->SetAwake(true);
                b->SetAngularVelocity(w);
            }
        }
        if (!s.hasMove) continue;
        s.hasMove = false;
        b2Vec2 want = (1.0f / dt) * (b2Vec2(s.moveTarget.x, s.moveTarget.y) - b->GetPosition());
        want = withoutPushInto(supportsOf(*b), want);
        if (s.moveMaxSpeed > 0 && want.Length() > s.moveMaxSpeed) want *= s.moveMaxSpeed / want.Length();
        b2Vec2 v = want;
        if (b->GetType() == b2_dynamicBody) {
            // Box2D adds gravity, then damps: v1 = (v0 + dt*g*s) / (1 + dt*d). Solve for v0.
            v = (1.0f + dt * b->GetLinearDamping()) * want - (dt * b->GetGravityScale()) * g;
        }
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        b->SetAwake(true);
        b->SetLinearVelocity(v);
    }
    moves_.clear();
    if (!carriedBodies_.empty()) carryBodies(dt);
    wakeApproached(dt);
    findNewContacts();
    settling_.insert(settling_.end(), transited_.begin(), transited_.end());
    transited_.clear();
    bool sweep = markFastBodies(dt) || (continuous_ && sweepEveryStep_);
    world_->SetContinuousPhysics(sweep);
    keepRestingOut_ = sweep && !restingInSweep_;
    stepDt_ = dt;
    stats_.swept = sweep;
    auto t0 = std::chrono::steady_clock::now();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stats_.stepMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    keepRestingOut_ = false;
    stats_.restingSkipped = int(restingOff_.size());
    stats_.sweepMs = sweep ? double(world_->GetProfile().solveTOI) : 0.0;
    for (b2Contact* c : restingOff_) c->SetEnabled(true);
    restingOff_.clear();
    for (BodyState* s : forced_) s->forced = false;
    forced_.clear();
    settleCarried(settling_);
    warm_.clear();
    ++stepCount_;
    checkWatched();
    wakeQueued();
    writeBack();
    restStep(dt);
    stats_.resting = int(frozenCount_);
    stats_.froze = int(frozeSince_);
    stats_.woke = int(wokeSince_);
    frozeSince_ = wokeSince_ = 0;
}

void PhysicsWorld::writeBack(BodyState& s) {
    b2Body* b = s.body.get();
    GameObject& o = s.owner->gameObject();
    const b2Vec2& p = b->GetPosition();
    s.prevP = s.curP;
    s.prevA = s.curA;
    s.curP = p;
    s.curA = b->GetAngle();
    o.drawnBetween_ = s.prevP != s.curP || s.prevA != s.curA;
    if (o.drawnBetween_) o.posed();
    float deg = s.curA * kRad2Deg;
    if (GameObject* parent = o.parent()) {
        Vec2 local = parent->inverseTransformPoint({p.x, p.y});
        o.localPos_.x = local.x;
        o.localPos_.y = local.y;
        o.localRot_ = deg - parent->rotation();
    } else {
        o.localPos_.x = p.x;
        o.localPos_.y = p.y;
        o.localRot_ = deg;
    }
}

// A body that did not move in this step is drawn where it is.
void PhysicsWorld::settle(BodyState& s) {
    s.prevP = s.curP;
    s.prevA = s.curA;
    s.owner->gameObject().drawnBetween_ = false;
}

void PhysicsWorld::interpolatedPose(const GameObject& obj, float alpha, Vec2& position, float& rotation) const {
    position = obj.position().xy();
    rotation = obj.rotation();
    if (alpha >= 1 || bodyObjects_.empty()) return;
    const BodyState* s = nullptr;
    for (const GameObject* o = &obj; o && !s; o = o->parent()) {
        auto it = bodyObjects_.find(o);
        if (it != bodyObjects_.end()) s = it->second;
    }
    if (!s || s->dirty || (s->prevP == s->curP && s->prevA == s->curA)) return;
    alpha = std::max(0.0f, alpha);
    // The rigid motion that takes the body from its last stepped pose to the in-between one,
    // applied to the object (the body's own object, or one carried by it).
    float turn = (s->prevA - s->curA) * (1 - alpha);
    b2Vec2 at = s->prevP + alpha * (s->curP - s->prevP);
    Vec2 rel = rotated(position - Vec2{s->curP.x, s->curP.y}, turn * kRad2Deg);
    position = Vec2{at.x, at.y} + rel;
    rotation += turn * kRad2Deg;
}

void PhysicsWorld::writeBack() {
    if (nestedCount_ == 0) {
        for (BodyState* s : live_) {
            b2Body* b = s->body.get();
            if (b->GetType() == b2_staticBody) continue;
            bool awake = b->IsAwake();
            // The step a body falls asleep in still moved it.
            if (awake || s->wasAwake) writeBack(*s);
            else settle(*s);
            s->wasAwake = awake;
        }
        return;
    }
    // Bodies inside bodies: parents first, so each child is placed against its parent's new pose.
    if (order_dirty_) {
        writeOrder_ = bodies_;
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                         [](const BodyState* a, const BodyState* b) { return a->depth < b->depth; });
        order_dirty_ = false;
    }
    for (BodyState* s : writeOrder_) {
        if (s->frozen) continue;
        b2Body* b = s->body.get();
        bool awake = b->IsAwake();
        if (b->GetType() == b2_staticBody) {
            // A static body inside a moving one is carried along.
            b2Vec2 p;
            float a;
            if (s->nested && poseOf(s->owner->gameObject(), p, a) && (p != b->GetPosition() || a != b->GetAngle()))
                b->SetTransform(p, a);
            continue;
        }
        if (awake || s->wasAwake || s->nested) writeBack(*s);
        else settle(*s);
        s->wasAwake = awake;
    }
}

}  // namespace eng
