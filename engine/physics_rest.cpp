// Rest: a group of bodies that has stayed put is held in place, and costs nothing, until
// something reaches it; then the whole group wakes at once.
//
// A pile of figures is one Box2D island and some part of it always moves, so Box2D never puts a
// pile to sleep: a heap that came to rest would cost as much as one falling. Rest is decided
// here per group instead: the bodies joined by joints (a figure's eleven parts, things tied by
// a rope). When every body of a group has stayed within a hair of where it was for kRestTime,
// they all become Box2D static bodies: not solved, cutting the island in two, with no contacts
// with other static bodies, and still holding up whatever lies on them. Nothing of a group
// rests while one of its bodies is held or pushed, or just after code changed how it is held
// together (a figure whose motors let go may stand balanced for a moment before it falls).
//
// A group wakes, every body dynamic again and still, when code changes one of its bodies (a
// force, a velocity, a move of the finger's, a pose, its mass, type or shapes, wakeUp: the game
// wakes a figure whose health changes), when a joint on it is made, changed or undone, and when
// the world reaches it (physics_rest_reach.cpp). Box2D forgets a body's contacts when its type
// changes; what that takes care of is in physics_rest_carried.cpp.
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/private/physics_world.h"

namespace eng {

namespace {

// Still: a body within this of where it was (its centre, and its reach turned through the
// angle it turned), for this long. A settled pile shivers by about a centimetre a second,
// which no one sees; anything slower than this, a player reads as lying still.
constexpr float kRestDrift = 0.02f;  // units
constexpr float kRestTime = 0.5f;    // seconds of physics time
// A group most of whose bodies have lain still this many times kRestTime calms the few still
// moving (at most half of it: the arms) with this damping.
constexpr int kCalmAfter = 4;
constexpr float kCalmDamping = 4;
// A group changed by code rests again once it has moved this far, or after this long.
constexpr float kMovedOn = 0.05f;  // units
constexpr float kChangeGrace = 5;  // seconds of physics time

}  // namespace

void PhysicsWorld::setRest(bool on) {
    if (rest_ == on) return;
    rest_ = on;
    if (on) return;
    std::vector<BodyState*> all = bodies_;
    for (BodyState* s : all) wake(*s);
}

void PhysicsWorld::addLive(BodyState& s) {
    if (s.liveIndex != SIZE_MAX) return;
    s.liveIndex = live_.size();
    live_.push_back(&s);
}

void PhysicsWorld::removeLive(BodyState& s) {
    if (s.liveIndex == SIZE_MAX) return;
    live_.back()->liveIndex = s.liveIndex;
    live_[s.liveIndex] = live_.back();
    live_.pop_back();
    s.liveIndex = SIZE_MAX;
}

// ---- coming to rest -----------------------------------------------------------------------

// After the write-back: who stayed put, and which groups have all stayed put long enough.
void PhysicsWorld::restStep(float dt) {
    if (!rest_) return;
    const int needed = int(std::ceil(kRestTime / dt - 1e-3f));
    restCandidates_.clear();
    ++restStamp_;
    for (BodyState* s : live_) {
        b2Body* b = s->body.get();
        if (b->GetType() != b2_dynamicBody || s->nested) {
            s->quiet = 0;
            continue;
        }
        const b2Vec2& p = b->GetPosition();
        float a = b->GetAngle();
        if (s->settleBy) {
            if ((p - s->changedP).Length() > kMovedOn || stepCount_ >= s->settleBy) {
                s->settleBy = 0;
            } else {
                s->quiet = 0;
                continue;
            }
        }
        if ((p - s->restP).Length() + s->reach * std::fabs(a - s->restA) > kRestDrift) {
            s->restP = p;
            s->restA = a;
            s->quiet = 0;
            continue;
        }
        // Counted in steps of this length, so slow motion takes as long in the world's time.
        s->quiet += 1;
        if (s->quiet >= needed) restCandidates_.push_back(s);
    }
    if (restCandidates_.empty()) return;
    ++restStamp_;
    for (BodyState* s : restCandidates_) {
        if (s->frozen || s->seen == restStamp_) continue;
        groupOf(*s, groupScratch_);
        // Nothing of a group rests while the finger, a push or a pull has had one of its
        // bodies within the last moment.
        bool pushed = false;
        for (BodyState* m : groupScratch_) {
            m->seen = restStamp_;
            pushed = pushed || m->pushedAt + uint64_t(needed) > stepCount_;
        }
        if (pushed) continue;
        // The group rests when all of it stays put. Solved in a pile, a limb can swing on for
        // ever (an arm hanging over the edge, kept going by the pile's shiver): once the rest of
        // its figure has lain still for a long while, such a limb is calmed (damped hard) until
        // it hangs still too, and the figure rests whole.
        restGroup_.clear();
        swinging_.clear();
        bool longStill = true;
        for (BodyState* m : groupScratch_) {
            if (m->frozen) continue;
            if (m->quiet >= needed && mayRest(*m)) {
                restGroup_.push_back(m);
                longStill = longStill && m->quiet >= kCalmAfter * needed;
            } else {
                swinging_.push_back(m);
            }
        }
        if (swinging_.empty()) {
            freeze(restGroup_);
            continue;
        }
        if (!longStill || 2 * swinging_.size() > groupScratch_.size()) continue;
        for (BodyState* m : swinging_) calm(*m, true);
    }
}

bool PhysicsWorld::mayRest(BodyState& s) {
    if (s.nested || s.hasMove || s.hasTurn || s.forced || s.owner->bodyType() != BodyType::Dynamic) return false;
    b2Body* b = s.body.get();
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        // Triggers hold nothing up and hear no stays.
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        // A moving platform would leave it hanging: no contact exists between kinematic and static.
        if (ce->other->GetType() == b2_kinematicBody) return false;
        ColliderState* fa = colliderStateOf(c->GetFixtureA());
        ColliderState* fb = colliderStateOf(c->GetFixtureB());
        if (fa && fb && ((listensOf(*fa) | listensOf(*fb)) & Behaviour::kQuietStay)) return false;
    }
    return true;
}

// A calmed body slows down as if in syrup; let go, it is as it was.
void PhysicsWorld::calm(BodyState& s, bool on) {
    if (s.calmed == on || !s.body) return;
    s.calmed = on;
    b2Body* b = s.body.get();
    b->SetLinearDamping(on ? std::max(s.owner->linearDamping(), kCalmDamping) : s.owner->linearDamping());
    b->SetAngularDamping(on ? std::max(s.owner->angularDamping(), kCalmDamping) : s.owner->angularDamping());
}

// The bodies joined to s by joints, s first, through every kind of joint; bodies that code
// made kinematic or static end the walk.
void PhysicsWorld::groupOf(BodyState& s, std::vector<BodyState*>& out) {
    out.clear();
    out.push_back(&s);
    for (size_t i = 0; i < out.size(); ++i) {
        for (b2JointEdge* je = out[i]->body->GetJointList(); je; je = je->next) {
            BodyState* o = bodyStateOf(je->other);
            if (!o || o->owner->bodyType() != BodyType::Dynamic) continue;
            if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
        }
    }
}

void PhysicsWorld::noteTransit(BodyState& s) {
    if (s.transited) return;
    s.transited = true;
    transited_.push_back(&s);
}

void PhysicsWorld::freeze(const std::vector<BodyState*>& group) {
    for (BodyState* m : group) {
        calm(*m, false);
        carry(*m->body);
        // Box2D looks at a contact again only while one side is awake: a partner it put to
        // sleep is woken for the step that finds their touch again (it comes to rest itself soon).
        for (b2ContactEdge* ce = m->body->GetContactList(); ce; ce = ce->next)
            if (ce->other->GetType() == b2_dynamicBody && !ce->other->IsAwake() && ce->contact->IsTouching())
                ce->other->SetAwake(true);
    }
    for (BodyState* m : group) {
        b2Body* b = m->body.get();
        inTransit_ = true;
        b->SetType(b2_staticBody);
        inTransit_ = false;
        m->frozen = true;
        m->wasAwake = false;
        removeLive(*m);
        settle(*m);
        noteTransit(*m);
        ++frozenCount_;
        ++frozeSince_;
    }
    contactsStale_ = true;
}

void PhysicsWorld::unfreeze(BodyState& s) {
    b2Body* b = s.body.get();
    carry(*b);
    inTransit_ = true;
    b->SetType(b2_dynamicBody);
    inTransit_ = false;
    s.frozen = false;
    --frozenCount_;
    ++wokeSince_;
    applyMass(s);
    b->SetAwake(true);
    s.wasAwake = true;
    s.quiet = 0;
    s.restP = b->GetPosition();
    s.restA = b->GetAngle();
    addLive(s);
    noteTransit(s);
    contactsStale_ = true;
}

void PhysicsWorld::wake(BodyState& s) {
    if ((!s.frozen && !s.calmed) || !s.body) return;
    if (world_->IsLocked()) {
        queueWake(s);
        return;
    }
    groupOf(s, wakeScratch_);
    for (BodyState* m : wakeScratch_) {
        calm(*m, false);
        if (m->frozen) unfreeze(*m);
    }
}

void PhysicsWorld::changed(BodyState& s) {
    if (!s.body) return;
    wake(s);
    const uint64_t by = stepCount_ + uint64_t(std::ceil(kChangeGrace / (stepDt_ > 0 ? stepDt_ : kPhysicsStep)));
    groupOf(s, wakeScratch_);
    for (BodyState* m : wakeScratch_) {
        // Asleep in Box2D it would not notice either (a turned gravity, a motor let go).
        m->body->SetAwake(true);
        m->settleBy = by;
        m->changedP = m->body->GetPosition();
        m->quiet = 0;
    }
}

void PhysicsWorld::queueWake(BodyState& s) {
    if (s.wakeQueued || (!s.frozen && !s.calmed)) return;
    s.wakeQueued = true;
    wakeQueue_.push_back(&s);
}

void PhysicsWorld::wakeQueued() {
    while (!wakeQueue_.empty()) {
        auto queue = std::move(wakeQueue_);
        wakeQueue_.clear();
        for (BodyState* s : queue) s->wakeQueued = false;
        for (BodyState* s : queue) wake(*s);
    }
}

// A body leaves the world (destroyed, switched off): its group wakes. What touches it wakes
// as its colliders come off it (detach).
void PhysicsWorld::leaving(BodyState& s) {
    if (frozenCount_ > 0 && !world_->IsLocked()) wake(s);
    if (s.frozen) {
        s.frozen = false;
        --frozenCount_;
    }
    if (s.watchedUntil) {
        s.watchedUntil = 0;
        watched_.erase(std::remove(watched_.begin(), watched_.end(), &s), watched_.end());
    }
    if (s.wakeQueued) {
        s.wakeQueued = false;
        wakeQueue_.erase(std::remove(wakeQueue_.begin(), wakeQueue_.end(), &s), wakeQueue_.end());
    }
    if (s.transited) {
        s.transited = false;
        transited_.erase(std::remove(transited_.begin(), transited_.end(), &s), transited_.end());
        settling_.erase(std::remove(settling_.begin(), settling_.end(), &s), settling_.end());
    }
}

}  // namespace eng
