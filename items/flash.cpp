#include "items/flash.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"

namespace game {

namespace {
constexpr float kFadeFrom = 0.45f;  // of the life: from here on it fades out
}  // namespace

void flash::update() {
    eng::GameObject& self = gameObject();
    float k = std::min(timer / life, 1.0f);
    // Fast at first, then slowing: a blast, not a balloon.
    float swell = 1.0f - (1.0f - k) * (1.0f - k);
    float s = 0.55f + (0.45f + growth) * swell;
    if (auto* r = self.getInChildren<eng::SpriteRenderer>()) {
        r->gameObject().setLocalScale({s, s});
        if (!frames.empty()) r->sprite = frames[std::min(frames.size() - 1, size_t(k * float(frames.size())))];
        r->color.a = k < kFadeFrom ? 1.0f : std::max(0.0f, 1.0f - (k - kFadeFrom) / (1.0f - kFadeFrom));
    }
    if (timer > life) scene().destroy(&self);
    timer += clock().deltaTime();
}

void flash::inspect(eng::Inspector& out) const {
    out.field("timer", timer);
    out.field("life", life);
}

}  // namespace game
