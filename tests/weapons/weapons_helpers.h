// Helpers shared by the weapon tests: a ragdoll standing on the floor, taking hold of a thing
// where it lies, counting what the scene holds and what was played, and touching a body part
// with a behaviour's contact handler as Box2D would report it.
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
#include "tests/support/scenario.h"
#include "world/display.h"

namespace weapons_test {

constexpr int kSettleFrames = 120;
constexpr eng::Vec2 kRagdollAt{3, -4.5f};

inline game::stick& stickOf(eng::GameObject* root) {
    game::stick* s = root ? root->get<game::stick>() : nullptr;
    if (!s) throw std::runtime_error("not a ragdoll");
    return *s;
}

// A ragdoll standing on the floor at x.
inline eng::GameObject* landed(Scenario& s, float x = kRagdollAt.x, const std::string& kind = "Stick") {
    eng::GameObject* r = s.spawn(kind, {x, 1.5f});
    s.step(kSettleFrames);
    return r;
}

inline eng::Vec2 torsoOf(eng::GameObject* root) { return stickOf(root).part(1)->position().xy(); }

// Spawns a thing in the air and takes hold of it at once by the middle of its picture; from
// then on its origin is where the finger is.
inline eng::GameObject* held(Scenario& s, const std::string& name, eng::Vec2 at) {
    eng::GameObject* t = s.spawn(name, at);
    eng::Vec2 middle = t->get<eng::SpriteRenderer>()->sprite->bounds().center();
    t->setPosition(at - middle);
    s.touchDown(at);
    EXPECT_TRUE(game::stickPress::isHeld(*t)) << name;
    return t;
}

// Live objects with this name.
inline size_t countNamed(Scenario& s, const std::string& name) {
    size_t n = 0;
    for (eng::GameObject* o : s.scene().objects())
        if (o->alive() && !o->destroyScheduled() && o->name() == name) ++n;
    return n;
}

inline size_t cries(Scenario& s) { return s.mixer().count("cry1") + s.mixer().count("cry2"); }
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
