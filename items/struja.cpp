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
        const eng::SpritePtr& next = frames[int(timer / kFlicker) % 2];
        if (next) r->sprite = next;
    }
}

void struja::inspect(eng::Inspector& out) const {
    out.field("life", life);
    out.field("timer", timer);
}

}  // namespace game
