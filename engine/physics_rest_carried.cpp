// Rest and Box2D's contacts. A body whose type changes loses its contacts at once, and Box2D
// finds them again only at the end of its next step; for a body that froze or woke they are
// found before the next step (findNewContacts), so nothing that lies on it sinks in for a step.
// The pairs that were touching are "carried": their touching again is no new touch, so no
// enter event is told for them, and the impulses their contacts carried are given back to the
// new contacts, so the solver starts where it was and nothing sags or jumps. While both sides
// of a carried pair are static, the pair remembers that they touch: what rested on a body that
// goes, or is moved away, is found through it and woken.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/private/physics_world.h"

namespace eng {

namespace {

// No contact of Box2D's can exist between two of these: static colliders and resting bodies.
bool staticSide(const ColliderState& c) { return c.attached ? c.attached->frozen : bool(c.staticBody); }

}  // namespace

ColliderState* PhysicsWorld::colliderById(ObjectId id) {
    auto* c = static_cast<Collider*>(Object::find(id));
    return c && c->state_ && c->state_->world ? c->state_.get() : nullptr;
}

// Box2D makes a changed body's pairs only at the end of its next step, too late to hold up
// what lies on a body that just froze or to catch one that just woke: made now.
void PhysicsWorld::findNewContacts() {
    if (!contactsStale_) return;
    contactsStale_ = false;
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

// Box2D is about to forget b's contacts: its touching pairs are noted.
void PhysicsWorld::carry(b2Body& b) {
    for (b2ContactEdge* ce = b.GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (!c->IsTouching()) continue;
        ColliderState* fa = colliderStateOf(c->GetFixtureA());
        ColliderState* fb = colliderStateOf(c->GetFixtureB());
        if (fa && fb) addCarried(*fa, *fb);
        const b2Manifold* m = c->GetManifold();
        Warm w;
        w.count = m->pointCount;
        for (int i = 0; i < m->pointCount; ++i) {
            w.ids[i] = m->points[i].id;
            w.normal[i] = m->points[i].normalImpulse;
            w.tangent[i] = m->points[i].tangentImpulse;
        }
        warm_[{c->GetFixtureA(), c->GetFixtureB()}] = w;
    }
}

// Box2D made a forgotten contact again: its impulses as they were, matched by feature.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    if (warm_.empty() || oldManifold->pointCount != 0) return;
    auto it = warm_.find({contact->GetFixtureA(), contact->GetFixtureB()});
    if (it == warm_.end()) return;
    b2Manifold* m = contact->GetManifold();
    for (int i = 0; i < m->pointCount; ++i)
        for (int k = 0; k < it->second.count; ++k)
            if (m->points[i].id.key == it->second.ids[k].key) {
                m->points[i].normalImpulse = it->second.normal[k];
                m->points[i].tangentImpulse = it->second.tangent[k];
            }
    warm_.erase(it);
}

void PhysicsWorld::addCarried(ColliderState& a, ColliderState& b) {
    if (!carried_.insert(idPair(a.id, b.id)).second) return;
    a.carriedWith.push_back(b.id);
    b.carriedWith.push_back(a.id);
    ++a.carriedLive;
    ++b.carriedLive;
}

// A pair begins touching: true when it is a carried one touching again.
bool PhysicsWorld::resumeCarried(ColliderState& a, ColliderState& b) {
    if (carried_.empty() || !carried_.erase(idPair(a.id, b.id))) return false;
    --a.carriedLive;
    --b.carriedLive;
    compactCarried(a);
    compactCarried(b);
    return true;
}

void PhysicsWorld::dropCarried(ColliderState& a, ObjectId partner) {
    if (!carried_.erase(idPair(a.id, partner))) return;
    --a.carriedLive;
    if (ColliderState* p = colliderById(partner)) --p->carriedLive;
}

// The collider's shapes go (it is rebuilt, switched off or destroyed): whatever touches them
// after is a new touch.
void PhysicsWorld::forgetCarried(ColliderState& s) {
    auto partners = std::move(s.carriedWith);
    s.carriedWith.clear();
    for (ObjectId id : partners) dropCarried(s, id);
    s.carriedLive = 0;
}

// The list keeps ids of pairs that went; it is cleaned once it is mostly those.
void PhysicsWorld::compactCarried(ColliderState& s) {
    if (s.carriedWith.size() <= 2 * s.carriedLive + 8) return;
    std::sort(s.carriedWith.begin(), s.carriedWith.end());
    s.carriedWith.erase(std::unique(s.carriedWith.begin(), s.carriedWith.end()), s.carriedWith.end());
    std::erase_if(s.carriedWith, [&](ObjectId o) { return !carried_.count(idPair(s.id, o)); });
}

// After a step: the pairs of the bodies that froze or woke before it that Box2D could have
// made again have either touched again (and gone) or are apart: forgotten.
void PhysicsWorld::settleCarried(std::vector<BodyState*>& bodies) {
    for (BodyState* s : bodies) {
        s->transited = false;
        for (ColliderState* c : s->colliders) {
            if (c->carriedWith.empty()) continue;
            auto partners = std::move(c->carriedWith);
            c->carriedWith.clear();
            std::sort(partners.begin(), partners.end());
            partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
            for (ObjectId id : partners) {
                if (!carried_.count(idPair(c->id, id))) continue;
                ColliderState* p = colliderById(id);
                if (p && staticSide(*c) && staticSide(*p))
                    c->carriedWith.push_back(id);
                else
                    dropCarried(*c, id);
            }
        }
    }
    bodies.clear();
}

}  // namespace eng
