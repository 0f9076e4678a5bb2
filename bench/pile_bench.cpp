// The pile: the ragdoll slot pressed once a frame in the real sandbox, as a player hammering
// the button would. Prints the slowest frame and where the time goes as the pile grows:
//   presses=400 frames=... spawned=... refused=... bodies=... ms_mean=... ms_p99=... ms_max=...
// and, every 50 presses, "  at N: bodies=... ms_max_last50=...".
//
// usage: bench_pile_bench [presses=400] [settle=120] [ceiling=0 (0: the game's own)]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
    int presses = std::max(1, argc > 1 ? std::atoi(argv[1]) : 400);
    int settle = std::max(0, argc > 2 ? std::atoi(argv[2]) : 120);
    long ceiling = argc > 3 ? std::atol(argv[3]) : 0;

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
    eng::Button* slot = scene.find("StickSlot")->get<eng::Button>();
    game::display* d = game::display::of(scene);

    std::vector<double> ms;
    double worstSpan = 0;
    for (int f = 0; f < presses + settle; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        if (f < presses) slot->press();
        game.frame(kDt);
        double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms.push_back(t);
        worstSpan = std::max(worstSpan, t);
        if ((f + 1) % 50 == 0) {
            std::printf("  at %d: bodies=%zu ms_max_last50=%.2f\n", f + 1, scene.physics().bodyCount(), worstSpan);
            worstSpan = 0;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double t : ms) mean += t;
    mean /= double(ms.size());
    size_t spawned = d->globalList.size();
    std::printf("presses=%d frames=%zu spawned=%zu refused=%zu bodies=%zu ms_mean=%.2f ms_p99=%.2f ms_max=%.2f\n",
                presses, ms.size(), spawned, size_t(presses) - spawned, scene.physics().bodyCount(), mean,
                sorted[sorted.size() * 99 / 100], sorted.back());
    return 0;
}
