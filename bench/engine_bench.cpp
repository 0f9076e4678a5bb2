// Whole-scene physics cost: M bodies (pairs of boxes joined by a hinge) fall into a box, once
// through the engine (scene frames with behaviours, contact events and pose write-back) and once
// as the same bodies stepped directly on Box2D. Prints one line:
//   bodies=M engine_ms_per_step=... raw_ms_per_step=... ratio=...
//
// usage: bench_engine_bench [bodies=1000] [steps=300] [runs=3]
// 300 steps: the pile is still awake in both runs; later, whether it sleeps is down to chance.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"

namespace {

constexpr float kDt = eng::kPhysicsStep;  // one frame is one physics step
constexpr float kHalf = 0.25f;  // half size of each box
constexpr float kWallX = 10;
constexpr float kRowGap = 0.7f;
constexpr float kColumnGap = 1.0f;

// Where pair i starts: rows of pairs stacked above the floor.
b2Vec2 pairPosition(int i) {
    const int perRow = int((2 * kWallX - 1) / kColumnGap);
    int row = i / perRow, col = i % perRow;
    float x = -kWallX + 1 + float(col) * kColumnGap + (row % 2 ? 0.2f : 0.0f);
    return {x, 2 + float(row) * kRowGap};
}

// On stderr, so the two runs can be seen to simulate the same pile.
void report(const char* what, size_t bodies, int awake, double sumY) {
    std::fprintf(stderr, "%s: %zu bodies, %d awake, mean height %.2f\n", what, bodies, awake,
                 bodies ? sumY / double(bodies) : 0.0);
}

// A behaviour on every box, as the game has: it hears every contact and ticks each step.
struct Counter : eng::Behaviour {
    long contacts = 0, ticks = 0;
    void fixedUpdate() override { ++ticks; }
    void onCollisionEnter(const eng::Collision& c) override { contacts += long(c.contacts.size()); }
    void onCollisionStay(const eng::Collision& c) override { contacts += long(c.contacts.size()); }
};

double engineRun(int pairs, int steps) {
    eng::Services services;
    eng::Input input;
    eng::Random random{1};
    eng::Scene scene(services, input, random);
    scene.finishLoad();
    auto wall = [&](eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject& o = scene.create("wall");
        o.setPosition(at);
        o.add<eng::BoxCollider>(size);
    };
    wall({0, -0.5f}, {2 * kWallX + 2, 1});
    wall({-kWallX - 0.5f, 20}, {1, 40});
    wall({kWallX + 0.5f, 20}, {1, 40});
    for (int i = 0; i < pairs; ++i) {
        b2Vec2 p = pairPosition(i);
        eng::GameObject& root = scene.create("pair");
        root.setPosition(eng::Vec2{p.x, p.y});
        eng::RigidBody* left = nullptr;
        for (int side = 0; side < 2; ++side) {
            eng::GameObject& o = scene.create(side ? "right" : "left", &root);
            o.setLocalPosition(eng::Vec3(side ? kHalf : -kHalf, 0, 0));
            auto& rb = o.add<eng::RigidBody>();
            o.add<eng::BoxCollider>(eng::Vec2{2 * kHalf, 2 * kHalf});
            o.add<Counter>();
            if (!side) {
                left = &rb;
            } else {
                auto& h = o.add<eng::HingeJoint>();
                h.setAnchor({-kHalf, 0});
                h.setConnectedBody(left);
            }
        }
    }
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) {
        input.newFrame();
        scene.frame(kDt);
    }
    auto t1 = std::chrono::steady_clock::now();
    double y = 0;
    int awake = 0;
    for (eng::GameObject* o : scene.objects())
        if (auto* rb = o->get<eng::RigidBody>()) {
            y += rb->position().y;
            awake += rb->isAwake();
        }
    report("engine", scene.physics().bodyCount(), awake, y);
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / steps;
}

double rawRun(int pairs, int steps) {
    b2World world({0, -9.81f});
    world.SetContinuousPhysics(true);
    auto wall = [&](b2Vec2 at, b2Vec2 half) {
        b2BodyDef d;
        d.position = at;
        b2PolygonShape s;
        s.SetAsBox(half.x, half.y);
        b2FixtureDef f;
        f.shape = &s;
        f.friction = 0.4f;  // the engine's default
        world.CreateBody(&d)->CreateFixture(&f);
    };
    wall({0, -0.5f}, {kWallX + 1, 0.5f});
    wall({-kWallX - 0.5f, 20}, {0.5f, 20});
    wall({kWallX + 0.5f, 20}, {0.5f, 20});
    for (int i = 0; i < pairs; ++i) {
        b2Vec2 p = pairPosition(i);
        b2Body* bodies[2];
        for (int side = 0; side < 2; ++side) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            d.position = p + b2Vec2(side ? kHalf : -kHalf, 0);
            d.angularDamping = 0.05f;  // the engine's default
            bodies[side] = world.CreateBody(&d);
            b2PolygonShape s;
            s.SetAsBox(kHalf, kHalf);
            b2FixtureDef f;
            f.shape = &s;
            f.density = 1 / (4 * kHalf * kHalf);  // 1 kg, as the engine's default mass
            f.friction = 0.4f;
            bodies[side]->CreateFixture(&f);
        }
        b2RevoluteJointDef j;
        j.Initialize(bodies[0], bodies[1], p);
        world.CreateJoint(&j);
    }
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) world.Step(kDt, 8, 3);
    auto t1 = std::chrono::steady_clock::now();
    double y = 0;
    int awake = 0, count = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) {
            y += b->GetPosition().y;
            awake += b->IsAwake();
            ++count;
        }
    report("raw", size_t(count), awake, y);
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / steps;
}

}  // namespace

int main(int argc, char** argv) {
    int bodies = argc > 1 ? std::atoi(argv[1]) : 1000;
    int steps = argc > 2 ? std::atoi(argv[2]) : 300;
    int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    bodies = std::max(2, bodies - bodies % 2);
    steps = std::max(1, steps);
    runs = std::max(1, runs);
    // The best of a few runs each, interleaved, to keep other load on the machine out of it.
    double engine = 1e30, raw = 1e30;
    for (int r = 0; r < runs; ++r) {
        raw = std::min(raw, rawRun(bodies / 2, steps));
        engine = std::min(engine, engineRun(bodies / 2, steps));
    }
    std::printf("bodies=%d engine_ms_per_step=%.3f raw_ms_per_step=%.3f ratio=%.3f\n", bodies, engine, raw,
                engine / raw);
    return 0;
}
