// Cost of standing ragdolls: N figures of the four kinds spawned side by side on a floor, each
// frame run through the scene (their `stick` and `stickPress` behaviours, motors, contacts).
// Prints one line:
//   ragdolls=N bodies=... ms_per_frame=... standing=...
//
// usage: bench_ragdoll_bench [ragdolls=20] [frames=600] [runs=3]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "content/ragdoll_looks.h"
#include "content/ragdoll_template.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kGap = 1.5f;  // between figures, so they stand apart

struct Result {
    double ms = 0;
    size_t bodies = 0;
    int standing = 0;
};

Result run(int ragdolls, int frames) {
    eng::Services services;
    eng::Input input;
    eng::Random random{1};
    eng::Scene scene(services, input, random);
    for (const content::RagdollLook& look : content::ragdollKinds())
        scene.templates().add(content::ragdollTemplate(look));
    scene.finishLoad();
    float width = float(ragdolls) * kGap + 4;
    eng::GameObject& floor = scene.create("floor");
    floor.setPosition(eng::Vec2{0, -0.5f});
    floor.add<eng::BoxCollider>(eng::Vec2{width, 1});
    std::vector<eng::Ref<eng::GameObject>> figures;
    for (int i = 0; i < ragdolls; ++i) {
        const auto& look = content::ragdollKinds()[size_t(i) % 4];
        float x = -width / 2 + 2 + float(i) * kGap;
        figures.emplace_back(&scene.spawn(*scene.templates().find(look.name), eng::Vec3(x, 1.6f, 100), 0));
    }
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        input.newFrame();
        scene.frame(kDt);
    }
    auto t1 = std::chrono::steady_clock::now();
    Result r;
    r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
    r.bodies = scene.physics().bodyCount();
    for (auto& f : figures)
        if (f && f->get<game::stick>()->stay) ++r.standing;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int ragdolls = std::max(1, argc > 1 ? std::atoi(argv[1]) : 20);
    int frames = std::max(1, argc > 2 ? std::atoi(argv[2]) : 600);
    int runs = std::max(1, argc > 3 ? std::atoi(argv[3]) : 3);
    // The best of a few runs, to keep other load on the machine out of it.
    Result best;
    best.ms = 1e30;
    for (int i = 0; i < runs; ++i) {
        Result r = run(ragdolls, frames);
        if (r.ms < best.ms) best = r;
    }
    std::printf("ragdolls=%d bodies=%zu ms_per_frame=%.3f standing=%d\n", ragdolls, best.bodies, best.ms,
                best.standing);
    return 0;
}
