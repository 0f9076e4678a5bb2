#include "tools/bin.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/display.h"
#include "world/undo.h"

namespace game {

namespace {
constexpr float kGrow = 0.15f;
constexpr float kResizeSlack = 0.001f;  // world units; rebuilding the shape costs
}  // namespace

void bin::onPointerEnter() {
    eng::Vec2 s = gameObject().localScale();
    gameObject().setLocalScale({s.x + kGrow, s.y + kGrow});
    over = true;
}

void bin::onPointerExit() {
    eng::Vec2 s = gameObject().localScale();
    gameObject().setLocalScale({s.x - kGrow, s.y - kGrow});
    over = false;
}

void bin::update() {
    eng::Input& in = input();
    const eng::Touch* finger = in.worldTouch(0);
    if (!finger || finger->phase != eng::TouchPhase::Moved || !over) return;
    display* d = display::of(scene());
    if (d && d->pressedInst) deleteHeld();
}

void bin::onTriggerEnter(eng::Collider& other) {
    display* d = display::of(scene());
    if (d && d->pressedInst && d->pressedInst.get() == &other.gameObject()) deleteHeld();
}

void bin::deleteHeld() {
    display* d = display::of(scene());
    if (!d) return;
    if (d->adReady) d->showAd();
    UndoAct act(scene(), "bin");
    act.before(d->pressedInst.get());
    scene().destroy(d->pressedInst.get());
    d->pressedInst.reset();
    d->otherButtonsOff();
}

void bin::inspect(eng::Inspector& out) const {
    out.field("over", over);
    out.field("area", area.get());
}

void binTrigger::follow() {
    bin* b = owner.get();
    eng::Camera* cam = scene().mainCamera();
    auto* rect = b ? b->gameObject().get<eng::UIRect>() : nullptr;
    if (!cam || !rect) return;
    eng::Rect sr = rect->screenRect();
    eng::Vec2 a = cam->screenToWorld({sr.x, sr.y}), c = cam->screenToWorld({sr.x + sr.w, sr.y + sr.h});
    eng::Vec2 size{std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
    gameObject().setPosition(eng::Vec3((a + c) * 0.5f, 0));
    if (auto* box = gameObject().get<eng::BoxCollider>()) {
        eng::Vec2 now = box->size();
        if (std::fabs(now.x - size.x) > kResizeSlack || std::fabs(now.y - size.y) > kResizeSlack) box->setSize(size);
    }
}

void binTrigger::onTriggerEnter(eng::Collider& other) {
    if (bin* b = owner.get()) b->onTriggerEnter(other);
}

void binTrigger::inspect(eng::Inspector& out) const {
    out.field("owner", owner ? &owner->gameObject() : static_cast<const eng::GameObject*>(nullptr));
}

}  // namespace game
