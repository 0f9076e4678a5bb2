// Does anything fast pass through what it should hit? In the real sandbox with a settled pile
// of collapsed ragdolls, fast things are launched as the game launches them: bullets (a small
// mass pushed once by a force of 1500 for one step), arrows (the same push on a long thin
// body), thrown things at the capped throw speed and ragdolls fired by the cannon (a push of
// 100000 on the first part). They are aimed at the walls, into the floor and at body parts of
// the pile. Counts as a tunnel: any body of the shot out past a wall's far side or under the
// floor, or one whose way in one frame goes through the body part it was aimed at before it has
// touched that ragdoll. Shots that end with a body pressed into a wall or the floor (its centre
// inside) are counted apart.
// Prints one line per kind of shot and, last, tunnels=N.
//
// usage: bench_tunnel [ragdolls=400] [shots per kind=40] [settle seconds=6] [sweep=on|off]
// (off shows what the test catches when nothing is swept)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/sandbox_world.h"
#include "content/backgrounds.h"
#include "content/sandbox_room.h"
#include "engine/render.h"

namespace {

constexpr float kWallInside = content::room::kWallX;  // the walls' inner faces, either side
constexpr float kWallThickness = content::room::kWallThickness;
constexpr float kFloorThickness = 4;
constexpr float kCeiling = content::room::kCeilingY;
constexpr float kBulletForce = 1500;
constexpr float kCannonForce = 100000;
constexpr float kThrowSpeed = 25;

// Whether any body of the shot (one record for all the parts of a fired ragdoll) has touched
// the ragdoll it was aimed at.
struct Touch {
    const eng::GameObject* target = nullptr;  // the aimed-at ragdoll's root
    bool touched = false;
};
Touch touch;

struct FirstTouch : eng::Behaviour {
    void onCollisionEnter(const eng::Collision& c) override {
        if (touch.target && c.gameObject && c.gameObject->parent() == touch.target) touch.touched = true;
    }
};

// Did the way from `a` to `b` go through the collider? Sampled finely along the way.
bool crosses(const eng::Collider& c, eng::Vec2 a, eng::Vec2 b) {
    eng::Vec2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    int n = std::max(1, int(len / 0.01f));
    for (int i = 0; i <= n; ++i)
        if (c.overlapPoint(a + d * (float(i) / float(n)))) return true;
    return false;
}

struct Kind {
    const char* name;
    // Makes the thing at `from` and launches it towards `dir`; returns its root.
    eng::GameObject* (*launch)(bench::Sandbox&, eng::Vec2 from, eng::Vec2 dir);
};

eng::GameObject& projectile(bench::Sandbox& box, const char* name, eng::Vec2 from, eng::Vec2 dir, eng::Vec2 size,
                            float mass) {
    eng::GameObject& o = box.scene().create(name);
    o.setPosition(from);
    o.setRotation(std::atan2(dir.y, dir.x) * eng::kRad2Deg);
    auto& rb = o.add<eng::RigidBody>();
    rb.setMass(mass);
    o.add<eng::BoxCollider>(size);
    o.add<FirstTouch>();
    return o;
}

eng::GameObject* bullet(bench::Sandbox& box, eng::Vec2 from, eng::Vec2 dir) {
    eng::GameObject& o = projectile(box, "bullet", from, dir, {0.16f, 0.06f}, 0.05f);
    o.get<eng::RigidBody>()->addForce(dir * kBulletForce);
    return &o;
}

eng::GameObject* arrow(bench::Sandbox& box, eng::Vec2 from, eng::Vec2 dir) {
    eng::GameObject& o = projectile(box, "arrow", from, dir, {0.7f, 0.05f}, 0.2f);
    o.get<eng::RigidBody>()->addForce(dir * kBulletForce);
    return &o;
}

eng::GameObject* thrown(bench::Sandbox& box, eng::Vec2 from, eng::Vec2 dir) {
    static int n = 0;
    const char* kinds[] = {"crate", "ball"};
    eng::GameObject* o = box.scene().spawn(kinds[n++ % 2], eng::Vec3(from, 50), 0);
    if (!o) return nullptr;
    o->add<FirstTouch>();
    o->get<eng::RigidBody>()->setVelocity(dir * kThrowSpeed);
    return o;
}

eng::GameObject* cannonball(bench::Sandbox& box, eng::Vec2 from, eng::Vec2 dir) {
    static int n = 0;
    eng::GameObject* o = box.scene().spawn(bench::kRagdollKinds[n++ % 4], eng::Vec3(from, 100), 0);
    if (!o) return nullptr;
    if (auto* st = o->get<game::stick>()) st->stayOff();
    eng::GameObject* first = o->child(0);
    if (!first) return nullptr;
    for (eng::RigidBody* part : o->getInHierarchy<eng::RigidBody>()) part->gameObject().add<FirstTouch>();
    if (auto* rb = first->get<eng::RigidBody>()) rb->addForce(dir * kCannonForce);
    return o;
}

// Where the thing's bodies are (a ragdoll has eleven): all in the room, one with its centre
// inside a wall or the floor (pressed in, but not through), or one out past a wall's far side
// or under the floor (through).
enum class Place { Inside, Embedded, Through };
Place placeOf(const eng::GameObject& root) {
    Place worst = Place::Inside;
    for (eng::RigidBody* rb : root.getInHierarchy<eng::RigidBody>()) {
        eng::Vec2 p = rb->position();
        Place here = Place::Inside;
        if (std::fabs(p.x) > kWallInside + kWallThickness || p.y < content::kGroundTop - kFloorThickness)
            here = Place::Through;
        else if (std::fabs(p.x) > kWallInside || p.y < content::kGroundTop - 0.05f)
            here = Place::Embedded;
        if (std::getenv("TUNNEL_DEBUG") && here != Place::Inside)
            std::fprintf(stderr, "%s: %s at %.3f,%.3f v=%.1f,%.1f\n", here == Place::Through ? "through" : "embedded",
                         rb->gameObject().name().c_str(), p.x, p.y, rb->velocity().x, rb->velocity().y);
        worst = std::max(worst, here);
    }
    return worst;
}

struct Tally {
    int shots = 0, tunnels = 0, embedded = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int ragdolls = argc > 1 ? std::max(0, std::atoi(argv[1])) : 400;
    int perKind = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    float settle = argc > 3 ? float(std::atof(argv[3])) : 6;
    bool sweep = !(argc > 4 && std::string(argv[4]) == "off");
    bench::Sandbox box;
    box.scene().physics().setContinuous(sweep);
    auto pile = box.ragdolls(ragdolls, true);
    box.frames(int(settle / bench::kFrame));
    eng::Random pick(7);

    const Kind kinds[] = {{"bullet", bullet}, {"arrow", arrow}, {"thrown", thrown}, {"cannon", cannonball}};
    int total = 0;
    for (const Kind& kind : kinds) {
        Tally walls, floor, bodies;
        for (int s = 0; s < perKind; ++s) {
            // Target: a wall, the floor, or a body part somewhere in the pile.
            int aim = s % 3;
            eng::Vec2 from, to;
            eng::GameObject* part = nullptr;
            if (aim == 0) {
                float side = s % 2 ? 1.0f : -1.0f;
                from = {side * pick.range(kWallInside - 24, kWallInside - 6), pick.range(2.0f, kCeiling - 3)};
                to = {side * (kWallInside + 1), from.y + pick.range(-3.0f, 3.0f)};
            } else if (aim == 1) {
                from = {pick.range(6 - kWallInside, kWallInside - 6), pick.range(8.0f, kCeiling - 2)};
                to = {from.x + pick.range(-6.0f, 6.0f), content::kGroundTop - 1};
            } else {
                if (pile.empty()) continue;
                eng::GameObject* r = pile[size_t(pick.range(0, int(pile.size())))].get();
                if (!r || r->childCount() < 11) continue;
                part = r->child(size_t(pick.range(0, 11)));
                to = part->position().xy();
                float a = pick.range(20.0f, 160.0f) * eng::kDeg2Rad;  // from above, either side
                from = to + eng::Vec2{std::cos(a), std::sin(a)} * pick.range(4.0f, 9.0f);
            }
            eng::Vec2 dir = to - from;
            float dist = std::sqrt(dir.x * dir.x + dir.y * dir.y);
            dir = dir / dist;
            touch = {part ? part->parent() : nullptr, false};
            eng::GameObject* shot = kind.launch(box, from, dir);
            if (!shot) continue;
            Tally& t = aim == 0 ? walls : aim == 1 ? floor : bodies;
            ++t.shots;
            eng::Ref<eng::GameObject> ref(shot);
            bool tunnel = false;
            const eng::Collider* target = part ? part->get<eng::Collider>() : nullptr;
            for (int f = 0; f < 60 && ref; ++f) {
                std::vector<eng::Vec2> before;
                auto bodies = ref->getInHierarchy<eng::RigidBody>();
                for (eng::RigidBody* rb : bodies) before.push_back(rb->position());
                box.frames(1);
                if (!ref) break;
                if (placeOf(*ref) == Place::Through) tunnel = true;
                // Through the aimed-at part, with no touch of its ragdoll by then.
                if (target && !touch.touched)
                    for (size_t i = 0; i < bodies.size(); ++i)
                        if (crosses(*target, before[i], bodies[i]->position())) {
                            tunnel = true;
                            if (std::getenv("TUNNEL_DEBUG"))
                                std::fprintf(stderr, "%s frame %d: %s (%s) from %.2f,%.2f to %.2f,%.2f v=%.1f through %s of %s; target at %.2f,%.2f\n",
                                             kind.name, f, bodies[i]->gameObject().name().c_str(), bodies[i]->gameObject().parent() ? bodies[i]->gameObject().parent()->name().c_str() : "-",
                                             before[i].x, before[i].y, bodies[i]->position().x, bodies[i]->position().y,
                                             std::sqrt(bodies[i]->velocity().x * bodies[i]->velocity().x + bodies[i]->velocity().y * bodies[i]->velocity().y),
                                             part->name().c_str(), part->parent()->name().c_str(), part->position().x, part->position().y);
                        }
            }
            t.tunnels += tunnel;
            t.embedded += !tunnel && ref && placeOf(*ref) == Place::Embedded;
            if (ref) box.scene().destroy(ref.get());
        }
        std::printf("%s: walls %d/%d floor %d/%d bodies %d/%d tunnelled; left pressed into a wall or the floor %d\n",
                    kind.name, walls.tunnels, walls.shots, floor.tunnels, floor.shots, bodies.tunnels, bodies.shots,
                    walls.embedded + floor.embedded + bodies.embedded);
        total += walls.tunnels + floor.tunnels + bodies.tunnels;
    }
    std::printf("tunnels=%d\n", total);
    return 0;
}
