/*
 * Freezes a whole thing by turning its non-static bodies kinematic, and thaws it by turning them
 * dynamic. No separate flag is stored: the body types are the state, so the freezing, carrying and
 * marking code all read it back from the bodies. The upkeep pass compares that state with two
 * parallel lists on the display, one of marks and one of the things they belong to, and has to run
 * again after a change for the marks to follow.
 */
#include "world/freeze.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/thing_record.h"
#include "world/display.h"
#include "world/names.h"
#include "world/undo.h"

namespace game {

namespace {

// The mark is drawn over the things, under the UI, this big (world units).
constexpr int kMarkOrder = 60;
constexpr float kMarkSize = 0.45f;

eng::GameObject& thingOf(eng::GameObject& obj) { return *obj.root(); }

std::vector<eng::RigidBody*> bodiesOf(eng::GameObject& thing) {
    std::vector<eng::RigidBody*> out;
    for (eng::GameObject* o : eng::objectsInOrder(thing))
        if (auto* b = o->get<eng::RigidBody>()) out.push_back(b);
    return out;
}

// The body the mark sits on: the thing's own, or a figure's torso (its heaviest part).
eng::RigidBody* markedBody(eng::GameObject& thing) {
    // Stays null when the thing has no bodies; on equal masses the strict comparison keeps the
    // earlier body.
    eng::RigidBody* best = nullptr;
    for (eng::RigidBody* b : bodiesOf(thing))
        if (!best || b->mass() > best->mass()) best = b;
    return best;
}

}  // namespace

bool isFrozen(eng::GameObject& obj) {
    // Works from the root, so any part of a thing gives the same answer, and one kinematic body is
    // enough.
    for (eng::RigidBody* b : bodiesOf(thingOf(obj)))
        if (b->bodyType() == eng::BodyType::Kinematic) return true;
    return false;
}

void setFrozen(display& d, eng::GameObject& obj, bool on) {
    eng::GameObject& thing = thingOf(obj);
    // Leaving before the act is opened means a call that changes nothing records no undo step.
    if (isFrozen(thing) == on) return;
    UndoAct act(d.scene(), on ? "freeze" : "unfreeze");
    act.before(&thing);
    for (eng::RigidBody* b : bodiesOf(thing)) {
        if (b->bodyType() == eng::BodyType::Static) continue;
        // Drops any tie carryFrozen made, so no body still follows a held one after the switch.
        b->setCarrier(nullptr);
        b->setBodyType(on ? eng::BodyType::Kinematic : eng::BodyType::Dynamic);
        b->setVelocity({0, 0});
        b->setAngularVelocity(0);
        if (!on) b->wakeUp();
    }
}

void carryFrozen(eng::RigidBody& held, bool on) {
    eng::GameObject& thing = thingOf(held.gameObject());
    for (eng::RigidBody* b : bodiesOf(thing)) {
        if (b->bodyType() != eng::BodyType::Kinematic) continue;
        // The held body leads and the other kinematic bodies follow it, so it must not become its
        // own carrier.
        if (b != &held) b->setCarrier(on ? &held : nullptr);
        if (!on) {
            // A kinematic body keeps its velocity until told otherwise, so without this the thing
            // would drift on after release.
            b->setVelocity({0, 0});
            b->setAngularVelocity(0);
        }
    }
}

void frozenUpkeep(display& d) {
    // One mark a frozen thing, kept beside the spawn registry; a mark whose thing thawed or went
    // goes too.
    std::vector<eng::Ref<eng::GameObject>>& marks = d.frozenMarks;
    std::vector<eng::Ref<eng::GameObject>>& of = d.frozenMarked;
    of.resize(marks.size());
    // Runs backwards so that an erase shifts only entries already visited: with three marks the
    // order is 2, 1, 0.
    for (size_t i = marks.size(); i-- > 0;) {
        eng::GameObject* thing = of[i].get();
        if (thing && !thing->destroyScheduled() && isFrozen(*thing)) continue;
        if (eng::GameObject* m = marks[i].get()) d.scene().destroy(m);
        marks.erase(marks.begin() + long(i));
        of.erase(of.begin() + long(i));
    }
    for (auto& entry : d.globalList) {
        eng::GameObject* thing = entry.get();
        if (!thing || thing->destroyScheduled() || !isFrozen(*thing)) continue;
        auto it = std::find_if(of.begin(), of.end(), [&](const auto& r) { return r.get() == thing; });
        if (it == of.end()) {
            eng::GameObject& m = d.scene().create("frozenMark");
            m.setLocalScale({kMarkSize, kMarkSize});
            auto& r = m.add<eng::SpriteRenderer>();
            r.sprite = d.frozenSprite;
            r.sortingLayer = std::string(names::kLayerUi);
            r.sortingOrder = kMarkOrder;
            marks.emplace_back(&m);
            of.emplace_back(thing);
            // Growing the vector may invalidate the iterator, so it is taken afresh; its index
            // also finds the mark in the parallel list.
            it = of.end() - 1;
        }
        eng::GameObject* m = marks[size_t(it - of.begin())].get();
        if (eng::RigidBody* b = markedBody(*thing); m && b) m->setPosition(eng::Vec3(b->position(), 0));
    }
}

}  // namespace game
