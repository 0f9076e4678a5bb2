// Contact and trigger events. Box2D only reports during its step, and must not be touched then,
// so BeginContact just records what it sees; dispatchEvents hands it out afterwards, checking
// before every call that the colliders are still there, because a handler may destroy anything.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/private/physics_world.h"

namespace eng {

namespace {

ColliderState* stateOf(b2Fixture* f) { return reinterpret_cast<ColliderState*>(f->GetUserData().pointer); }

std::pair<ObjectId, ObjectId> pairOf(ObjectId a, ObjectId b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

}  // namespace

// Pairs of colliders made of one shape each begin and end once; only pairs with more shapes
// need counting.
static bool counted(const ColliderState& a, const ColliderState& b) { return a.fixtures.size() > 1 || b.fixtures.size() > 1; }

void PhysicsWorld::BeginContact(b2Contact* contact) {
    ColliderState* a = stateOf(contact->GetFixtureA());
    ColliderState* b = stateOf(contact->GetFixtureB());
    if (!a || !b) return;
    noteBegun(contact);
    // Another piece of the pair already touching.
    if (counted(*a, *b) && ++touching_[pairOf(a->id, b->id)] > 1) return;
    // Touching again after one of them came to rest or woke: the same touch as before.
    if (resumeCarried(*a, *b)) return;
    bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    uint8_t hook = sensor ? Behaviour::kQuietTrigger : Behaviour::kQuietEnter;
    if (!((listensOf(*a) | listensOf(*b)) & hook)) return;  // nobody would be told
    Contact e;
    e.contact = contact;
    e.a = a->owner;
    e.b = b->owner;
    e.sensor = sensor;
    if (!e.sensor) fillContact(e, contact);
    e.pointsKnown = true;
    begins_.push_back(e);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    ++contactsEnded_;
    noteEnded(contact);
    ColliderState* a = stateOf(contact->GetFixtureA());
    ColliderState* b = stateOf(contact->GetFixtureB());
    if (!a || !b || !counted(*a, *b)) return;
    auto it = touching_.find(pairOf(a->id, b->id));
    if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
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

// Points of a stay are worked out only when someone is told, from the contact if no contact
// has ended since it was collected; otherwise it is looked up again through its fixtures, which
// are trusted only while their colliders still list them.
void PhysicsWorld::resolvePoints(Contact& e) {
    e.pointsKnown = true;
    if (e.endedStamp == contactsEnded_) {
        fillContact(e, e.contact);
        return;
    }
    e.pointCount = 0;
    auto listed = [](Collider* c, b2Fixture* f) {
        if (!c->alive() || !c->state_) return false;
        auto& v = c->state_->fixtures;
        return std::find(v.begin(), v.end(), f) != v.end();
    };
    if (!listed(e.a, e.fa) || !listed(e.b, e.fb)) return;
    for (b2ContactEdge* ce = e.fa->GetBody()->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (c->GetFixtureA() == e.fa && c->GetFixtureB() == e.fb && c->IsTouching()) {
            fillContact(e, c);
            return;
        }
    }
}

// The behaviours on the collider's object and on its body's object, looked up again only when
// one of their component lists changed.
const std::vector<Behaviour*>& PhysicsWorld::receiversOf(ColliderState& s) {
    if (s.receiversKnown && s.checkedAt == dispatches_) return s.receivers;
    s.checkedAt = dispatches_;
    const GameObject& own = s.owner->gameObject();
    const GameObject* bodyObj = s.attached ? &s.attached->owner->gameObject() : nullptr;
    if (bodyObj == &own) bodyObj = nullptr;
    auto signature = [](const GameObject* o) {
        ColliderState::Signature sig;
        sig.obj = o;
        if (o && !o->components().empty()) {
            sig.count = o->components().size();
            sig.last = o->components().back()->id();
        }
        return sig;
    };
    ColliderState::Signature ownSig = signature(&own), bodySig = signature(bodyObj);
    if (s.receiversKnown && ownSig == s.ownSig && bodySig == s.bodySig) return s.receivers;
    s.receiversKnown = true;
    s.ownSig = ownSig;
    s.bodySig = bodySig;
    s.listensAt = ~0ull;
    s.receivers.clear();
    for (const GameObject* o : {&own, bodyObj})
        if (o)
            for (auto& c : o->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) s.receivers.push_back(b);
    return s.receivers;
}

uint8_t PhysicsWorld::listensOf(ColliderState& s) {
    const auto& receivers = receiversOf(s);
    if (s.listensAt == quietEpoch_) return s.listens;
    constexpr uint8_t all = Behaviour::kQuietEnter | Behaviour::kQuietStay | Behaviour::kQuietTrigger;
    uint8_t any = 0;
    for (Behaviour* b : receivers) {
        if (!quietTypes_.empty()) {
            auto it = quietTypes_.find(&typeid(*b));
            if (it != quietTypes_.end()) b->addQuietHooks(it->second);
        }
        any |= uint8_t(~b->quietHooks() & all);
    }
    s.listens = any;
    s.listensAt = quietEpoch_;
    return any;
}

// A hook that turned out to be the base's: the same holds for every behaviour of that class.
void PhysicsWorld::learnQuiet(Behaviour& b) {
    quietTypes_[&typeid(b)] |= b.quietHooks();
    ++quietEpoch_;
}

// Colliders someone hears stays from, kept listed so the step walks their contacts alone.
void PhysicsWorld::listStays(ColliderState& s) {
    bool made = s.world && (s.attached || s.staticBody);
    bool hears = made && (listensOf(s) & Behaviour::kQuietStay);
    if (hears == (s.stayIndex >= 0)) return;
    if (hears) {
        s.stayIndex = int(stayListeners_.size());
        stayListeners_.push_back(&s);
        return;
    }
    stayListeners_.back()->stayIndex = s.stayIndex;
    stayListeners_[size_t(s.stayIndex)] = stayListeners_.back();
    stayListeners_.pop_back();
    s.stayIndex = -1;
}

void PhysicsWorld::behaviourAdded(GameObject& obj) {
    auto consider = [&](ColliderState& s) {
        s.receiversKnown = false;
        listStays(s);
    };
    for (auto& c : obj.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->state_) consider(*col->state_);
    auto it = bodyObjects_.find(&obj);
    if (it != bodyObjects_.end())
        for (ColliderState* s : it->second->colliders) consider(*s);
}

void PhysicsWorld::collectStays() {
    stays_.clear();
    if (stayListeners_.empty()) return;
    // Learning that a class does not listen may have silenced some of the listed.
    if (stayListedAt_ != quietEpoch_) {
        stayListedAt_ = quietEpoch_;
        auto listed = stayListeners_;
        for (ColliderState* s : listed) listStays(*s);
    }
    // Pairs that began this step get their enter event instead; pairs made of several fixtures
    // are told once.
    beganPairs_.clear();
    for (const Contact& e : begins_) beganPairs_.push_back(pairOf(e.a->id(), e.b->id()));
    std::sort(beganPairs_.begin(), beganPairs_.end());
    multiPairs_.clear();
    for (ColliderState* self : stayListeners_) {
        b2Body* body = self->attached ? self->attached->body.get() : self->staticBody.get();
        if (!body) continue;
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            b2Contact* c = edge->contact;
            b2Fixture* fa = c->GetFixtureA();
            b2Fixture* fb = c->GetFixtureB();
            // A pair asleep still touches: a candle under a sleeping figure keeps burning it.
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            if (fa->IsSensor() || fb->IsSensor()) continue;
            ColliderState* a = stateOf(fa);
            ColliderState* b = stateOf(fb);
            if (!a || !b || (a != self && b != self)) continue;
            // Told once: from the side listed first when both sides are listed.
            ColliderState* other = a == self ? b : a;
            if (other->stayIndex >= 0 && other->stayIndex < self->stayIndex) continue;
            auto key = pairOf(a->id, b->id);
            if (!beganPairs_.empty() && std::binary_search(beganPairs_.begin(), beganPairs_.end(), key)) continue;
            if ((a->fixtures.size() > 1 || b->fixtures.size() > 1) && !multiPairs_.insert(key).second) continue;
            Contact e;
            e.contact = c;
            e.fa = fa;
            e.fb = fb;
            e.a = a->owner;
            e.b = b->owner;
            e.endedStamp = contactsEnded_;
            stays_.push_back(e);
        }
    }
}

void PhysicsWorld::dispatchEvents() {
    ++dispatches_;
    collectStays();
    // One enter per collider pair, in the order Box2D reported them.
    multiPairs_.clear();
    auto begins = std::move(begins_);
    begins_.clear();
    for (Contact& e : begins) {
        if (!multiPairs_.insert(pairOf(e.a->id(), e.b->id())).second) continue;
        deliverSide(e, false, true);
        deliverSide(e, false, false);
    }
    for (Contact& e : stays_) {
        deliverSide(e, true, true);
        deliverSide(e, true, false);
    }
    stays_.clear();
    begins_ = std::move(begins);
    begins_.clear();
}

void PhysicsWorld::deliverSide(Contact& e, bool stay, bool sideA) {
    Collider* self = sideA ? e.a : e.b;
    Collider* other = sideA ? e.b : e.a;
    if (!self->alive() || !other->alive() || !self->state_) return;
    const auto& receivers = receiversOf(*self->state_);
    // A handler may destroy either collider or the receivers: checked before every call.
    for (size_t i = 0; i < receivers.size(); ++i) {
        if (!self->alive() || !other->alive()) return;
        Behaviour* r = receivers[i];
        if (!r->alive() || !r->isLive()) continue;
        const uint8_t hook = e.sensor ? Behaviour::kQuietTrigger : stay ? Behaviour::kQuietStay : Behaviour::kQuietEnter;
        const uint8_t quiet = r->quietHooks();
        if (quiet & hook) continue;
        if (e.sensor) {
            r->onTriggerEnter(*other);
            if (r->quietHooks() != quiet) learnQuiet(*r);
            continue;
        }
        if (!e.pointsKnown) resolvePoints(e);
        Collision& col = collision_;
        col.collider = other;
        col.otherCollider = self;
        col.gameObject = &other->gameObject();
        col.rigidbody = other->attachedRigidbody();
        col.contacts.clear();
        float flip = sideA ? -1.0f : 1.0f;  // the normal points from the other collider to this one
        for (int k = 0; k < e.pointCount; ++k)
            col.contacts.push_back({{e.points[k].x, e.points[k].y}, {flip * e.normal.x, flip * e.normal.y}});
        col.relativeVelocity = Vec2{e.relVel.x, e.relVel.y} * (sideA ? 1.0f : -1.0f);
        if (stay)
            r->onCollisionStay(col);
        else
            r->onCollisionEnter(col);
        if (r->quietHooks() != quiet) learnQuiet(*r);
    }
}

}  // namespace eng
