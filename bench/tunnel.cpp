// Does anything fast pass through what it should hit? In the real sandbox with a settled pile
// of collapsed ragdolls, fast things are launched as the game launches them: bullets (a small
// mass pushed once by a force of 1500 for one step), arrows (the same push on a long thin
// body), thrown things at the capped throw speed and ragdolls fired by the cannon (a push of
// 100000 on the first part). They are aimed at the walls, into the floor and at body parts of
// the pile. Counts as a tunnel: anything ending up beyond a wall or under the floor's top, or
// a shot that gets past the body part it was aimed at without touching anything on the way.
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
#include "engine/render.h"

namespace {

constexpr float kWallInside = 44;  // the sandbox's walls start here on either side
constexpr float kBulletForce = 1500;
constexpr float kCannonForce = 100000;
constexpr float kThrowSpeed = 25;

// Where the shot was when any of its bodies first touched anything (one record for all the
// parts of a fired ragdoll).
struct Touch {
    bool touched = false;
    eng::Vec2 at;
};
Touch touch;

struct FirstTouch : eng::Behaviour {
    void onCollisionEnter(const eng::Collision&) override {
        if (touch.touched) return;
        touch.touched = true;
        touch.at = gameObject().position().xy();
    }
};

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

// Every body of the thing (a ragdoll has eleven) stays inside the walls and on the floor.
bool escaped(const eng::GameObject& root) {
    for (eng::RigidBody* rb : root.getInHierarchy<eng::RigidBody>()) {
        eng::Vec2 p = rb->position();
        if (std::fabs(p.x) > kWallInside || p.y < content::kGroundTop - 0.05f) return true;
    }
    return false;
}

struct Tally {
    int shots = 0, tunnels = 0;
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
                from = {side * pick.range(20.0f, 38.0f), pick.range(2.0f, 20.0f)};
                to = {side * (kWallInside + 1), from.y + pick.range(-3.0f, 3.0f)};
            } else if (aim == 1) {
                from = {pick.range(-38.0f, 38.0f), pick.range(8.0f, 25.0f)};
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
            touch = {};
            eng::GameObject* shot = kind.launch(box, from, dir);
            if (!shot) continue;
            Tally& t = aim == 0 ? walls : aim == 1 ? floor : bodies;
            ++t.shots;
            eng::Ref<eng::GameObject> ref(shot);
            bool tunnel = false;
            for (int f = 0; f < 60 && ref; ++f) {
                box.frames(1);
                if (ref && escaped(*ref)) tunnel = true;
            }
            if (part && ref) {
                // It must have touched something no further along its way than the part.
                float along = dist + 0.5f;
                if (!touch.touched) tunnel = true;
                else {
                    eng::Vec2 d = touch.at - from;
                    if (d.x * dir.x + d.y * dir.y > along) tunnel = true;
                }
            }
            t.tunnels += tunnel;
            if (ref) box.scene().destroy(ref.get());
        }
        std::printf("%s: walls %d/%d floor %d/%d bodies %d/%d tunnelled\n", kind.name, walls.tunnels, walls.shots,
                    floor.tunnels, floor.shots, bodies.tunnels, bodies.shots);
        total += walls.tunnels + floor.tunnels + bodies.tunnels;
    }
    std::printf("tunnels=%d\n", total);
    return 0;
}
