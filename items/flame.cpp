#include "items/flame.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/random.h"

namespace game {

void flame::start() {
    baseScale_ = gameObject().localScale();
    // Flames of the same kind side by side should not beat in step.
    timer = random().range(0.0f, frameTime * float(frames.size() + 1));
}

void flame::update() {
    float before = timer;
    timer += clock().deltaTime();
    auto* r = gameObject().get<eng::SpriteRenderer>();
    if (r && !frames.empty()) r->sprite = frames[size_t(timer / frameTime) % frames.size()];
    // A new height to lean towards at each picture, eased into.
    if (int(before / frameTime) != int(timer / frameTime)) target_ = 1 + random().range(-flicker, flicker);
    now_ += (target_ - now_) * 0.35f;
    float width = 1.5f - 0.5f * now_;  // a taller flame is a thinner one
    gameObject().setLocalScale({baseScale_.x * width, baseScale_.y * now_});
    // Whatever the candle or the logs lean to, a flame burns upward.
    gameObject().setRotation(0);
}

}  // namespace game
