/*
 * Clones, mirrors or deletes the whole thing an object belongs to. Flip and delete climb to the
 * root first and hand it to an undo act before changing it.
 */
#include "world/thing_acts.h"

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/stickPress.h"
#include "tools/spawn_place.h"
#include "world/display.h"
#include "world/undo.h"

namespace game {

eng::GameObject* cloneThing(display& d, eng::GameObject& obj) {
    return cloneLikeSlot(d.scene(), obj, d.sounds[0]).copy;
}

bool canFlip(eng::GameObject& obj) {
    eng::GameObject& thing = *obj.root();
    return thing.getInHierarchy<eng::RigidBody>().size() == 1 && thing.getInHierarchy<eng::Joint>().empty();
}

// Mirrors by negating the x scale, so a second flip turns it back; things with joints or several
// bodies are refused.
bool flipThing(display& d, eng::GameObject& obj) {
    if (!canFlip(obj)) return false;
    eng::GameObject& thing = *obj.root();
    UndoAct act(d.scene(), "flip");
    act.before(&thing);
    eng::Vec2 s = thing.localScale();
    thing.setLocalScale({-s.x, s.y});
    return true;
}

void deleteThing(display& d, eng::GameObject& obj) {
    eng::GameObject& thing = *obj.root();
    // The held object may be any part, so roots are compared.
    if (eng::GameObject* held = d.pressedInst.get(); held && held->root() == &thing) stickPress::letGoOfHeld(d);
    UndoAct act(d.scene(), "delete");
    act.before(&thing);
    d.scene().destroy(&thing);
    d.otherButtonsOff();
}

}  // namespace game
