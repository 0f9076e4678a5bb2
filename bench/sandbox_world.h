// The real sandbox scene on recording services, for the whole-scene benchmarks: ragdolls
// spawned on a grid above the floor, standing or collapsed, and things dropped above them.
#pragma once
#include <sys/resource.h>

#include <algorithm>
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
constexpr float kHighestRow = 16;     // the ceiling is at 20
constexpr int kWaveFrames = 120;      // a wave falls and collapses before the next comes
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
    float ragdollTop_ = content::kGroundTop;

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

    // Rows of figures from the floor up, the four kinds in turn. More than fit under the
    // ceiling come in waves: each wave falls and collapses for a moment, and the next starts
    // above what is there, as a player pressing the slot again and again would pile them up.
    std::vector<eng::Ref<eng::GameObject>> ragdolls(int n, bool collapsed) {
        std::vector<eng::Ref<eng::GameObject>> out;
        const int perRow = int((kRight - kLeft) / kColumnGap);
        float base = content::kGroundTop + kStandHeight;
        int row = 0;
        for (int i = 0; i < n; ++i) {
            if (i % perRow == 0 && i > 0) ++row;
            if (base + float(row) * kRowGap > kHighestRow) {
                frames(kWaveFrames);
                base = top() + kStandHeight;
                row = 0;
            }
            int col = i % perRow;
            float x = kLeft + float(col) * kColumnGap + (row % 2 ? kColumnGap / 2 : 0);
            float y = base + float(row) * kRowGap;
            eng::GameObject* r = scene().spawn(kRagdollKinds[i % 4], eng::Vec3(x, y, 100), 0);
            if (!r) continue;
            if (collapsed)
                if (auto* st = r->get<game::stick>()) st->stayOff();
            out.emplace_back(r);
        }
        ragdollTop_ = std::max(top(), base + float(row) * kRowGap) + 1;
        return out;
    }
    // The highest body in the scene, or the floor.
    float top() {
        float y = content::kGroundTop;
        for (eng::GameObject* o : scene().objects())
            if (auto* rb = o->get<eng::RigidBody>(); rb && rb->bodyType() == eng::BodyType::Dynamic)
                y = std::max(y, rb->position().y);
        return y;
    }
    // Just above the figures that `ragdolls` made.
    float ragdollTop() const { return ragdollTop_; }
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
