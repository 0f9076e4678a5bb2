#include "items/flipbook.h"

#include "engine/clock.h"
#include "engine/game_object.h"

namespace game {

void flipbook::update() {
    if (frames.empty() || frameTime <= 0) return;
    shown += clock().deltaTime();
    if (shown < frameTime) return;
    shown -= frameTime;
    if (shown >= frameTime) shown = 0;  // a long frame skips ahead rather than racing to catch up
    frame = (frame + 1) % int(frames.size());
    if (auto* r = gameObject().get<eng::SpriteRenderer>()) r->sprite = frames[size_t(frame)];
}

ENG_DEFINE_INSPECT(flipbook, FLIPBOOK_FIELDS)

}  // namespace game
