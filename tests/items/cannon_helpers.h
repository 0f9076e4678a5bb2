// Shared by the cannon, rope and creature tests: ragdolls standing on the floor, plain things
// to grab, and a look at what a scene holds by name.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/scenario.h"
#include "world/display.h"
#include "world/names.h"

namespace cannon_test {

constexpr float kFloorY = -6;
constexpr int kSettleFrames = 120;

inline game::stick& stickOf(eng::GameObject* root) {
    game::stick* s = root ? root->get<game::stick>() : nullptr;
    if (!s) throw std::runtime_error("not a ragdoll");
    return *s;
}

inline eng::GameObject* landed(Scenario& s, const std::string& kind, float x) {
    eng::GameObject* r = s.spawn(kind, {x, 1.5f});
    s.step(kSettleFrames);
    return r;
}

inline eng::GameObject& torso(eng::GameObject* root) { return *stickOf(root).part(1); }

// A plain draggable box called `name` with this tag.
inline void addThing(Scenario& s, const std::string& name, const std::string& tag = "Untagged") {
    s.scene().templates().add(std::make_shared<eng::Template>(eng::Template{name, [tag](eng::GameObject& root) {
        root.setTag(tag);
        auto& body = root.add<eng::RigidBody>();
        body.setMass(0.5f);
        root.add<eng::BoxCollider>(eng::Vec2{0.5f, 0.5f});
        root.add<game::stickPress>().rig = &body;
    }}));
}

// Live objects of the scene with this name.
inline std::vector<eng::GameObject*> named(Scenario& s, std::string_view name) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : s.scene().objects())
        if (o->alive() && o->name() == name) out.push_back(o);
    return out;
}

}  // namespace cannon_test
