// The pile: the ragdoll slot pressed once a frame in the real sandbox, as a player hammering
// the button would, then the slot of every other thing in turn, then the pile left to settle.
// Prints how many were spawned and refused and the frames while it grows and once it has
// settled:
//   figures=400 things=100 spawned_figures=... spawned_things=... refused=... bodies=...
//   ms_mean=... ms_p95=... ms_max=... settled_p95=... settled_max=... resting=...
// and, every 50 frames, "  at N: bodies=... resting=... ms_max_last50=...".
//
// usage: bench_pile_bench [figures=400] [things=100] [settle=600 frames] [ceiling=0 (0: the game's own)]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/scenes.h"
#include "engine/ads_sdk.h"
#include "engine/audio.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "platform/desktop_platform.h"
#include "tools/spawn_place.h"
#include "world/display.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    int figures = std::max(0, argc > 1 ? std::atoi(argv[1]) : 400);
    int things = std::max(0, argc > 2 ? std::atoi(argv[2]) : 100);
    int settle = std::max(1, argc > 3 ? std::atoi(argv[3]) : 600);
    long ceiling = argc > 4 ? std::atol(argv[4]) : 0;

    platform::RecordingPlatform platform(eng::PlatformId::Other);
    eng::MemorySettings settings;
    eng::RecordingMixer mixer;
    eng::NoAdsSdk ads;
    eng::Services services;
    services.platform = &platform;
    services.settings = &settings;
    services.mixer = &mixer;
    services.ads = &ads;
    eng::Game game(services, content::gameScenes(), 1);
    game.input().setScreenSize({1280, 720});
    game.loadSceneNow(1);
    eng::Scene& scene = game.scene();
    if (ceiling > 0) {
        game::spawnGuard* g = game::spawnGuard::of(scene);
        g->bodyCeiling = size_t(ceiling);
        g->effectsReserve = size_t(ceiling) / 5;
    }
    // The slots: the figure's, then every other thing's on the three pages.
    auto slotOf = [&](const std::string& thing) -> eng::Button* {
        eng::GameObject* o = scene.find(thing + "Slot");
        return o ? o->get<eng::Button>() : nullptr;
    };
    eng::Button* figureSlot = slotOf("Stick");
    std::vector<eng::Button*> thingSlots;
    for (const content::Family& f : content::families())
        for (const content::CatalogueEntry& e : f.entries)
            if (e.thing && e.thing->name.rfind("Stick", 0) != 0)
                if (eng::Button* b = slotOf(e.thing->name)) thingSlots.push_back(b);
    if (!figureSlot || thingSlots.empty()) {
        std::fprintf(stderr, "no slots to press\n");
        return 1;
    }
    game::display* d = game::display::of(scene);

    std::vector<double> growing, settled;
    double worstSpan = 0;
    size_t figuresBefore = 0;
    const int presses = figures + things;
    for (int f = 0; f < presses + settle; ++f) {
        if (f == figures) figuresBefore = d->globalList.size();
        auto t0 = std::chrono::steady_clock::now();
        if (f < figures)
            figureSlot->press();
        else if (f < presses)
            thingSlots[size_t(f - figures) % thingSlots.size()]->press();
        game.frame(kDt);
        double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        (f < presses + settle / 2 ? growing : settled).push_back(t);
        worstSpan = std::max(worstSpan, t);
        if ((f + 1) % 50 == 0) {
            std::printf("  at %d: bodies=%zu resting=%d ms_max_last50=%.2f\n", f + 1, scene.physics().bodyCount(),
                        scene.physics().lastStep().resting, worstSpan);
            worstSpan = 0;
        }
    }
    if (figures >= presses) figuresBefore = d->globalList.size();
    double mean = 0;
    for (double t : growing) mean += t;
    mean /= double(std::max<size_t>(1, growing.size()));
    size_t spawned = d->globalList.size();
    std::printf("figures=%d things=%d spawned_figures=%zu spawned_things=%zu refused=%zu bodies=%zu ms_mean=%.2f "
                "ms_p95=%.2f ms_max=%.2f settled_p95=%.2f settled_max=%.2f resting=%d\n",
                figures, things, figuresBefore, spawned - figuresBefore, size_t(presses) - spawned,
                scene.physics().bodyCount(), mean, percentile(growing, 0.95), percentile(growing, 1.0),
                percentile(settled, 0.95), percentile(settled, 1.0), scene.physics().lastStep().resting);
    return 0;
}
