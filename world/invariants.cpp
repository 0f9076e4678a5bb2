/*
 * Checks the scene in a fixed order and returns a message for the first rule found broken.
 * Objects, clock and body count come first because they need no display; camera, rope and
 * held-thing checks follow only when the scene has one. It changes nothing in the scene itself.
 */
#include "world/invariants.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stickPress.h"
#include "tools/spawn_place.h"
#include "world/camera_limits.h"
#include "world/display.h"
#include "world/slow_motion.h"

namespace game {

namespace {

bool finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string str(eng::Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", double(v.x), double(v.y));
    return buf;
}

}  // namespace

std::string brokenInvariant(eng::Scene& scene) {
    for (eng::GameObject* o : scene.objects()) {
        // Objects no longer alive are passed over, so their leftover values cannot fail the check.
        if (!o->alive()) continue;
        eng::Vec3 p = o->position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(o->rotation()))
            return "position of " + o->name() + " is not finite";
        if (auto* body = o->get<eng::RigidBody>()) {
            if (!finite(body->position())) return "body position of " + o->name() + " is not finite";
            if (!finite(body->velocity()) || !std::isfinite(body->angularVelocity()))
                return "velocity of " + o->name() + " is not finite: " + str(body->velocity());
        }
    }
    const eng::Clock& clock = scene.clock();
    // The comparison is exact, so a scale part way between the two speeds counts as broken.
    if (clock.timeScale() != normalSpeed(scene) && clock.timeScale() != kSlowMotionScale)
        return "time scale is " + std::to_string(clock.timeScale()) + ", neither the normal speed nor slow motion's";
    if (clock.stepsThisFrame() > clock.maxStepsPerFrame)
        return "a frame ran " + std::to_string(clock.stepsThisFrame()) + " physics steps";
    if (spawnGuard* guard = spawnGuard::of(scene))
        if (guard->bodyCeiling > 0 && scene.physics().bodyCount() > guard->bodyCeiling)
            return std::to_string(scene.physics().bodyCount()) + " bodies, over the ceiling of " +
                   std::to_string(guard->bodyCeiling);
    display* d = display::of(scene);
    if (!d) return {};
    // Zoom steps may end a step past their limits; a pinch and a pan stay within them.
    if (eng::Camera* cam = scene.mainCamera()) {
        eng::Vec2 c = cam->gameObject().position().xy();
        // Written as a negated range so that NaN, which fails every comparison, is reported too.
        // The 1e-4 allows for float rounding.
        if (!(cam->halfHeight >= kZoomInFloor - kZoomStep - 1e-4f && cam->halfHeight <= kLargestHalfHeight + 1e-4f))
            return "the camera's half-height is " + std::to_string(cam->halfHeight) + ", past the zoom limits";
        if (!(c.x >= kPanMinX && c.x <= kPanMaxX && c.y >= kPanMinY && c.y <= kPanMaxY))
            return "the camera is at " + str(c) + ", past the pan limits";
    }
    // Link i pairs entry i of both lists, so unequal lengths would leave an end without its
    // partner.
    if (d->ropeList.size() != d->ropeList2.size())
        return "ropeList has " + std::to_string(d->ropeList.size()) + " entries, ropeList2 " +
               std::to_string(d->ropeList2.size());
    // The hold is recorded twice, here and in the thing's own stickPress, and both must agree. An
    // empty reference passes as nothing held.
    if (eng::GameObject* held = d->pressedInst.get()) {
        auto* grab = held->get<stickPress>();
        if (!grab || !grab->press) return "pressedInst " + held->name() + " does not know it is held";
    }
    return {};
}

}  // namespace game
