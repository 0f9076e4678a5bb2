#include "world/thing_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "ragdoll/stickPress.h"
#include "world/display.h"
#include "world/freeze.h"
#include "world/thing_acts.h"

namespace game {

namespace {

constexpr float kOpaque = 0.92f, kGreyed = 0.35f;

// The thing of an object under the finger: what a finger would take hold of there.
eng::GameObject* thingAt(eng::Scene& scene, eng::Vec2 world) {
    for (eng::Collider* c : scene.physics().overlapPoint(world))
        if (auto* sp = c->gameObject().getInParent<stickPress>()) return &sp->gameObject();
    return nullptr;
}

}  // namespace

thingMenu* thingMenu::of(eng::Scene& scene) { return scene.canvasObject().getInChildren<thingMenu>(); }

void thingMenu::open(eng::GameObject& obj) {
    target = &obj;
    if (eng::Text* t = freezeLabel.get()) t->text = isFrozen(obj) ? "Unfreeze" : "Freeze";
    for (auto& b : buttons)
        if (eng::GameObject* o = b.get()) o->setActive(true);
    // A figure is not mirrored: its own joints would not hold the mirrored pose.
    if (eng::GameObject* flip = buttons[size_t(Item::Flip)].get()) {
        bool can = canFlip(obj);
        if (auto* b = flip->get<eng::Button>()) b->interactable = can;
        if (auto* image = flip->get<eng::Image>()) image->color.a = can ? kOpaque : kGreyed;
    }
    place();
}

void thingMenu::close() {
    target.reset();
    for (auto& b : buttons)
        if (eng::GameObject* o = b.get()) o->setActive(false);
}

void thingMenu::choose(Item item) {
    eng::GameObject* obj = target.get();
    display* d = display::of(scene());
    close();
    if (!obj || obj->destroyScheduled() || !d) return;
    switch (item) {
        case Item::Freeze: setFrozen(*d, *obj, !isFrozen(*obj)); break;
        case Item::Clone: cloneThing(*d, *obj); break;
        case Item::Flip: flipThing(*d, *obj); break;
        case Item::Delete: deleteThing(*d, *obj); break;
        case Item::Follow: d->followed = obj; break;
    }
}

void thingMenu::update() {
    display* d = display::of(scene());
    eng::Input& in = input();
    if (eng::GameObject* t = target.get(); t && t->destroyScheduled()) close();
    if (!target.get() && buttons[0].get() && buttons[0]->activeSelf()) close();

    const eng::Touch* finger = in.worldTouch(0);
    if (isOpen() && finger && finger->phase == eng::TouchPhase::Began) close();
    // A long press asks for the menu of a thing that lay still when the finger took it, with no
    // second finger on the world (that is a twist or a pinch).
    if (finger && finger->longPressBegan && !finger->dragging && d && !in.worldTouch(1))
        if (eng::GameObject* held = d->pressedInst.get(); held && held->get<stickPress>() &&
                                                            held->get<stickPress>()->takenAtRest()) {
            stickPress::letGoOfHeld(*d);
            open(*held);
        }
    if (in.contextClicked())
        if (eng::Camera* cam = scene().mainCamera())
            if (eng::GameObject* thing = thingAt(scene(), cam->screenToWorld(in.contextPosition()))) open(*thing);
    if (isOpen()) place();
}

// The buttons in a ring about the thing, the first at the top, kept on the screen.
void thingMenu::place() {
    eng::GameObject* t = target.get();
    eng::Camera* cam = scene().mainCamera();
    if (!t || !cam) return;
    const eng::Screen& screen = scene().screen();
    eng::Vec2 centre = cam->worldToScreen(t->position().xy()) / screen.pixelsPerDp;
    eng::Vec2 view = screen.sizeDp();
    float margin = size / 2 + 4;
    centre = {std::clamp(centre.x, radius + margin, std::max(radius + margin, view.x - radius - margin)),
              std::clamp(centre.y, radius + margin, std::max(radius + margin, view.y - radius - margin))};
    for (int i = 0; i < kItems; ++i) {
        eng::GameObject* b = buttons[size_t(i)].get();
        auto* r = b ? b->get<eng::UIRect>() : nullptr;
        if (!r) continue;
        float a = 3.14159265f * (0.5f - 2.0f * float(i) / float(kItems));
        eng::Vec2 at = centre + eng::Vec2{std::cos(a), -std::sin(a)} * radius;
        r->anchorMin = r->anchorMax = r->pivot = {0, 1};
        r->anchoredPosition = {at.x - size / 2, -(at.y - size / 2)};
        r->sizeDelta = {size, size};
    }
}

}  // namespace game
