// Shared by the save tests: a sandbox with a scene built in it, the saved form of what is
// there, and the dump of the saved things for comparing two runs.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/json.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "tests/support/helpers.h"
#include "tests/support/scenario.h"
#include "world/display.h"
#include "world/sceneKeeper.h"
#include "world/scene_state.h"

namespace saves_test {

inline game::sceneKeeper& keeper(Scenario& s) {
    game::sceneKeeper* k = game::sceneKeeper::of(s.scene());
    if (!k) throw std::runtime_error("no sceneKeeper in the sandbox");
    return *k;
}

using support::stickOf;

// The dump (engine/dump.h) of every thing a save keeps, in the registry's order.
inline std::string dumpOfThings(Scenario& s) {
    std::vector<const eng::GameObject*> roots;
    for (eng::GameObject* o : game::savedThings(s.disp())) roots.push_back(o);
    return eng::dumpObjects(roots);
}

// What the dump leaves out of the saved things and play depends on, one line an object: its
// joints and motors, its body's flags and speed, its picture.
inline std::string physicalState(Scenario& s) {
    std::string out;
    char buf[160];
    for (eng::GameObject* root : game::savedThings(s.disp()))
        for (eng::GameObject* o : eng::objectsInOrder(*root)) {
            out += o->name();
            if (auto* h = o->get<eng::HingeJoint>()) out += h->useMotor() ? " hinge+motor" : " hinge";
            if (auto* b = o->get<eng::RigidBody>()) {
                std::snprintf(buf, sizeof buf, " body %d %d v %.4f %.4f w %.4f", int(b->bodyType()), int(b->freezeRotation()),
                              double(b->velocity().x), double(b->velocity().y), double(b->angularVelocity()));
                out += buf;
            }
            if (auto* r = o->get<eng::SpriteRenderer>(); r && r->sprite) out += " sprite " + r->sprite->name;
            out += '\n';
        }
    return out;
}

// Two dumps of the same things: every name, tag, flag and field the same, every number within
// `tolerance`. Adds a failure for each difference, with its place.
inline void expectSameDump(const std::string& a, const std::string& b, double tolerance, const std::string& what) {
    eng::json::Limits lim;
    lim.maxBytes = size_t(64) << 20;
    lim.maxValues = size_t(10) << 20;
    std::string why;
    auto va = eng::json::parse(a, lim, &why);
    ASSERT_TRUE(va) << why;
    auto vb = eng::json::parse(b, lim, &why);
    ASSERT_TRUE(vb) << why;
    int shown = 0;
    std::function<void(const eng::json::Value&, const eng::json::Value&, const std::string&)> cmp =
        [&](const eng::json::Value& x, const eng::json::Value& y, const std::string& at) {
            if (shown > 20) return;
            if (x.isNumber() && y.isNumber()) {
                if (std::abs(x.number() - y.number()) > tolerance + 1e-9)
                    ADD_FAILURE() << what << at << ": " << x.number() << " against " << y.number(), ++shown;
                return;
            }
            if (x.type() != y.type()) {
                ADD_FAILURE() << what << at << ": different kinds of value", ++shown;
                return;
            }
            if (x.isArray()) {
                if (x.items().size() != y.items().size()) {
                    ADD_FAILURE() << what << at << ": " << x.items().size() << " items against " << y.items().size(),
                        ++shown;
                    return;
                }
                for (size_t i = 0; i < x.items().size(); ++i) {
                    const eng::json::Value* name = x.items()[i].find("name");
                    cmp(x.items()[i], y.items()[i],
                        at + "[" + std::to_string(i) + (name && name->isString() ? " " + name->string() : "") + "]");
                }
                return;
            }
            if (x.isObject()) {
                if (x.members().size() != y.members().size()) {
                    ADD_FAILURE() << what << at << ": other fields", ++shown;
                    return;
                }
                for (size_t i = 0; i < x.members().size(); ++i) {
                    if (x.members()[i].first != y.members()[i].first) {
                        ADD_FAILURE() << what << at << ": field " << x.members()[i].first << " against "
                                      << y.members()[i].first, ++shown;
                        return;
                    }
                    cmp(x.members()[i].second, y.members()[i].second, at + "." + x.members()[i].first);
                }
                return;
            }
            if (!(x == y)) ADD_FAILURE() << what << at << ": differs", ++shown;
        };
    cmp(*va, *vb, "");
}

}  // namespace saves_test
