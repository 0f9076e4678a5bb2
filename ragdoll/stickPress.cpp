#include "ragdoll/stickPress.h"

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "ragdoll/stick.h"
#include "tools/rope_steps.h"
#include "world/display.h"

namespace game {

namespace {

const std::array<std::string_view, 4> kRagdollNames = {"Stick(Clone)", "Stick2(Clone)", "Stick3(Clone)",
                                                       "Stick4(Clone)"};

void show(const Ref<GameObject>& button) {
    if (GameObject* b = button.get()) b->setActive(true);
}

// The gun number of a loose gun's copy: the last character of its template's name, eight
// places from the end of "puskaN(Clone)". 0 when that is not a digit from 1 to 9.
int gunNumber(const std::string& name) {
    if (name.size() < 8) return 0;
    char c = name[name.size() - 8];
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void stickPress::update() {
    eng::Input& in = input();
    if (in.touchCount() == 0) return;
    display* d = display::of(scene());
    if (in.touch(0).phase == eng::TouchPhase::Began && over && d) takeHold(*d);

    const eng::Touch& touch = in.touch(0);
    if (touch.phase == eng::TouchPhase::Ended) {
        // Letting go leaves the body alone: whatever speed the drag gave it, it keeps.
        if (press) {
            if (d) d->pressedInst.reset();
            press = false;
        }
        return;
    }
    if (!press) return;
    eng::Camera* cam = scene().mainCamera();
    eng::RigidBody* body = rig.get();
    if (cam && body) body->movePosition(cam->screenToWorld(touch.position));
}

void stickPress::takeHold(display& d) {
    press = true;
    d.pressedInst = &gameObject();
    d.otherButtonsOff();
    registerByName(d);
    if (d.ropeMode == 1) ropeTieStep(d, gameObject());
    if (d.ropeMode == 2) ropeCutStep(d, gameObject());
}

void stickPress::registerByName(display& d) {
    const std::string& name = gameObject().name();
    if (name == "tenk1(Clone)") {
        show(d.raketniSistemButton);
    } else if (name == "tenk2(Clone)") {
        if (GameObject* b = d.tenkMitraljezacButton.get()) {
            if (auto* img = b->get<eng::Image>()) img->setEnabled(true);
            if (auto* btn = b->get<eng::Button>()) btn->setEnabled(true);
            b->setActive(true);
        }
    } else if (name == "tenk3(Clone)") {
        show(d.tenkButton);
    } else if (name == "pumpkin(Clone)") {
        d.globalDetonate = &gameObject();
        show(d.detonateButton);
    } else if (name == "box2(Clone)") {
        d.globalDetonate2 = &gameObject();
        show(d.detonate2Button);
    } else if (name == "petarda1(Clone)") {
        d.globalPetarda = &gameObject();
        show(d.petardaButton);
    } else if (name == "petarda2(Clone)") {
        d.globalPetarda2 = &gameObject();
        show(d.petarda2Button);
    } else if (name == "book(Clone)") {
        d.globalBook = &gameObject();
        show(d.bookButton);
    } else if (name == "phone(Clone)") {
        if (GameObject* b = d.phoneButton.get()) {
            if (auto* img = b->get<eng::Image>()) img->sprite = d.magnetOn[d.snowOn ? 1 : 0];
            b->setActive(true);
        }
    } else if (GameObject* root = gameObject().parent(); root && root->compareTag("stick")) {
        stick* s = root->get<stick>();
        GameObject* hand = root->child(stick::kHandPart);
        if (!s || !s->puskaActive || !s->stay || !hand) return;
        for (GameObject* gun : hand->children()) {
            if (!gun->activeSelf()) continue;
            d.globalGunGo = gun;
            show(d.gunButton);
            return;
        }
    }
}

void stickPress::onCollisionEnter(const eng::Collision& collision) {
    GameObject* other = collision.gameObject;
    GameObject* root = other ? other->parent() : nullptr;
    if (!gameObject().compareTag("gun") || !root || !press) return;
    bool ragdoll = false;
    for (auto n : kRagdollNames) ragdoll = ragdoll || root->name() == n;
    stick* s = ragdoll ? root->get<stick>() : nullptr;
    if (!s || s->puskaActive) return;
    // A name without a gun number, or a hand without that gun, attaches nothing.
    int n = gunNumber(gameObject().name());
    GameObject* hand = root->child(stick::kHandPart);
    GameObject* gun = (n > 0 && hand) ? hand->child(size_t(n - 1)) : nullptr;
    if (!gun) return;

    s->puskaActive = true;
    gun->setActive(true);
    if (display* d = display::of(scene())) letGoOfHeld(*d);
    scene().destroy(&gameObject());
}

void stickPress::letGoOfHeld(display& d) {
    if (GameObject* held = d.pressedInst.get())
        if (auto* sp = held->get<stickPress>()) sp->press = false;
    d.pressedInst.reset();
}

void stickPress::onDestroy() {
    if (GameObject* f = father.get()) scene().destroy(f);
}

void stickPress::inspect(eng::Inspector& out) const {
    out.field("press", press);
    out.field("rig", rig ? &rig->gameObject() : static_cast<const GameObject*>(nullptr));
    out.field("over", over);
    out.field("father", father.get());
}

}  // namespace game
