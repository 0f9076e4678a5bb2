// The links the rope tool ties, kind by kind: the joint each is made of, how it is drawn so the
// player can tell them apart, and what a link is as a record (for saving and undoing).
//
//   rope    a distance joint that only stops stretching; a thin white line between its ends
//   weld    a weld joint; a thick steel bar through its bolt, a square around the bolt
//   hinge   a revolute joint with a motor the player switches; a ring around its pin with a
//           spoke that turns with the first end, amber at rest, green while the motor runs
//   spring  a distance joint with stiffness about its rest length; a yellow coil
#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "world/display.h"
#include "world/names.h"
#include "world/rope_tool.h"
#include "world/undo.h"

namespace game {

namespace {

constexpr int kLineOrder = 50;
// Two things tied with their origins on top of each other would make a rope of no length,
// which the physics cannot hold; the shortest rope is a hair longer than that.
constexpr float kShortestRope = 0.005f;
// A spring swings a few times a second and comes to rest within a few seconds.
constexpr float kSpringHz = 1.5f;
constexpr float kSpringDamping = 0.1f;

struct Look {
    float width;
    eng::Color colour;
};
Look lookOf(LinkKind kind, bool motor) {
    switch (kind) {
        case LinkKind::Weld: return {0.12f, eng::Color::hex(0x90a4ae)};
        case LinkKind::Hinge: return {0.06f, motor ? eng::Color::hex(0x66bb6a) : eng::Color::hex(0xffb74d)};
        case LinkKind::Spring: return {0.06f, eng::Color::hex(0xffd54f)};
        case LinkKind::Rope: break;
    }
    return {0.05f, eng::Color::white()};
}

LinkKind kindAt(const display& d, size_t i) {
    int k = i < d.ropeKinds.size() ? d.ropeKinds[i] : 0;
    return k >= 0 && k < kLinkKinds ? LinkKind(k) : LinkKind::Rope;
}

eng::Vec3 flat(eng::Vec2 p) { return eng::Vec3(p, 0); }

// A ring of n points about c, closed, with a spoke from the centre out along `angle` degrees.
void ring(std::vector<eng::Vec3>& out, eng::Vec2 c, float radius, float angle) {
    constexpr int n = 14;
    eng::Vec2 spoke = eng::rotated({radius, 0}, angle);
    out.push_back(flat(c));
    out.push_back(flat(c + spoke));
    for (int k = 0; k <= n; ++k) out.push_back(flat(c + eng::rotated(spoke, 360.0f * float(k) / float(n))));
    out.push_back(flat(c + spoke));
    out.push_back(flat(c));
}

// A coil from p to q: a short straight lead at each end and zigzags between.
void coil(std::vector<eng::Vec3>& out, eng::Vec2 p, eng::Vec2 q) {
    constexpr int turns = 10;
    constexpr float width = 0.14f;
    eng::Vec2 d = q - p;
    float len = d.length();
    out.push_back(flat(p));
    if (len < 1e-4f) return out.push_back(flat(q));
    eng::Vec2 along = d * (1 / len), across{-along.y, along.x};
    float lead = std::min(0.12f, len * 0.15f);
    out.push_back(flat(p + along * lead));
    for (int k = 1; k < 2 * turns; ++k) {
        float t = lead + (len - 2 * lead) * float(k) / float(2 * turns);
        out.push_back(flat(p + along * t + across * (k % 2 ? width : -width)));
    }
    out.push_back(flat(q - along * lead));
    out.push_back(flat(q));
}

// A bar from a's origin through the bolt to b's, with a square about the bolt.
void bolt(std::vector<eng::Vec3>& out, eng::Vec2 a, eng::Vec2 at, std::optional<eng::Vec2> b, float turn) {
    constexpr float half = 0.13f;
    out.push_back(flat(a));
    out.push_back(flat(at));
    for (int k = 0; k <= 4; ++k) out.push_back(flat(at + eng::rotated({half, half}, turn + 90.0f * float(k))));
    out.push_back(flat(at));
    if (b) out.push_back(flat(*b));
}

}  // namespace

std::string_view linkKindName(LinkKind kind) {
    switch (kind) {
        case LinkKind::Weld: return "weld";
        case LinkKind::Hinge: return "hinge";
        case LinkKind::Spring: return "spring";
        case LinkKind::Rope: break;
    }
    return "rope";
}

std::optional<LinkKind> linkKindNamed(std::string_view name) {
    for (int k = 0; k < kLinkKinds; ++k)
        if (linkKindName(LinkKind(k)) == name) return LinkKind(k);
    return std::nullopt;
}

bool makeLink(display& d, const LinkSpec& s) {
    GameObject* a = s.from;
    GameObject* b = s.to;
    auto* bodyA = a ? a->get<eng::RigidBody>() : nullptr;
    if (!bodyA || !b || a == b || !eng::isFinite(s.at)) return false;
    eng::RigidBody* bodyB = s.toWorld ? nullptr : b->get<eng::RigidBody>();
    if (s.toWorld ? !isWall(b) : (!bodyB || bodyB == bodyA)) return false;

    eng::Joint* joint = nullptr;
    switch (s.kind) {
        case LinkKind::Rope:
        case LinkKind::Spring: {
            eng::Vec2 there = s.toWorld ? s.at : b->position().xy();
            float length = s.length > 0 ? s.length : eng::distance(a->position().xy(), there);
            auto& j = a->add<eng::DistanceJoint>();
            j.setDistance(std::max(length, kShortestRope));
            if (s.kind == LinkKind::Spring) j.setSpring(kSpringHz, kSpringDamping);
            if (s.toWorld) j.setConnectedAnchor(s.at);
            j.setConnectedBody(bodyB);
            joint = &j;
            break;
        }
        case LinkKind::Hinge: {
            auto& j = a->add<eng::RevoluteJoint>();
            j.setAnchor(a->inverseTransformPoint(s.at));
            j.setConnectedAnchor(s.toWorld ? s.at : b->inverseTransformPoint(s.at));
            j.setMotor({kMotorSpeed, kMotorTorque});
            j.setUseMotor(s.motor);
            j.setConnectedBody(bodyB);
            joint = &j;
            break;
        }
        case LinkKind::Weld: {
            auto& j = a->add<eng::WeldJoint>();
            j.setAnchor(a->inverseTransformPoint(s.at));
            j.setConnectedBody(bodyB);
            joint = &j;
            break;
        }
    }

    auto& line = a->add<eng::LineRenderer>();
    line.sortingLayer = std::string(names::kLayerUi);
    line.sortingOrder = kLineOrder;
    Look look = lookOf(s.kind, s.motor);
    line.startWidth = line.endWidth = look.width;
    line.startColor = line.endColor = look.colour;
    line.material = d.lineMaterial;

    d.ropeList2.resize(d.ropeList.size());
    d.ropeJoints.resize(d.ropeList.size());
    d.ropeLines.resize(d.ropeList.size());
    d.ropeKinds.resize(d.ropeList.size());
    d.ropeList.emplace_back(a);
    d.ropeList2.emplace_back(b);
    d.ropeJoints.emplace_back(joint);
    d.ropeLines.emplace_back(&line);
    d.ropeKinds.push_back(int(s.kind));
    drawLink(d, d.ropeList.size() - 1);
    return true;
}

bool tieRope(display& d, GameObject& a, GameObject& b, float length) {
    LinkSpec s;
    s.from = &a;
    s.to = &b;
    s.at = b.position().xy();
    s.length = length;
    return makeLink(d, s);
}

std::optional<LinkSpec> linkAt(display& d, size_t i) {
    if (i >= d.ropeList.size() || i >= d.ropeList2.size() || i >= d.ropeJoints.size()) return std::nullopt;
    GameObject* a = d.ropeList[i].get();
    GameObject* b = d.ropeList2[i].get();
    eng::Joint* j = d.ropeJoints[i].get();
    if (!a || !b || !j) return std::nullopt;
    LinkSpec s;
    s.kind = kindAt(d, i);
    s.from = a;
    s.to = b;
    s.toWorld = isWall(b);
    if (auto* dist = dynamic_cast<eng::DistanceJoint*>(j)) {
        s.length = dist->distance();
        s.at = s.toWorld ? j->connectedAnchor() : b->position().xy();
    } else {
        s.at = a->transformPoint(j->anchor());
    }
    if (auto* hinge = dynamic_cast<eng::RevoluteJoint*>(j)) s.motor = hinge->useMotor();
    return s;
}

void drawLink(display& d, size_t i) {
    eng::LineRenderer* line = i < d.ropeLines.size() ? d.ropeLines[i].get() : nullptr;
    GameObject* a = i < d.ropeList.size() ? d.ropeList[i].get() : nullptr;
    GameObject* b = i < d.ropeList2.size() ? d.ropeList2[i].get() : nullptr;
    eng::Joint* j = i < d.ropeJoints.size() ? d.ropeJoints[i].get() : nullptr;
    if (!line || !a || !b || !j) return;
    LinkKind kind = kindAt(d, i);
    bool world = isWall(b);
    std::vector<eng::Vec3>& pts = line->points;
    pts.clear();
    eng::Vec2 from = a->position().xy();
    std::optional<eng::Vec2> other;
    if (!world) other = b->position().xy();
    switch (kind) {
        case LinkKind::Rope:
            // Between two things, full positions as the rope always had; to the world, its point.
            if (world) pts = {a->position(), flat(j->connectedAnchor())};
            else pts = {a->position(), b->position()};
            break;
        case LinkKind::Spring: coil(pts, from, world ? j->connectedAnchor() : *other); break;
        case LinkKind::Weld: bolt(pts, from, a->transformPoint(j->anchor()), other, a->rotation()); break;
        case LinkKind::Hinge: {
            eng::Vec2 pin = a->transformPoint(j->anchor());
            pts.push_back(flat(from));
            ring(pts, pin, 0.16f, a->rotation());
            if (other) pts.push_back(flat(*other));
            auto* hinge = dynamic_cast<eng::RevoluteJoint*>(j);
            eng::Color c = lookOf(kind, hinge && hinge->useMotor()).colour;
            line->startColor = line->endColor = c;
            break;
        }
    }
}

void toggleMotor(display& d, size_t i) {
    if (kindAt(d, i) != LinkKind::Hinge) return;
    std::optional<LinkSpec> s = linkAt(d, i);
    auto* hinge = s ? dynamic_cast<eng::RevoluteJoint*>(d.ropeJoints[i].get()) : nullptr;
    if (!hinge) return;
    UndoAct act(d.scene(), "motor");
    act.before(s->from);
    if (!s->toWorld) act.before(s->to);
    hinge->setUseMotor(!hinge->useMotor());
    drawLink(d, i);
}

}  // namespace game
