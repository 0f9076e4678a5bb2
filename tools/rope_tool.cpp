#include "world/rope_tool.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "world/display.h"
#include "world/names.h"
#include "world/undo.h"

namespace game {

namespace {

constexpr float kLineWidth = 0.05f;
constexpr int kLineOrder = 50;
// Two things tied with their origins on top of each other would make a rope of no length,
// which the physics cannot hold; the shortest rope is a hair longer than that.
constexpr float kShortestRope = 0.005f;

// An object counts as there only while it is alive and not on its way out this frame.
GameObject* present(const Ref<GameObject>& r) {
    GameObject* o = r.get();
    return o && !o->destroyScheduled() ? o : nullptr;
}

// The per-rope records run beside ropeList/ropeList2; anything that grew the two lists without
// them (there is nothing that should) gets empty records rather than a mismatch.
void alignRecords(display& d) {
    d.ropeList2.resize(d.ropeList.size());
    d.ropeJoints.resize(d.ropeList.size());
    d.ropeLines.resize(d.ropeList.size());
}

void eraseRope(display& d, size_t i) {
    d.ropeList.erase(d.ropeList.begin() + long(i));
    d.ropeList2.erase(d.ropeList2.begin() + long(i));
    d.ropeJoints.erase(d.ropeJoints.begin() + long(i));
    d.ropeLines.erase(d.ropeLines.begin() + long(i));
}

// At once rather than at the end of the frame, so that the tie test of a grab later in this
// same frame already finds the first end free.
void removeLine(eng::Scene& scene, const Ref<eng::LineRenderer>& line) {
    if (eng::LineRenderer* l = line.get()) scene.destroyImmediate(l);
}

// Only ever this rope's own joint: another rope of the same object keeps holding. A joint whose
// partner's body is gone lost its physics with that body; removing what is left of it touches
// nothing of the partner.
void removeJoint(eng::Scene& scene, const Ref<eng::DistanceJoint>& joint) {
    if (eng::DistanceJoint* j = joint.get()) scene.destroyImmediate(j);
}

// A rope's line on its first end: a live line drawer this tool made. One that is switched off
// or already gone does not count.
bool carriesLine(const GameObject& a) {
    for (eng::LineRenderer* l : a.getAll<eng::LineRenderer>())
        if (l->enabled()) return true;
    return false;
}

}  // namespace

bool tieRope(display& d, GameObject& a, GameObject& b, float length) {
    auto* body = b.get<eng::RigidBody>();
    // Both ends need a body of their own; a rope to the world or from a bodiless thing is no rope.
    if (!body || !a.get<eng::RigidBody>() || body == a.get<eng::RigidBody>()) return false;

    auto& joint = a.add<eng::DistanceJoint>();
    joint.setDistance(std::max(length, kShortestRope));
    joint.setConnectedBody(body);

    auto& line = a.add<eng::LineRenderer>();
    line.sortingLayer = std::string(names::kLayerUi);
    line.sortingOrder = kLineOrder;
    line.startWidth = line.endWidth = kLineWidth;
    line.startColor = line.endColor = eng::Color::white();
    line.points = {eng::Vec3(a.position().xy(), 0), eng::Vec3(b.position().xy(), 0)};
    line.material = d.lineMaterial;

    alignRecords(d);
    d.ropeList.emplace_back(&a);
    d.ropeList2.emplace_back(&b);
    d.ropeJoints.emplace_back(&joint);
    d.ropeLines.emplace_back(&line);
    return true;
}

void removeRope(display& d, size_t i) {
    alignRecords(d);
    if (i >= d.ropeList.size()) return;
    removeJoint(d.scene(), d.ropeJoints[i]);
    removeLine(d.scene(), d.ropeLines[i]);
    eraseRope(d, i);
}

void ropeTieStep(display& d, GameObject& touched) {
    GameObject* picked = present(d.preesedInstRope1);
    if (!picked) {
        d.preesedInstRope1 = &touched;
        return;
    }
    if (picked == &touched) return;
    UndoAct act(touched.scene(), "tie");
    act.before(picked);
    act.before(&touched);
    if (!carriesLine(*picked) &&
        tieRope(d, *picked, touched, eng::distance(picked->position().xy(), touched.position().xy())))
        d.preesedInstRope2 = &touched;
    d.preesedInstRope1.reset();
    d.preesedInstRope2.reset();
}

void ropeCutStep(display& d, GameObject& touched) {
    alignRecords(d);
    eng::Scene& scene = touched.scene();
    UndoAct act(scene, "cut");
    act.before(&touched);
    for (size_t i = 0; i < d.ropeList.size();) {
        if (d.ropeList[i].get() != &touched && d.ropeList2[i].get() != &touched) {
            ++i;
            continue;
        }
        removeJoint(scene, d.ropeJoints[i]);
        removeLine(scene, d.ropeLines[i]);
        eraseRope(d, i);
    }
}

void ropeUpkeep(display& d) {
    alignRecords(d);
    eng::Scene& scene = d.scene();
    for (size_t i = 0; i < d.ropeList.size();) {
        GameObject* a = d.ropeList[i].get();
        GameObject* b = d.ropeList2[i].get();
        if (!a || !b) {
            // With its partner gone the joint holds nothing; it goes with the line, so that the
            // first end is as free as an untied thing (and never carries two joints after a
            // second tie).
            if (a) {
                removeJoint(scene, d.ropeJoints[i]);
                removeLine(scene, d.ropeLines[i]);
            }
            eraseRope(d, i);
            continue;
        }
        if (eng::LineRenderer* line = d.ropeLines[i].get())
            line->points = {a->position(), b->position()};
        ++i;
    }
}

}  // namespace game
