// Helpers of the weapon tests, over the shared ones (tests/support/helpers.h): where the target
// stands, counting splashes, and touching a body part with a behaviour's contact handler as
// Box2D would report it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/helpers.h"
#include "world/display.h"

namespace weapons_test {

using namespace support;

constexpr eng::Vec2 kRagdollAt{3, -4.5f};

inline size_t splashes(Scenario& s) { return countNamed(s, "blood(Clone)"); }

// What a contact of `self` with `other` at `point` tells a behaviour.
inline eng::Collision contactWith(eng::GameObject& other, eng::Vec2 point) {
    eng::Collision c;
    c.gameObject = &other;
    c.collider = other.get<eng::Collider>();
    c.contacts = {{point, {0, 1}}};
    return c;
}
inline eng::Collision contactWith(eng::GameObject& other) { return contactWith(other, other.position().xy()); }

// Marks a thing as held without a finger, for handlers driven directly.
inline void setHeld(eng::GameObject& thing, bool on) { thing.get<game::stickPress>()->press = on; }

}  // namespace weapons_test
