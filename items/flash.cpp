#include "items/flash.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "world/preferences.h"

namespace game {

namespace {
constexpr float kFadeFrom = 0.45f;  // of the life: from here on it fades out
}  // namespace

void flash::start() {
    if (auto* voice = gameObject().get<eng::AudioSource>()) voice->play();
}

void flash::update() {
    eng::GameObject& self = gameObject();
    if (drift != eng::Vec2{}) {
        eng::Vec3 p = self.position();
        self.setPosition(eng::Vec3(p.xy() + drift * clock().deltaTime(), p.z));
    }
    float k = std::min(timer / life, 1.0f);
    // Fast at first, then slowing: a blast, not a balloon.
    float swell = 1.0f - (1.0f - k) * (1.0f - k);
    float s = 0.55f + (0.45f + growth) * swell;
    float a = k < kFadeFrom ? 1.0f : std::max(0.0f, 1.0f - (k - kFadeFrom) / (1.0f - kFadeFrom));
    // With fewer flashes the burst is drawn smaller and dimmer (smoke that drifts is no flash).
    if (drift == eng::Vec2{} && preferences::of(scene()).fewerFlashes) {
        s *= preferences::kCalmFlashScale;
        a *= preferences::kCalmFlashAlpha;
    }
    if (auto* r = self.getInChildren<eng::SpriteRenderer>()) {
        r->gameObject().setLocalScale({s, s});
        if (!frames.empty()) r->sprite = frames[std::min(frames.size() - 1, size_t(k * float(frames.size())))];
        r->color.a = a;
    }
    if (timer > life) scene().destroy(&self);
    timer += clock().deltaTime();
}

void flash::inspect(eng::Inspector& out) const {
    out.field("timer", timer);
    out.field("life", life);
    out.field("drift", drift);
}

}  // namespace game
