// Small helpers shared by the ragdoll tests: spawning a figure that has landed, reaching its
// parts, and plain draggable things with chosen names for the grab's name table.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/scenario.h"
#include "world/display.h"

namespace ragdoll_test {

constexpr int kSettleFrames = 120;  // the fall from the spawn height to the floor, and rest

inline game::stick& stickOf(eng::GameObject* root) {
    game::stick* s = root ? root->get<game::stick>() : nullptr;
    if (!s) throw std::runtime_error("not a ragdoll");
    return *s;
}

// A ragdoll standing on the floor at x.
inline eng::GameObject* landed(Scenario& s, const std::string& kind, float x = 0) {
    eng::GameObject* r = s.spawn(kind, {x, 1.5f});
    s.step(kSettleFrames);
    return r;
}

inline eng::GameObject& part(eng::GameObject* root, size_t i) { return *stickOf(root).part(i); }
inline eng::Vec2 at(eng::GameObject* root, size_t i) { return stickOf(root).part(i)->position().xy(); }

// A plain draggable box named `name` (so that its copy is `name(Clone)`), tagged as asked.
inline void addThing(Scenario& s, const std::string& name, const std::string& tag = "Untagged") {
    s.scene().templates().add(std::make_shared<eng::Template>(eng::Template{name, [tag](eng::GameObject& root) {
        root.setTag(tag);
        auto& body = root.add<eng::RigidBody>();
        body.setMass(0.5f);
        root.add<eng::BoxCollider>(eng::Vec2{0.5f, 0.3f});
        root.add<game::stickPress>().rig = &body;
    }}));
}

// Takes hold of a thing lying at `where` and drags it to `to`.
inline void grabAndDrag(Scenario& s, eng::Vec2 where, eng::Vec2 to, int frames = 20) {
    s.touchDown(where);
    s.dragTo(to, frames);
}

}  // namespace ragdoll_test
