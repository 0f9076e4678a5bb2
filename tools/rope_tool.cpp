#include "world/rope_tool.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stickPress.h"
#include "world/choices.h"
#include "world/display.h"
#include "world/names.h"
#include "world/undo.h"

namespace game {

namespace {

// A touch this close to a face of the world ties to it (or cuts what is tied there), dp: the
// fingertip a thing is taken within.
constexpr float kFingertip = 24;

// An object counts as there only while it is alive and not on its way out this frame.
GameObject* present(const Ref<GameObject>& r) {
    GameObject* o = r.get();
    return o && !o->destroyScheduled() ? o : nullptr;
}

// The per-link records run beside ropeList/ropeList2; anything that grew the two lists without
// them (there is nothing that should) gets empty records rather than a mismatch.
void alignRecords(display& d) {
    d.ropeList2.resize(d.ropeList.size());
    d.ropeJoints.resize(d.ropeList.size());
    d.ropeLines.resize(d.ropeList.size());
    d.ropeKinds.resize(d.ropeList.size());
}

void eraseRope(display& d, size_t i) {
    d.ropeList.erase(d.ropeList.begin() + long(i));
    d.ropeList2.erase(d.ropeList2.begin() + long(i));
    d.ropeJoints.erase(d.ropeJoints.begin() + long(i));
    d.ropeLines.erase(d.ropeLines.begin() + long(i));
    d.ropeKinds.erase(d.ropeKinds.begin() + long(i));
}

// At once rather than at the end of the frame, so that the tie test of a grab later in this
// same frame already finds the first end free.
void removeLine(eng::Scene& scene, const Ref<eng::LineRenderer>& line) {
    if (eng::LineRenderer* l = line.get()) scene.destroyImmediate(l);
}

// Only ever this link's own joint: another link of the same object keeps holding. A joint whose
// partner's body is gone lost its physics with that body; removing what is left of it touches
// nothing of the partner.
void removeJoint(eng::Scene& scene, const Ref<eng::Joint>& joint) {
    if (eng::Joint* j = joint.get()) scene.destroyImmediate(j);
}

void removeLink(display& d, size_t i) {
    removeJoint(d.scene(), d.ropeJoints[i]);
    removeLine(d.scene(), d.ropeLines[i]);
    eraseRope(d, i);
}

// An object is the first end of at most one rope: the first end of a live rope's line.
bool carriesRope(display& d, const GameObject& a) {
    for (size_t i = 0; i < d.ropeList.size(); ++i)
        if (d.ropeList[i].get() == &a && LinkKind(d.ropeKinds[i]) == LinkKind::Rope)
            if (eng::LineRenderer* l = d.ropeLines[i].get(); l && l->enabled()) return true;
    return false;
}

// Where the world's finger is, in the world; the touched thing's origin without one.
eng::Vec2 fingerPoint(eng::Scene& scene, eng::Vec2 otherwise) {
    const eng::Touch* t = scene.input().worldTouch(0);
    eng::Camera* cam = scene.mainCamera();
    return t && cam ? cam->screenToWorld(t->position) : otherwise;
}

float fingertip(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    if (!cam) return 0;
    eng::Vec2 p = scene.screen().size * 0.5f;
    return eng::distance(cam->screenToWorld(p), cam->screenToWorld(p + eng::Vec2{scene.screen().toPixels(kFingertip), 0}));
}

void clearPick(display& d) {
    d.preesedInstRope1.reset();
    d.preesedInstRope2.reset();
}

// The second touch of a tie: `touched` (a thing's object, or a wall at `at`) with the first
// pick. Picks of the world on both sides make nothing; a pick of the world first ties the
// thing touched second to it.
void tieTo(display& d, GameObject& touched, eng::Vec2 at) {
    GameObject* picked = present(d.preesedInstRope1);
    if (!picked) {
        d.preesedInstRope1 = &touched;
        d.ropePickPoint = at;
        return;
    }
    if (picked == &touched) return;
    bool pickedWorld = isWall(picked), touchedWorld = isWall(&touched);
    if (pickedWorld && touchedWorld) return clearPick(d);
    LinkSpec spec;
    spec.kind = d.ropeKind >= 0 && d.ropeKind < kLinkKinds ? LinkKind(d.ropeKind) : LinkKind::Rope;
    spec.from = pickedWorld ? &touched : picked;
    spec.to = pickedWorld ? picked : &touched;
    spec.toWorld = pickedWorld || touchedWorld;
    spec.at = pickedWorld ? d.ropePickPoint : at;
    if (spec.kind == LinkKind::Rope && !spec.toWorld)
        spec.length = eng::distance(spec.from->position().xy(), spec.to->position().xy());

    UndoAct act(d.scene(), "tie");
    act.before(spec.from);
    if (!spec.toWorld) act.before(spec.to);
    if (!(spec.kind == LinkKind::Rope && carriesRope(d, *spec.from)) && makeLink(d, spec)) d.preesedInstRope2 = spec.to;
    clearPick(d);
}

// While hinges are being tied, a tap on a hinge's ring switches its motor instead.
bool motorTap(display& d, eng::Vec2 p) {
    if (d.ropeMode != 1 || d.ropeKind != int(LinkKind::Hinge)) return false;
    float nearest = fingertip(d.scene());
    std::optional<size_t> hit;
    for (size_t i = 0; i < d.ropeList.size(); ++i) {
        std::optional<LinkSpec> s = linkAt(d, i);
        if (!s || s->kind != LinkKind::Hinge) continue;
        if (float far = eng::distance(s->at, p); far <= nearest) {
            nearest = far;
            hit = i;
        }
    }
    if (!hit) return false;
    toggleMotor(d, *hit);
    clearPick(d);
    return true;
}

}  // namespace

void nextRopeMode(display& d) {
    switch (d.ropeMode) {
        case 0: d.ropeMode = 1; break;
        case 1: d.ropeMode = 2; break;
        case 2: d.ropeMode = 0; break;
        default: return;
    }
    showChoices(d.linkButtons, d.ropeMode == 1);
    if (d.ropeMode == 1) showChoices(d.speedButtons, false);
    markChoice(d.linkButtons, d.ropeKind);
}

void chooseLinkKind(display& d, int kind) {
    if (kind < 0 || kind >= kLinkKinds) return;
    d.ropeKind = kind;
    markChoice(d.linkButtons, kind);
}

void ropeTieStep(display& d, GameObject& touched) {
    alignRecords(d);
    eng::Vec2 at = fingerPoint(d.scene(), touched.position().xy());
    if (!motorTap(d, at)) tieTo(d, touched, at);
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
        removeLink(d, i);
    }
}

void ropeWorldTouchStep(display& d) {
    if (d.ropeMode != 1 && d.ropeMode != 2) return;
    eng::Scene& scene = d.scene();
    const eng::Touch* t = scene.input().worldTouch(0);
    eng::Camera* cam = scene.mainCamera();
    if (!t || !cam || t->phase != eng::TouchPhase::Began) return;
    // A thing under the finger takes the touch: its grab runs the step.
    if (GameObject* under = scene.pointerTarget(); under && under->getInParent<stickPress>()) return;
    eng::Vec2 p = cam->screenToWorld(t->position);
    float reach = fingertip(scene);
    alignRecords(d);
    if (motorTap(d, p)) return;
    GameObject* wall = wallNear(scene, p, reach);
    if (!wall) return;
    if (d.ropeMode == 1) return tieTo(d, *wall, pointOnWall(*wall, p));
    // Cutting at the world: what is tied there, within a fingertip.
    UndoAct act(scene, "cut");
    for (size_t i = 0; i < d.ropeList.size();) {
        std::optional<LinkSpec> s = linkAt(d, i);
        if (s && s->toWorld && s->to == wall && eng::distance(s->at, p) <= reach) {
            act.before(s->from);
            removeLink(d, i);
            continue;
        }
        ++i;
    }
}

void removeRope(display& d, size_t i) {
    alignRecords(d);
    if (i < d.ropeList.size()) removeLink(d, i);
}

void ropeUpkeep(display& d) {
    alignRecords(d);
    for (size_t i = 0; i < d.ropeList.size();) {
        GameObject* a = d.ropeList[i].get();
        GameObject* b = d.ropeList2[i].get();
        if (!a || !b) {
            // With its partner gone the joint holds nothing; it goes with the line, so that the
            // first end is as free as an untied thing (and never carries two joints after a
            // second tie).
            if (a) removeLink(d, i);
            else eraseRope(d, i);
            continue;
        }
        drawLink(d, i);
        ++i;
    }
}

}  // namespace game
