/*
 * Alternates two pictures by age, then destroys its object once life is exceeded.
 */
#include "items/struja.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"

namespace game {

namespace {
constexpr float kFlicker = 0.05f;  // each picture's time on screen
}

void struja::update() {
    timer += clock().deltaTime();
    if (timer > life) {
        scene().destroy(&gameObject());
        return;
    }
    if (auto* r = gameObject().get<eng::SpriteRenderer>()) {
        // At 0.12 seconds the quotient 2.4 cuts to 2, so picture 0 shows again.
        const eng::SpritePtr& next = frames[size_t(timer / kFlicker) % 2];
        if (next) r->sprite = next;
    }
}

ENG_DEFINE_INSPECT(struja, STRUJA_FIELDS)

}  // namespace game
