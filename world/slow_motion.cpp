/*
 * Drives slow motion through the clock's speed and two fields of display, a flag and a timer; a
 * start leaves the timer alone, which is why a second one adds no time.
 */
#include "world/slow_motion.h"

#include "engine/clock.h"
#include "engine/scene.h"
#include "world/display.h"
#include "world/speed.h"

namespace game {

float normalSpeed(eng::Scene& scene) {
    display* d = display::of(scene);
    return d && isSpeed(d->speed) ? d->speed : 1.0f;
}

void startSlowMotion(eng::Scene& scene) {
    scene.clock().setSpeed(kSlowMotionScale);
    if (display* d = display::of(scene)) d->slowMotionGo = true;
}

void endSlowMotion(eng::Scene& scene) {
    scene.clock().setSpeed(normalSpeed(scene));
    if (display* d = display::of(scene)) {
        d->slowMotionTimer = 0;
        d->slowMotionGo = false;
    }
}

void countSlowMotion(eng::Scene& scene, float dt) {
    display* d = display::of(scene);
    if (!d || !d->slowMotionGo) return;
    d->slowMotionTimer += dt;
    // Strictly more than the length: at exactly 0.5 it runs one frame more.
    if (d->slowMotionTimer > kSlowMotionLength) endSlowMotion(scene);
}

}  // namespace game
