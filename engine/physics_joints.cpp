// Revolute (hinge), weld and distance (rope, spring) joints. A joint is made when it is live
// and both its bodies exist; until then it waits, and it is made as soon as a body it needs
// comes (back) to life.
#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/private/physics_world.h"
#include "engine/scene.h"

namespace eng {

namespace {

// Null while the joint waits or was never made, so callers then just store the new setting and
// makeJoint reads it later. The cast holds because makeJoint gives a RevoluteJoint nothing but a
// b2RevoluteJoint.
b2RevoluteJoint* revolute(const std::unique_ptr<JointState>& s) {
    return s && s->joint ? static_cast<b2RevoluteJoint*>(s->joint.get()) : nullptr;
}

// An infinite torque becomes 0 as well, which leaves the motor without strength rather than with
// unlimited strength.
JointMotor sane(JointMotor m) {
    if (!std::isfinite(m.speed)) m.speed = 0;
    if (!std::isfinite(m.maxTorque) || m.maxTorque < 0) m.maxTorque = 0;
    return m;
}

// A joint changed: both its bodies wake, with their groups, and take the change in before they
// rest again.
void wakeBodiesOf(b2Joint* j) {
    // changed() reaches the rest of each group by walking joint edges, so a joint about to be
    // undone must still be attached when this runs. A body with no BodyState is just set awake.
    for (b2Body* b : {j->GetBodyA(), j->GetBodyB()}) {
        if (BodyState* s = bodyStateOf(b)) s->world->changed(*s);
        b->SetAwake(true);
    }
}

}  // namespace

// ---- world side ---------------------------------------------------------------------------

void PhysicsWorld::jointLive(Component& j, std::unique_ptr<JointState>& state, bool live) {
    if (!state) state = std::make_unique<JointState>();
    JointState& s = *state;
    // Registered once, on the first call. A joint switched off later stays in joints_ with its
    // state and is dropped from there only by jointDestroyed.
    if (!s.world) {
        s.world = this;
        s.owner = &j;
        joints_.insert(&s);
    }
    if (!live) {
        dropJoint(s);
        return;
    }
    if (s.joint || s.pending) return;
    if (!makeJoint(s)) setPending(s, true);
}

// Dropping comes first because it also takes the state out of pendingJoints_, which would
// otherwise keep a pointer to freed memory.
void PhysicsWorld::jointDestroyed(JointState& s) {
    dropJoint(s);
    joints_.erase(&s);
    s.world = nullptr;
}

void PhysicsWorld::remakeJoint(JointState& s) {
    // A joint that is off needs nothing now: makeJoint reads the current settings when it goes
    // live.
    if (!s.owner->isLive()) return;
    dropJoint(s);
    if (!makeJoint(s)) setPending(s, true);
}

void PhysicsWorld::dropJoint(JointState& s) {
    // Wake before the reset: once the joint is gone the two sides are separate groups, and one
    // walk no longer finds both.
    if (s.joint) wakeBodiesOf(s.joint.get());
    s.joint.reset();
    setPending(s, false);
}

// The flag mirrors membership of pendingJoints_, so a state is never listed twice and repeated
// calls are harmless.
void PhysicsWorld::setPending(JointState& s, bool on) {
    if (s.pending == on) return;
    s.pending = on;
    if (on)
        pendingJoints_.push_back(&s);
    else
        pendingJoints_.erase(std::remove(pendingJoints_.begin(), pendingJoints_.end(), &s), pendingJoints_.end());
}

void PhysicsWorld::retryPendingJoints() {
    if (pendingJoints_.empty()) return;
    // Walks a copy, since setPending erases from pendingJoints_ inside the loop.
    auto waiting = pendingJoints_;
    for (JointState* s : waiting)
        if (s->pending && makeJoint(*s)) setPending(*s, false);
}

// Box2D takes a body's joints with it; we let go of them first and keep them waiting for the
// body to come back.
void PhysicsWorld::releaseJointsOf(b2Body* body) {
    // Collected first, because freeing a joint unlinks the very edges this loop follows.
    std::vector<JointState*> hit;
    for (b2JointEdge* e = body->GetJointList(); e; e = e->next)
        if (auto* s = reinterpret_cast<JointState*>(e->joint->GetUserData().pointer)) hit.push_back(s);
    for (JointState* s : hit) {
        s->joint.reset();
        if (s->owner->isLive()) setPending(*s, true);
    }
}

// Box2D calls this for joints it destroys along with a body, not for those freed through
// DestroyJoint. Releasing the handle avoids a second free.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    auto* s = reinterpret_cast<JointState*>(joint->GetUserData().pointer);
    if (!s) return;
    (void)s->joint.release();  // already being freed by Box2D
    if (s->owner->isLive()) setPending(*s, true);
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    auto* s = reinterpret_cast<ColliderState*>(fixture->GetUserData().pointer);
    if (!s) return;
    // The fixture is about to be freed with its body, so later walks over the collider's fixtures
    // must not meet it.
    s->fixtures.erase(std::remove(s->fixtures.begin(), s->fixtures.end(), fixture), s->fixtures.end());
}

// Returns false, with no joint held, when a body is missing, both ends are the same body or an
// anchor is not finite. The callers then keep the state waiting, and it is tried again in
// retryPendingJoints.
bool PhysicsWorld::makeJoint(JointState& s) {
    syncTransforms();  // anchors and reference angles come from Box2D's poses
    s.joint.reset();
    Component& j = *s.owner;
    const GameObject& obj = j.gameObject();
    auto& joint = static_cast<Joint&>(j);
    auto* hinge = dynamic_cast<RevoluteJoint*>(&j);
    auto* weld = dynamic_cast<WeldJoint*>(&j);
    auto* dist = dynamic_cast<DistanceJoint*>(&j);
    BodyState* own = nearestBody(obj);
    if (!own) return false;
    const Ref<RigidBody>& connRef = joint.connected_;
    b2Body* other = nullptr;
    const GameObject* otherObj = nullptr;
    // Id 0 means no partner was set, and the joint is tied to the ground. A partner that was set
    // but has no body now makes the joint wait instead of falling back to the ground.
    if (connRef.id() != 0) {
        RigidBody* c = connRef.get();
        if (!c || !c->state_ || !c->state_->body) return false;
        other = c->state_->body.get();
        otherObj = &c->gameObject();
    } else {
        other = ground();
    }
    b2Body* mine = own->body.get();
    if (other == mine) return false;
    auto toB2 = [](Vec2 v) { return b2Vec2(v.x, v.y); };
    // Against the ground there is no object to transform by, so the connected anchor is read as a
    // world position.
    auto onOther = [&](Vec2 local) { return otherObj ? otherObj->transformPoint(local) : local; };

    if (hinge) {
        Vec2 anchorW = obj.transformPoint(joint.anchor_);
        Vec2 connW = joint.hasConnectedAnchor_ ? onOther(joint.connectedAnchor_) : anchorW;
        if (!isFinite(anchorW) || !isFinite(connW)) return false;
        b2RevoluteJointDef d;
        d.bodyA = other;
        d.bodyB = mine;
        d.localAnchorA = other->GetLocalPoint(toB2(connW));
        d.localAnchorB = mine->GetLocalPoint(toB2(anchorW));
        // The pose at making counts as angle zero, for jointAngle and the limits alike. With the
        // other body at 10 degrees and this one at 40 the reference is 30, so turning this one to
        // 70 reads as 30. Remaking the hinge in a new pose moves that zero.
        d.referenceAngle = mine->GetAngle() - other->GetAngle();
        JointMotor m = sane(hinge->motor_);
        d.enableMotor = hinge->useMotor_;
        d.motorSpeed = m.speed * kDeg2Rad;
        d.maxMotorTorque = m.maxTorque;
        d.enableLimit = hinge->useLimits_;
        // Box2D needs lower <= upper, so limits of 30 and -10 become -10 to 30.
        d.lowerAngle = std::min(hinge->limits_.min, hinge->limits_.max) * kDeg2Rad;
        d.upperAngle = std::max(hinge->limits_.min, hinge->limits_.max) * kDeg2Rad;
        if (!std::isfinite(d.lowerAngle) || !std::isfinite(d.upperAngle)) d.lowerAngle = d.upperAngle = 0;
        d.collideConnected = false;
        d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.joint = JointHandle(world_->CreateJoint(&d), JointDeleter{world_.get()});
        wakeBodiesOf(s.joint.get());
        return true;
    }

    if (weld) {
        Vec2 anchorW = obj.transformPoint(joint.anchor_);
        if (!isFinite(anchorW)) return false;
        b2WeldJointDef d;
        d.Initialize(other, mine, toB2(anchorW));
        d.stiffness = 0;  // rigid
        d.damping = 0;
        d.collideConnected = false;
        d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.joint = JointHandle(world_->CreateJoint(&d), JointDeleter{world_.get()});
        wakeBodiesOf(s.joint.get());
        return true;
    }

    if (!dist) return false;
    Vec2 anchorW = obj.transformPoint(joint.anchor_);
    Vec2 connW = onOther(joint.connectedAnchor_);
    if (!isFinite(anchorW) || !isFinite(connW)) return false;
    // With no valid length set, the present gap is taken and stored: anchors 3 across and 4 up
    // apart give 5. Later remakes keep that 5, wherever the bodies have moved.
    if (!(std::isfinite(dist->distance_) && dist->distance_ >= 0)) dist->distance_ = distance(anchorW, connW);
    b2DistanceJointDef d;
    d.bodyA = mine;
    d.bodyB = other;
    d.localAnchorA = mine->GetLocalPoint(toB2(anchorW));
    d.localAnchorB = other->GetLocalPoint(toB2(connW));
    d.length = dist->distance_;
    d.collideConnected = true;
    if (dist->frequency_ > 0) {
        // A spring about its rest length, within bounds that keep it from folding flat or
        // stretching without end.
        d.minLength = dist->distance_ * DistanceJoint::kSpringShortest;
        d.maxLength = dist->distance_ * DistanceJoint::kSpringLongest;
        // From the masses the bodies have when they move (one at rest is a static body for now).
        auto moving = [](const RigidBody* rb) { return rb && rb->bodyType() == BodyType::Dynamic ? rb->mass() : 0.0f; };
        float ma = moving(own->owner), mb = moving(connRef.get());
        // The reduced mass of the pair: 2 and 6 give 12 / 8 = 1.5. If one side does not move its
        // mass counts as 0, and the other's is used alone.
        float mass = ma > 0 && mb > 0 ? ma * mb / (ma + mb) : std::max(ma, mb);
        float omega = 2 * b2_pi * dist->frequency_;
        // At 1.5 mass, 2 Hz and damping ratio 0.5, omega is about 12.57, stiffness about 237 and
        // damping about 18.8. Masses are read only here, so a later change of mass needs a remake
        // to count.
        d.stiffness = mass * omega * omega;
        d.damping = 2 * mass * dist->dampingRatio_ * omega;
    } else {
        d.minLength = 0;  // a rope: slack is free, only stretching is stopped
        d.maxLength = dist->distance_;
        d.stiffness = 0;
        d.damping = 0;
    }
    d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.joint = JointHandle(world_->CreateJoint(&d), JointDeleter{world_.get()});
    wakeBodiesOf(s.joint.get());
    return true;
}

// ---- Joint --------------------------------------------------------------------------------

Joint::Joint() = default;

Joint::~Joint() {
    // The world holds raw pointers to this state in joints_ and perhaps pendingJoints_, so it must
    // forget them before the state is freed.
    if (state_ && state_->world) state_->world->jointDestroyed(*state_);
}

void Joint::onLiveChanged(bool live) { physicsOf(*this).jointLive(*this, state_, live); }

// A joint whose anchors or partner changed is made again, if it exists in a world.
void Joint::remake() {
    if (state_ && state_->world) state_->world->remakeJoint(*state_);
}

bool Joint::made() const { return state_ && state_->joint; }

void Joint::setConnectedBody(RigidBody* b) {
    connected_ = b;
    remake();
}

void Joint::setAnchor(Vec2 a) {
    if (!isFinite(a)) return;
    anchor_ = a;
    remake();
}

void Joint::setConnectedAnchor(Vec2 a) {
    if (!isFinite(a)) return;
    connectedAnchor_ = a;
    // From here on a hinge uses this anchor instead of placing both ends at its own. A distance
    // joint reads connectedAnchor_ either way.
    hasConnectedAnchor_ = true;
    remake();
}

// ---- RevoluteJoint ------------------------------------------------------------------------

void RevoluteJoint::setUseMotor(bool on) {
    useMotor_ = on;
    // Acts only on a real change, so setting the same value every frame does not keep a resting
    // group awake.
    if (auto* j = revolute(state_); j && j->IsMotorEnabled() != on) {
        wakeBodiesOf(j);
        j->EnableMotor(on);
    }
}

void RevoluteJoint::setMotor(JointMotor m) {
    motor_ = sane(m);
    if (auto* j = revolute(state_)) {
        // The world's joint works in radians, the stored motor in degrees. Unlike setUseMotor,
        // each call on a made joint wakes the bodies, even with equal values.
        j->SetMotorSpeed(motor_.speed * kDeg2Rad);
        j->SetMaxMotorTorque(motor_.maxTorque);
        wakeBodiesOf(j);
    }
}

void RevoluteJoint::setUseLimits(bool on) {
    useLimits_ = on;
    if (auto* j = revolute(state_); j && j->IsLimitEnabled() != on) {
        wakeBodiesOf(j);
        j->EnableLimit(on);
    }
}

void RevoluteJoint::setLimits(JointLimits l) {
    if (!std::isfinite(l.min) || !std::isfinite(l.max)) return;
    if (l.min > l.max) std::swap(l.min, l.max);
    limits_ = l;
    if (auto* j = revolute(state_)) {
        j->SetLimits(l.min * kDeg2Rad, l.max * kDeg2Rad);
        wakeBodiesOf(j);
    }
}

float RevoluteJoint::jointAngle() const {
    auto* j = revolute(state_);
    return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

// ---- DistanceJoint ------------------------------------------------------------------------

void DistanceJoint::setDistance(float d) {
    if (!std::isfinite(d) || d < 0) return;
    distance_ = d;
    // A rope, by contrast, is changed in place below, and one not yet made picks up distance_ in
    // makeJoint.
    if (frequency_ > 0) return remake();  // its bounds follow the rest length
    if (state_ && state_->joint) {
        auto* j = static_cast<b2DistanceJoint*>(state_->joint.get());
        j->SetMaxLength(d);
        j->SetLength(d);
        wakeBodiesOf(j);
    }
}

void DistanceJoint::setSpring(float frequencyHz, float dampingRatio) {
    if (!std::isfinite(frequencyHz) || !std::isfinite(dampingRatio)) return;
    // Zero or a negative frequency turns the spring into a rope. The remake is needed because
    // bounds, stiffness and damping are all worked out in makeJoint.
    frequency_ = std::max(0.0f, frequencyHz);
    dampingRatio_ = std::max(0.0f, dampingRatio);
    remake();
}

}  // namespace eng
