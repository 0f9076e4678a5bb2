// The real sandbox scene on recording services, for the whole-scene benchmarks: ragdolls
// spawned on a grid above the floor, standing or collapsed, and things dropped above them.
#pragma once
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/backgrounds.h"
#include "content/scenes.h"
#include "engine/ads_sdk.h"
#include "engine/audio.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/settings.h"
#include "platform/desktop_platform.h"
#include "platform/letterbox.h"
#include "ragdoll/stick.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
// Inside the sandbox's walls (at x = ±44), with room to spare.
constexpr float kLeft = -42, kRight = 42;
constexpr float kColumnGap = 1.1f, kRowGap = 2.6f;
constexpr float kStandHeight = 1.6f;  // root above the floor for a figure on its feet
const char* const kRagdollKinds[] = {"Stick", "Stick2", "Stick3", "Stick4"};

inline double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Sandbox {
    platform::RecordingPlatform platform{eng::PlatformId::Other};
    eng::MemorySettings settings;
    eng::RecordingMixer mixer;
    eng::NoAdsSdk ads;
    eng::Services services;
    std::unique_ptr<eng::Game> game;

    Sandbox() {
        services.platform = &platform;
        services.settings = &settings;
        services.mixer = &mixer;
        services.ads = &ads;
        game = std::make_unique<eng::Game>(services, content::gameScenes(), 1);
        game->input().setScreenSize(platform::kLogicalSize);
        game->loadSceneNow(1);
    }
    eng::Scene& scene() { return game->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->frame(kFrame);
    }

    // Rows of figures from the floor up, the four kinds in turn.
    std::vector<eng::Ref<eng::GameObject>> ragdolls(int n, bool collapsed) {
        std::vector<eng::Ref<eng::GameObject>> out;
        const int perRow = int((kRight - kLeft) / kColumnGap);
        for (int i = 0; i < n; ++i) {
            int row = i / perRow, col = i % perRow;
            float x = kLeft + float(col) * kColumnGap + (row % 2 ? kColumnGap / 2 : 0);
            float y = content::kGroundTop + kStandHeight + float(row) * kRowGap;
            eng::GameObject* r = scene().spawn(kRagdollKinds[i % 4], eng::Vec3(x, y, 100), 0);
            if (!r) continue;
            if (collapsed)
                if (auto* st = r->get<game::stick>()) st->stayOff();
            out.emplace_back(r);
        }
        return out;
    }
    // Top of the rows that `ragdolls(n)` fills.
    static float ragdollTop(int n) {
        const int perRow = int((kRight - kLeft) / kColumnGap);
        int rows = (n + perRow - 1) / perRow;
        return content::kGroundTop + float(rows) * kRowGap + 1;
    }
    // Things of the given templates, in turn, on a grid above `from`.
    int things(int m, const std::vector<std::string>& kinds, float from) {
        int made = 0;
        const float gap = 1.3f;
        const int perRow = int((kRight - kLeft) / gap);
        for (int i = 0; i < m && !kinds.empty(); ++i) {
            int row = i / perRow, col = i % perRow;
            float x = kLeft + float(col) * gap, y = from + 1 + float(row) * gap;
            made += scene().spawn(kinds[size_t(i) % kinds.size()], eng::Vec3(x, y, 50), 0) != nullptr;
        }
        return made;
    }
};

}  // namespace bench
