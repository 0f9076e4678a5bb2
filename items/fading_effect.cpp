/*
 * Start records the spawned scale and opacity, and each update works out both afresh from those
 * and the age, while the drift adds up frame by frame.
 */
#include "items/fading_effect.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace game {

void fadingEffect::start() {
    baseScale_ = gameObject().localScale();
    if (auto* r = gameObject().get<eng::SpriteRenderer>()) baseAlpha_ = r->color.a;
    if (auto* voice = gameObject().get<eng::AudioSource>()) voice->play();
}

void fadingEffect::update() {
    float dt = clock().deltaTime();
    age += dt;
    // Past this check life is above zero, so the division below is sound.
    if (age >= life || life <= 0) {
        scene().destroy(&gameObject());
        return;
    }
    float k = age / life;
    // Halfway through, a grow of 3 gives 2: twice the starting size.
    float s = eng::lerp(1, grow, k);
    gameObject().setLocalScale(baseScale_ * s);
    eng::Vec3 p = gameObject().position();
    gameObject().setPosition(eng::Vec3(p.xy() + drift * dt, p.z));
    // Full strength for the first third, then away to nothing.
    if (auto* r = gameObject().get<eng::SpriteRenderer>())
        r->color.a = baseAlpha_ * eng::clamp(1.5f * (1 - k), 0, 1);
}

ENG_DEFINE_INSPECT(fadingEffect, FADING_EFFECT_FIELDS)

}  // namespace game
