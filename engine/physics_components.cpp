// RigidBody and Collider: values checked at the boundary (Box2D aborts on NaN and infinities),
// then handed to the world when the component is live.
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/private/physics_world.h"
#include "engine/scene.h"

namespace eng {

namespace {
// Puts Box2D bodies and fixtures behind components that also work while nothing is live.
// Configuration setters store the value in the component first and pass it on if a body or
// fixtures exist; velocities, forces and moves are not stored and are lost without a body. Two
// helpers serve changes: wokenBodyOf for motion, which first wakes a body at rest, and
// changedBodyOf for settings, which first tells the world. PhysicsWorld handles going live, mass,
// moves and shape rebuilds.
b2Body* bodyOf(const std::unique_ptr<BodyState>& s) { return s ? s->body.get() : nullptr; }
// The body about to be changed by code: awake first if it was at rest, with its group.
b2Body* wokenBodyOf(const std::unique_ptr<BodyState>& s) {
    b2Body* b = bodyOf(s);
    // A non-null b implies a non-null s, so s can be dereferenced here.
    if (b && s->frozen) s->world->wake(*s);
    return b;
}
// The body is about to be changed in what holds or moves it.
b2Body* changedBodyOf(const std::unique_ptr<BodyState>& s) {
    b2Body* b = bodyOf(s);
    if (b) s->world->changed(*s);
    return b;
}
}  // namespace

// ---- RigidBody ----------------------------------------------------------------------------

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    // With no state, world or body there is nothing to take out of the world.
    if (state_ && state_->world && state_->body) state_->world->bodyLive(*this, false);
}

void RigidBody::onLiveChanged(bool live) { physicsOf(*this).bodyLive(*this, live); }

void RigidBody::setBodyType(BodyType t) {
    if (type_ == t) return;
    type_ = t;
    if (b2Body* b = changedBodyOf(state_)) {
        b->SetType(t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
        // SetType makes Box2D recompute the mass from the fixtures, so applyMass has to come after
        // it.
        state_->world->applyMass(*state_);
    }
}

void RigidBody::setMass(float kg) {
    // NaN <= 0 is false, so the comparison alone would let NaN through. A refused mass leaves the
    // old one in place.
    if (!std::isfinite(kg) || kg <= 0) return;
    mass_ = kg;
    if (changedBodyOf(state_)) state_->world->applyMass(*state_);
}

void RigidBody::setCentreOfMass(Vec2 local) {
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    // Tells a centre chosen by code, even (0, 0), from one that was never set.
    ownCentre_ = true;
    centreOfMass_ = local;
    if (bodyOf(state_)) state_->world->applyMass(*state_);
}

void RigidBody::setGravityScale(float s) {
    // Zero and negative scales pass.
    if (!std::isfinite(s)) return;
    gravityScale_ = s;
    if (b2Body* b = changedBodyOf(state_)) b->SetGravityScale(s);
}

void RigidBody::setLinearDamping(float d) {
    // Box2D multiplies speed by about 1 / (1 + dt * damping) in a step, so a negative damping
    // would speed the body up.
    if (!std::isfinite(d) || d < 0) return;
    linearDamping_ = d;
    if (b2Body* b = changedBodyOf(state_)) b->SetLinearDamping(d);
}

void RigidBody::setAngularDamping(float d) {
    if (!std::isfinite(d) || d < 0) return;
    angularDamping_ = d;
    if (b2Body* b = changedBodyOf(state_)) b->SetAngularDamping(d);
}

void RigidBody::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (b2Body* b = bodyOf(state_)) {
        // Compared before changedBodyOf, so repeating the same setting reports no change and
        // leaves the mass alone.
        if (b->IsFixedRotation() == on) return;
        changedBodyOf(state_);
        b->SetFixedRotation(on);  // resets the mass from the shapes
        state_->world->applyMass(*state_);
    }
}

void RigidBody::setBullet(bool on) {
    bullet_ = on;
    if (b2Body* b = bodyOf(state_); b && on) b->SetBullet(true);  // otherwise from the next step's speed
}

Vec2 RigidBody::position() const {
    b2Body* b = bodyOf(state_);
    // b is null whenever state_ is, so testing it first keeps dirty from being read through a null
    // pointer. While dirty is set, the object's transform answers instead of the body's.
    if (!b || state_->dirty) return gameObject().position().xy();
    return {b->GetPosition().x, b->GetPosition().y};
}

float RigidBody::rotation() const {
    b2Body* b = bodyOf(state_);
    if (!b || state_->dirty) return gameObject().rotation();
    // Box2D does not wrap its angle: a body that has turned twice reads 720, not 0.
    return b->GetAngle() * kRad2Deg;
}

Vec2 RigidBody::velocity() const {
    b2Body* b = bodyOf(state_);
    if (!b) return {};
    return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
}

void RigidBody::setVelocity(Vec2 v) {
    if (!isFinite(v)) return;
    // Nothing to do on a body at rest that is told to stay still.
    if (state_ && state_->frozen && v.x == 0 && v.y == 0) return;
    if (b2Body* b = wokenBodyOf(state_)) b->SetLinearVelocity({v.x, v.y});
}

float RigidBody::angularVelocity() const {
    b2Body* b = bodyOf(state_);
    return b ? b->GetAngularVelocity() * kRad2Deg : 0.0f;
}

void RigidBody::setAngularVelocity(float degPerSecond) {
    if (!std::isfinite(degPerSecond)) return;
    // As in setVelocity, a zero rate must not wake a body at rest.
    if (state_ && state_->frozen && degPerSecond == 0) return;
    if (b2Body* b = wokenBodyOf(state_)) b->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

void RigidBody::movePosition(Vec2 target, float maxSpeed) {
    if (!isFinite(target) || !std::isfinite(maxSpeed)) return;
    b2Body* b = wokenBodyOf(state_);
    // Box2D does not move static bodies by velocity, so the request is dropped.
    if (!b || b->GetType() == b2_staticBody) return;
    // A negative limit becomes 0, so -3 and 0 mean the same to queueMove.
    state_->world->queueMove(*this, target, maxSpeed > 0 ? maxSpeed : 0);
}

void RigidBody::moveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    b2Body* b = wokenBodyOf(state_);
    if (!b || b->GetType() == b2_staticBody) return;
    state_->world->queueTurn(*this, degrees * kDeg2Rad);
}

void RigidBody::setCarrier(RigidBody* carrier) {
    // A body cannot carry itself; asking for that clears the carrier.
    if (carrier == this) carrier = nullptr;
    carrier_ = carrier;
    if (carrier) {
        // The offset is kept in the carrier's own frame, so it can turn with it. With the carrier
        // at (2, 0) turned 90 degrees and this body at (2, 3), the difference (0, 3) is stored as
        // (3, 0).
        carryAt_ = rotated(position() - carrier->position(), -carrier->rotation());
        carryTurn_ = rotation() - carrier->rotation();
    }
    // Called for a cleared carrier too, so the world hears of both attaching and letting go.
    if (state_ && state_->world) state_->world->carryChanged(*this);
}

void RigidBody::cancelMove() {
    // Drops the pending targets without waking the body or changing its velocity.
    if (state_) state_->hasMove = state_->hasTurn = false;
}

void RigidBody::addForce(Vec2 force) {
    if (!isFinite(force)) return;
    // Unlike setVelocity, a zero force still wakes a body at rest.
    if (b2Body* b = wokenBodyOf(state_)) {
        b->ApplyForceToCenter({force.x, force.y}, true);
        state_->world->noteForce(*state_, {force.x, force.y}, 0);
    }
}

void RigidBody::addTorque(float torque) {
    if (!std::isfinite(torque)) return;
    if (b2Body* b = wokenBodyOf(state_)) {
        b->ApplyTorque(torque, true);
        state_->world->noteForce(*state_, {0, 0}, torque);
    }
}

bool RigidBody::isAwake() const {
    b2Body* b = bodyOf(state_);
    // The frozen flag overrules Box2D's own answer.
    return b && !state_->frozen && b->IsAwake();
}

void RigidBody::wakeUp() {
    if (b2Body* b = wokenBodyOf(state_)) b->SetAwake(true);
}

// ---- Collider -----------------------------------------------------------------------------

Collider::Collider(Kind k) : kind_(k) {}

Collider::~Collider() {
    if (state_ && state_->world) state_->world->colliderDestroyed(*this);
}

void Collider::onLiveChanged(bool live) { physicsOf(*this).colliderLive(*this, live); }

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::setFriction(float f) {
    if (!std::isfinite(f) || f < 0) return;
    friction_ = f;
    // Fixtures are updated in place, without a rebuild. Box2D mixes friction when a contact is
    // made, so existing contacts keep their old value.
    if (state_)
        for (b2Fixture* fx : state_->fixtures) fx->SetFriction(f);
}

void Collider::setBounciness(float b) {
    if (!std::isfinite(b) || b < 0) return;
    bounciness_ = b;
    if (state_)
        for (b2Fixture* fx : state_->fixtures) fx->SetRestitution(b);
}

void Collider::setOffset(Vec2 o) {
    if (!isFinite(o)) return;
    offset_ = o;
    shapeChanged();
}

RigidBody* Collider::attachedRigidbody() const {
    return state_ && state_->attached ? state_->attached->owner : nullptr;
}

bool Collider::worldBounds(Vec2& lower, Vec2& upper) const {
    b2AABB box;
    // On failure lower and upper are left untouched, so callers must check the result.
    if (!state_ || !state_->world || !state_->world->colliderBounds(*this, box)) return false;
    lower = {box.lowerBound.x, box.lowerBound.y};
    upper = {box.upperBound.x, box.upperBound.y};
    return true;
}

bool Collider::overlapPoint(Vec2 world) const {
    if (!state_ || !state_->world || !isFinite(world)) return false;
    return state_->world->colliderOverlapsPoint(*this, world);
}

float Collider::distanceTo(Vec2 world) const {
    // Infinity loses every nearest-distance comparison, so callers need no special case for a
    // collider outside a world.
    if (!state_ || !state_->world || !isFinite(world)) return std::numeric_limits<float>::infinity();
    return state_->world->colliderDistance(*this, world);
}

void Collider::shapeChanged() {
    // Without a world the new value just stays in the component.
    if (state_ && state_->world) state_->world->rebuild(*this);
}

}  // namespace eng
