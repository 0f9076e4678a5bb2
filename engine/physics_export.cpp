// The Box2D world written out as JSON, so a benchmark (or anyone) can step the very same world
// without the engine around it. The format is described in docs/physics-export.md.
#include <cstdio>
#include <ostream>
#include <string>
#include <unordered_map>

#include "engine/private/physics_world.h"

namespace eng {

namespace {

// Floats written so that they read back to the same value.
std::string num(float v) {
    // Nine significant digits tell any two floats apart: 0.1f comes out as 0.100000001. The
    // longest results, such as -1.17549435e-38, take 15 characters and fit easily.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}
std::string vec(b2Vec2 v) {
    char buf[72];
    std::snprintf(buf, sizeof buf, "[%.9g,%.9g]", double(v.x), double(v.y));
    return buf;
}
const char* flag(bool b) { return b ? "true" : "false"; }

const char* typeName(b2BodyType t) {
    switch (t) {
    case b2_staticBody: return "static";
    case b2_kinematicBody: return "kinematic";
    case b2_dynamicBody: return "dynamic";
    }
    // Reached only by a value outside the three enumerators.
    return "static";
}

}  // namespace

void PhysicsWorld::exportWorld(std::ostream& out) const {
    // Must come before the first read, so that whatever it changes in the world is in the output.
    flush();
    // Joints refer to bodies, and ignored pairs to colliders, by the numbers collected here. Both
    // maps are filled while the bodies are written, so that section has to come first.
    std::unordered_map<const b2Body*, int> bodyIndex;
    std::unordered_map<const ColliderState*, int> colliderIndex;
    out << "{\"gravity\":" << vec(world_->GetGravity()) << ",\"continuous\":" << flag(continuous_)
        << ",\"velocityIterations\":" << kVelocityIterations << ",\"positionIterations\":" << kPositionIterations
        << ",\n\"bodies\":[";
    int bi = 0;
    // The index is the place in Box2D's list, which holds the newest body first; file order is
    // therefore the reverse of creation order.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext(), ++bi) {
        bodyIndex[b] = bi;
        // A body at rest is the dynamic body it stands for, awake as it would be in Box2D alone.
        const BodyState* rest = bodyStateOf(b);
        // rest may be null for a body without a BodyState; such a body is written as Box2D has it.
        const bool frozen = rest && rest->frozen;
        // Commas go before an entry, not after it, because JSON allows no trailing comma. Where a
        // BodyState exists, damping is taken from its owner instead of the b2Body.
        out << (bi ? ",\n" : "\n") << "{\"type\":\"" << (frozen ? "dynamic" : typeName(b->GetType())) << "\",\"position\":"
            << vec(b->GetPosition()) << ",\"angle\":" << num(b->GetAngle())
            << ",\"linearVelocity\":" << vec(b->GetLinearVelocity())
            << ",\"angularVelocity\":" << num(b->GetAngularVelocity())
            << ",\"linearDamping\":" << num(rest ? rest->owner->linearDamping() : b->GetLinearDamping())
            << ",\"angularDamping\":" << num(rest ? rest->owner->angularDamping() : b->GetAngularDamping())
            << ",\"gravityScale\":" << num(b->GetGravityScale()) << ",\"fixedRotation\":" << flag(b->IsFixedRotation())
            << ",\"bullet\":" << flag(b->IsBullet()) << ",\"awake\":" << flag(frozen || b->IsAwake())
            << ",\"sleepingAllowed\":" << flag(b->IsSleepingAllowed());
        // Box2D holds zero mass for bodies that are not dynamic, so a frozen one gets its mass
        // from massOf, to agree with the dynamic type written above.
        b2MassData md;
        if (frozen)
            md = massOf(*rest);
        else
            b->GetMassData(&md);
        // GetMassData gives inertia about the body's origin, not its centre of mass: a mass of 2
        // centred at (3, 0) adds 2 * 9 = 18. A reader passing it to SetMassData needs no
        // conversion.
        out << ",\"mass\":" << num(md.mass) << ",\"center\":" << vec(md.center) << ",\"inertia\":" << num(md.I)
            << ",\"fixtures\":[";
        bool first = true;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const auto* cs = reinterpret_cast<const ColliderState*>(f->GetUserData().pointer);
            // Stays -1 for a fixture that belongs to no collider.
            int ci = -1;
            if (cs) {
                // The size is taken before the insertion, so new colliders get 0, 1, 2 and so on.
                // A collider with several fixtures keeps its first number, which lets a reader
                // group its pieces again.
                auto [it, added] = colliderIndex.try_emplace(cs, int(colliderIndex.size()));
                ci = it->second;
            }
            out << (first ? "" : ",") << "{";
            first = false;
            const b2Shape* s = f->GetShape();
            if (s->GetType() == b2Shape::e_circle) {
                // The shape type was tested just before, which is what makes this static_cast
                // valid; the polygon and joint casts below rest on the same kind of test.
                auto* c = static_cast<const b2CircleShape*>(s);
                out << "\"shape\":\"circle\",\"center\":" << vec(c->m_p) << ",\"radius\":" << num(c->m_radius);
            } else if (s->GetType() == b2Shape::e_polygon) {
                auto* p = static_cast<const b2PolygonShape*>(s);
                out << "\"shape\":\"polygon\",\"vertices\":[";
                // Vertices are in the body's local space, so a reader must not add an offset
                // again.
                for (int i = 0; i < p->m_count; ++i) out << (i ? "," : "") << vec(p->m_vertices[i]);
                out << "]";
            } else {
                // No geometry is written for other shapes, but the common fields still follow, so
                // the fixture keeps its place.
                out << "\"shape\":\"other\"";
            }
            const b2Filter& fl = f->GetFilterData();
            out << ",\"friction\":" << num(f->GetFriction()) << ",\"restitution\":" << num(f->GetRestitution())
                << ",\"sensor\":" << flag(f->IsSensor()) << ",\"filter\":[" << fl.categoryBits << "," << fl.maskBits
                << "," << fl.groupIndex << "],\"collider\":" << ci << "}";
        }
        out << "]}";
    }
    out << "],\n\"joints\":[";
    bool firstJoint = true;
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        b2Body* a = j->GetBodyA();
        b2Body* b = j->GetBodyB();
        out << (firstJoint ? "\n" : ",\n") << "{";
        firstJoint = false;
        // A joint's bodies belong to the same world and were numbered above. For an unknown body
        // operator[] would insert 0 and silently point at the first one.
        out << "\"bodyA\":" << bodyIndex[a] << ",\"bodyB\":" << bodyIndex[b]
            << ",\"collideConnected\":" << flag(j->GetCollideConnected());
        if (j->GetType() == e_revoluteJoint) {
            auto* r = static_cast<const b2RevoluteJoint*>(j);
            out << ",\"type\":\"revolute\",\"anchorA\":" << vec(r->GetLocalAnchorA())
                << ",\"anchorB\":" << vec(r->GetLocalAnchorB()) << ",\"referenceAngle\":" << num(r->GetReferenceAngle())
                << ",\"enableLimit\":" << flag(r->IsLimitEnabled()) << ",\"lower\":" << num(r->GetLowerLimit())
                << ",\"upper\":" << num(r->GetUpperLimit()) << ",\"enableMotor\":" << flag(r->IsMotorEnabled())
                << ",\"motorSpeed\":" << num(r->GetMotorSpeed()) << ",\"maxMotorTorque\":" << num(r->GetMaxMotorTorque());
        } else if (j->GetType() == e_distanceJoint) {
            auto* d = static_cast<const b2DistanceJoint*>(j);
            out << ",\"type\":\"distance\",\"anchorA\":" << vec(d->GetLocalAnchorA())
                << ",\"anchorB\":" << vec(d->GetLocalAnchorB()) << ",\"length\":" << num(d->GetLength())
                << ",\"minLength\":" << num(d->GetMinLength()) << ",\"maxLength\":" << num(d->GetMaxLength())
                << ",\"stiffness\":" << num(d->GetStiffness()) << ",\"damping\":" << num(d->GetDamping());
        } else if (j->GetType() == e_weldJoint) {
            auto* w = static_cast<const b2WeldJoint*>(j);
            out << ",\"type\":\"weld\",\"anchorA\":" << vec(w->GetLocalAnchorA())
                << ",\"anchorB\":" << vec(w->GetLocalAnchorB()) << ",\"referenceAngle\":" << num(w->GetReferenceAngle())
                << ",\"stiffness\":" << num(w->GetStiffness()) << ",\"damping\":" << num(w->GetDamping());
        } else {
            // The two bodies are already written, so the link is still visible although its
            // parameters are not.
            out << ",\"type\":\"other\"";
        }
        out << "}";
    }
    out << "],\n\"ignoredPairs\":[";
    bool firstPair = true;
    for (const auto& pair : ignored_) {
        // The set holds ids, not pointers, so an entry can be looked up after its collider is
        // gone; a null result drops the pair.
        auto* ca = static_cast<Collider*>(Object::find(pair.first));
        auto* cb = static_cast<Collider*>(Object::find(pair.second));
        if (!ca || !cb || !ca->state_ || !cb->state_) continue;
        auto ia = colliderIndex.find(ca->state_.get()), ib = colliderIndex.find(cb->state_.get());
        // A collider that had no fixture in the bodies section has no number to write, so its
        // pairs are left out.
        if (ia == colliderIndex.end() || ib == colliderIndex.end()) continue;
        out << (firstPair ? "" : ",") << "[" << ia->second << "," << ib->second << "]";
        firstPair = false;
    }
    out << "]}\n";
}

}  // namespace eng
