// Contact and trigger events. Box2D only reports during its step, and must not be touched then,
// so BeginContact just records what it sees; dispatchEvents hands it out afterwards, checking
// before every call that the colliders are still there, because a handler may destroy anything.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics_world.h"

namespace eng {

namespace {

ColliderState* stateOf(b2Fixture* f) { return reinterpret_cast<ColliderState*>(f->GetUserData().pointer); }

std::pair<ObjectId, ObjectId> pairOf(ObjectId a, ObjectId b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

}  // namespace

void PhysicsWorld::BeginContact(b2Contact* contact) {
    ColliderState* a = stateOf(contact->GetFixtureA());
    ColliderState* b = stateOf(contact->GetFixtureB());
    if (!a || !b) return;
    Contact e;
    e.contact = contact;
    e.a = a->id;
    e.b = b->id;
    e.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!e.sensor) fillContact(e, contact);
    begins_.push_back(e);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderState* a = stateOf(fa);
    ColliderState* b = stateOf(fb);
    if (!a || !b || a->ignoreCount == 0 || b->ignoreCount == 0) return true;
    return !ignored_.count(pairOf(a->id, b->id));
}

void PhysicsWorld::fillContact(Contact& out, b2Contact* c) const {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    out.pointCount = c->GetManifold()->pointCount;
    for (int i = 0; i < out.pointCount; ++i) out.points[i] = wm.points[i];
    out.normal = wm.normal;
    b2Body* ba = c->GetFixtureA()->GetBody();
    b2Body* bb = c->GetFixtureB()->GetBody();
    if (out.pointCount > 0)
        out.relVel = bb->GetLinearVelocityFromWorldPoint(out.points[0]) - ba->GetLinearVelocityFromWorldPoint(out.points[0]);
    else
        out.relVel = bb->GetLinearVelocity() - ba->GetLinearVelocity();
}

// The live behaviours on the collider's object and on its body's object, worked out once per
// step however many contacts the collider has.
const std::vector<ObjectId>& PhysicsWorld::receiversOf(ColliderState& s) {
    if (s.receiversStep == stepIndex_) return s.receivers;
    s.receiversStep = stepIndex_;
    s.receivers.clear();
    auto add = [&](const GameObject& o) {
        for (auto& c : o.components())
            if (c->isLive())
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) s.receivers.push_back(b->id());
    };
    const GameObject& own = s.owner->gameObject();
    add(own);
    if (s.attached && &s.attached->owner->gameObject() != &own) add(s.attached->owner->gameObject());
    return s.receivers;
}

void PhysicsWorld::collectStays() {
    stays_.clear();
    // Pairs that began this step get their enter event instead; pairs made of several fixtures
    // are told once.
    beganPairs_.clear();
    for (const Contact& e : begins_) beganPairs_.push_back(pairOf(e.a, e.b));
    std::sort(beganPairs_.begin(), beganPairs_.end());
    multiPairs_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        ColliderState* a = stateOf(fa);
        ColliderState* b = stateOf(fb);
        if (!a || !b) continue;
        if (receiversOf(*a).empty() && receiversOf(*b).empty()) continue;
        auto key = pairOf(a->id, b->id);
        if (!beganPairs_.empty() && std::binary_search(beganPairs_.begin(), beganPairs_.end(), key)) continue;
        if ((a->fixtures.size() > 1 || b->fixtures.size() > 1) && !multiPairs_.insert(key).second) continue;
        Contact e;
        e.contact = c;
        e.a = a->id;
        e.b = b->id;
        fillContact(e, c);
        stays_.push_back(e);
    }
}

void PhysicsWorld::dispatchEvents() {
    collectStays();
    // One enter per collider pair, in the order Box2D reported them.
    multiPairs_.clear();
    auto begins = std::move(begins_);
    begins_.clear();
    for (const Contact& e : begins) {
        if (!multiPairs_.insert(pairOf(e.a, e.b)).second) continue;
        deliverSide(e, false, true);
        deliverSide(e, false, false);
    }
    for (const Contact& e : stays_) {
        deliverSide(e, true, true);
        deliverSide(e, true, false);
    }
    stays_.clear();
    begins_ = std::move(begins);
    begins_.clear();
}

void PhysicsWorld::deliverSide(const Contact& e, bool stay, bool sideA) {
    ObjectId self = sideA ? e.a : e.b;
    ObjectId other = sideA ? e.b : e.a;
    auto* selfC = static_cast<Collider*>(Object::find(self));
    if (!selfC || !Object::find(other) || !selfC->state_) return;
    // Copied: a handler may destroy the collider and with it the list.
    receiverScratch_ = receiversOf(*selfC->state_);
    if (receiverScratch_.empty()) return;
    std::vector<ObjectId> receivers = std::move(receiverScratch_);
    for (ObjectId rid : receivers) {
        selfC = static_cast<Collider*>(Object::find(self));
        auto* otherC = static_cast<Collider*>(Object::find(other));
        if (!selfC || !otherC) break;
        auto* r = static_cast<Behaviour*>(Object::find(rid));
        if (!r || !r->isLive()) continue;
        if (e.sensor) {
            r->onTriggerEnter(*otherC);
            continue;
        }
        Collision& col = collision_;
        col.collider = otherC;
        col.otherCollider = selfC;
        col.gameObject = &otherC->gameObject();
        col.rigidbody = otherC->attachedRigidbody();
        col.contacts.clear();
        float flip = sideA ? -1.0f : 1.0f;  // the normal points from the other collider to this one
        for (int i = 0; i < e.pointCount; ++i)
            col.contacts.push_back({{e.points[i].x, e.points[i].y}, {flip * e.normal.x, flip * e.normal.y}});
        col.relativeVelocity = Vec2{e.relVel.x, e.relVel.y} * (sideA ? 1.0f : -1.0f);
        if (stay)
            r->onCollisionStay(col);
        else
            r->onCollisionEnter(col);
    }
    receiverScratch_ = std::move(receivers);
}

}  // namespace eng
