/*
 * Deletes what the finger holds when that finger moves over the bin. The pointer handlers keep the
 * over flag, update checks it together with the first world touch and display's pressedInst, and
 * deleteHeld destroys the thing. If an ad is ready, the finger's id is kept so that a later update
 * can show it.
 */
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
    display* d = display::of(scene());
    if (adFinger >= 0) {
        const eng::Touch* waiting = in.findTouch(adFinger);
        if (!waiting || !waiting->down()) {
            adFinger = -1;
            if (d && d->adReady) d->showAd();
        }
    }
    const eng::Touch* finger = in.worldTouch(0);
    if (!finger || finger->phase != eng::TouchPhase::Moved || !over) return;
    if (d && d->pressedInst) deleteHeld(finger->fingerId);
}

void bin::deleteHeld(int fingerId) {
    display* d = display::of(scene());
    if (!d) return;
    if (d->adReady) adFinger = fingerId;
    UndoAct act(scene(), "bin");
    // The act is given the thing before destroy and reset, while pressedInst still refers to it.
    act.before(d->pressedInst.get());
    scene().destroy(d->pressedInst.get());
    d->pressedInst.reset();
    d->otherButtonsOff();
}

void bin::inspect(eng::Inspector& out) const {
    out.field("over", over);
    out.field("adFinger", adFinger);
}

}  // namespace game
