// Overlap queries and ignored collider pairs.
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/private/physics_world.h"

namespace eng {

namespace {

struct Candidates final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// Unique live colliders, oldest first.
std::vector<Collider*> collidersOf(const std::vector<b2Fixture*>& fixtures) {
    std::vector<Collider*> out;
    for (b2Fixture* f : fixtures) {
        auto* s = reinterpret_cast<ColliderState*>(f->GetUserData().pointer);
        if (s && s->owner->alive() && s->owner->isLive()) out.push_back(s->owner);
    }
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// How far the fixture's own outline is from the point (a circle's true radius counted).
float outlineDistance(const b2Fixture& f, b2Vec2 point) {
    const b2Shape* shape = f.GetShape();
    const float own = shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
    b2DistanceInput in;
    in.proxyA.Set(&point, 1, 0.0f);
    in.transformA.SetIdentity();
    in.transformB = f.GetBody()->GetTransform();
    in.useRadii = false;
    float best = std::numeric_limits<float>::infinity();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
        in.proxyB.Set(shape, child);
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        best = std::min(best, std::max(0.0f, out.distance - own));
    }
    return best;
}

// Whether the fixture's own outline comes within `radius` of the point. Box2D's overlap test
// counts the thin skin it keeps around polygons for contacts, which would find a box lying a
// hair outside the circle; here a polygon is its outline and a circle its true radius.
bool withinCircle(const b2Fixture& f, b2Vec2 centre, float radius) { return outlineDistance(f, centre) < radius; }

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 center, float radius) const {
    if (!isFinite(center) || !std::isfinite(radius) || radius <= 0) return {};
    flush();
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    Candidates q;
    world_->QueryAABB(&q, box);
    std::vector<b2Fixture*> hits;
    for (b2Fixture* f : q.found)
        if (withinCircle(*f, {center.x, center.y}, radius)) hits.push_back(f);
    return collidersOf(hits);
}

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 point) const {
    if (!isFinite(point)) return {};
    flush();
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    Candidates q;
    world_->QueryAABB(&q, box);
    std::vector<b2Fixture*> hits;
    for (b2Fixture* f : q.found)
        if (f->TestPoint(p)) hits.push_back(f);
    return collidersOf(hits);
}

// The tight box of a fixture's shape where its body is now (the broad phase keeps fattened ones).
static b2AABB fixtureBox(b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    for (int i = 1; i < f->GetShape()->GetChildCount(); ++i) {
        b2AABB child;
        f->GetShape()->ComputeAABB(&child, f->GetBody()->GetTransform(), i);
        box.Combine(child);
    }
    return box;
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vec2 lower, Vec2 upper) const {
    if (!isFinite(lower) || !isFinite(upper) || lower.x > upper.x || lower.y > upper.y) return {};
    flush();
    b2AABB box;
    box.lowerBound = {lower.x, lower.y};
    box.upperBound = {upper.x, upper.y};
    Candidates q;
    world_->QueryAABB(&q, box);
    std::vector<b2Fixture*> hits;
    for (b2Fixture* f : q.found)
        if (b2TestOverlap(box, fixtureBox(f))) hits.push_back(f);
    return collidersOf(hits);
}

std::vector<RigidBody*> PhysicsWorld::bodiesOutside(Vec2 lower, Vec2 upper) const {
    flush();
    std::vector<RigidBody*> out;
    for (const BodyState* s : live_) {
        const b2Body* b = s->body.get();
        if (b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        // Written so that a position that is not a number counts as outside too.
        if (!(p.x >= lower.x && p.x <= upper.x && p.y >= lower.y && p.y <= upper.y)) out.push_back(s->owner);
    }
    std::sort(out.begin(), out.end(), [](const RigidBody* a, const RigidBody* b) { return a->id() < b->id(); });
    return out;
}

bool PhysicsWorld::colliderBounds(const Collider& c, b2AABB& out) const {
    if (!c.state_ || c.state_->fixtures.empty()) return false;
    flush();
    out = fixtureBox(c.state_->fixtures.front());
    for (b2Fixture* f : c.state_->fixtures) out.Combine(fixtureBox(f));
    return true;
}

float PhysicsWorld::colliderDistance(const Collider& c, Vec2 point) const {
    float best = std::numeric_limits<float>::infinity();
    if (!c.state_) return best;
    flush();
    b2Vec2 p(point.x, point.y);
    for (b2Fixture* f : c.state_->fixtures) best = std::min(best, f->TestPoint(p) ? 0.0f : outlineDistance(*f, p));
    return best;
}

bool PhysicsWorld::colliderOverlapsPoint(const Collider& c, Vec2 point) const {
    if (!c.state_) return false;
    flush();
    b2Vec2 p(point.x, point.y);
    for (b2Fixture* f : c.state_->fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

void PhysicsWorld::refilter(ColliderState& s) {
    for (b2Fixture* f : s.fixtures) f->Refilter();
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b || !a.alive() || !b.alive()) return;
    ColliderState& sa = colliderState(a);
    ColliderState& sb = colliderState(b);
    auto key = a.id() < b.id() ? std::pair{a.id(), b.id()} : std::pair{b.id(), a.id()};
    if (ignore) {
        if (!ignored_.insert(key).second) return;
        ignorePartners_[a.id()].push_back(b.id());
        ignorePartners_[b.id()].push_back(a.id());
        ++sa.ignoreCount;
        ++sb.ignoreCount;
    } else {
        if (!ignored_.erase(key)) return;
        auto drop = [&](ObjectId from, ObjectId who) {
            auto& v = ignorePartners_[from];
            v.erase(std::remove(v.begin(), v.end(), who), v.end());
            if (v.empty()) ignorePartners_.erase(from);
        };
        drop(a.id(), b.id());
        drop(b.id(), a.id());
        --sa.ignoreCount;
        --sb.ignoreCount;
    }
    // Existing contacts are checked again at the next step (and end); new ones may start,
    // between bodies that take part in steps.
    if (sa.attached) changed(*sa.attached);
    if (sb.attached) changed(*sb.attached);
    dropCarried(sa, sb.id);
    refilter(sa);
    refilter(sb);
}

bool PhysicsWorld::isIgnoring(const Collider& a, const Collider& b) const {
    // A destroyed collider's entries are dropped with its memory, a little later.
    if (!a.alive() || !b.alive()) return false;
    auto key = a.id() < b.id() ? std::pair{a.id(), b.id()} : std::pair{b.id(), a.id()};
    return ignored_.count(key) > 0;
}

}  // namespace eng
