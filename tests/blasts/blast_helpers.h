// Shared set-up for the explosives and hazards tests: ragdolls standing on the floor, things
// lying beside them, arming a charge with the finger, and counting what a blast left behind.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/helpers.h"
#include "world/display.h"

namespace blast_test {

using namespace support;

constexpr float kFloorY = -5.6f;  // just above the floor: where small things come to rest

// A thing dropped onto the floor at x and come to rest.
inline eng::GameObject* lying(Scenario& s, const std::string& name, float x) {
    eng::GameObject* t = s.spawn(name, {x, -4.5f});
    s.step(60);
    return t;
}

// Takes hold of the thing with the finger and lets go, which arms a charge.
inline void arm(Scenario& s, eng::GameObject* thing) {
    s.touchDown(thing->position().xy());
    s.release();
}

inline eng::Vec2 torsoVelocity(eng::GameObject* ragdoll) {
    return stickOf(ragdoll).part(1)->get<eng::RigidBody>()->velocity();
}

inline bool anyColliderOn(eng::GameObject* thing) {
    for (auto* c : thing->getInHierarchy<eng::Collider>())
        if (c->enabled()) return true;
    return false;
}

inline bool anySpriteShown(eng::GameObject* thing) {
    for (auto* r : thing->getInHierarchy<eng::SpriteRenderer>())
        if (r->enabled()) return true;
    return false;
}

}  // namespace blast_test
