// The helpers every folder's tests share, on top of the scenario fixture: ragdolls standing on
// the floor and their parts, things taken hold of, plain draggable things with chosen names,
// and counting what the scene holds. One home, one argument order: the kind, then where.
//
//   Scenario s;
//   eng::GameObject* r = landed(s, "Stick2", 3);      // standing on the floor at x = 3
//   eng::GameObject* knife = held(s, "noz1", {0, -3}); // in the finger
//   EXPECT_EQ(countCopies(s, "blood"), 1);
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/scenario.h"

namespace support {

// A fall from the spawn height to the floor, and rest.
constexpr int kSettleFrames = 120;

// The ragdoll behaviour on a ragdoll's root; throws (failing the test) on anything else.
inline game::stick& stickOf(eng::GameObject* root) {
    game::stick* s = root ? root->get<game::stick>() : nullptr;
    if (!s) throw std::runtime_error("not a ragdoll");
    return *s;
}

// A ragdoll of this kind spawned above x and left to land and stand.
inline eng::GameObject* landed(Scenario& s, const std::string& kind, float x = 0) {
    eng::GameObject* r = s.spawn(kind, {x, 1.5f});
    s.step(kSettleFrames);
    return r;
}

inline eng::GameObject& part(eng::GameObject* root, size_t i) { return *stickOf(root).part(i); }
inline eng::Vec2 partAt(eng::GameObject* root, size_t i) { return part(root, i).position().xy(); }
inline eng::GameObject& torso(eng::GameObject* root) { return part(root, game::ragdoll::kTorsoPart); }
inline eng::Vec2 torsoAt(eng::GameObject* root) { return torso(root).position().xy(); }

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

// A plain draggable box named `name` (so that its copy is `name(Clone)`), tagged as asked.
inline void addThing(Scenario& s, const std::string& name, const std::string& tag = "Untagged",
                     eng::Vec2 halfSize = {0.5f, 0.3f}) {
    s.scene().templates().add(std::make_shared<eng::Template>(eng::Template{name, [tag, halfSize](eng::GameObject& root) {
        root.setTag(tag);
        auto& body = root.add<eng::RigidBody>();
        body.setMass(0.5f);
        root.add<eng::BoxCollider>(halfSize);
        root.add<game::stickPress>().rig = &body;
    }}));
}

// Live objects of the scene with this name, those already marked for destruction included.
inline std::vector<eng::GameObject*> named(Scenario& s, std::string_view name) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : s.scene().objects())
        if (o->alive() && o->name() == name) out.push_back(o);
    return out;
}

// Live objects with this name that are staying (not marked for destruction).
inline size_t countNamed(Scenario& s, std::string_view name) {
    size_t n = 0;
    for (eng::GameObject* o : named(s, name))
        if (!o->destroyScheduled()) ++n;
    return n;
}
inline int countCopies(Scenario& s, const std::string& templateName) {
    return int(countNamed(s, templateName + "(Clone)"));
}

// The newest live object with this name (the last spawned), or null.
inline eng::GameObject* lastNamed(Scenario& s, std::string_view name) {
    std::vector<eng::GameObject*> all = named(s, name);
    return all.empty() ? nullptr : all.back();
}

// The first spawned copy of a template, or null.
inline eng::GameObject* firstCopy(Scenario& s, const std::string& templateName) {
    for (eng::GameObject* o : s.scene().objects())
        if (o->name() == templateName + "(Clone)") return o;
    return nullptr;
}

inline size_t cries(Scenario& s) { return s.mixer().count("cry1") + s.mixer().count("cry2"); }

}  // namespace support
