/*
 * Puts a held hat item on a bareheaded ragdoll by switching on a look that already sits under its
 * head, then consumes the item. The item's name picks the look, and nothing changes until the
 * ragdoll, its head and that look are all found.
 */
#include "ragdoll/Naocare.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/display.h"
#include "world/names.h"
#include "world/undo.h"

namespace game {

int Naocare::slotOf(std::string_view name) {
    if (names::isCopyOf(name, names::kWitchHat)) return ragdoll::kWitchHatLook;
    if (names::isCopyOf(name, names::kBirthdayHat)) return ragdoll::kBirthdayHatLook;
    if (names::isCopyOf(name, names::kAnonHat)) return ragdoll::kAnonMaskLook;
    return -1;
}

void Naocare::onCollisionEnter(const eng::Collision& collision) {
    int slot = slotOf(gameObject().name());
    if (slot < 0 || !stickPress::isHeld(gameObject())) return;
    stick* r = stick::byPartTest(collision.gameObject);
    // mask marks a hat already worn, so a second one stays in the player's hold.
    if (!r || r->mask) return;
    eng::GameObject* head = r->gameObject().child(ragdoll::kHeadPart);
    // The slot is the look's child index; -1 was turned away above, before this unsigned cast.
    eng::GameObject* look = head ? head->child(size_t(slot)) : nullptr;
    if (!look) return;

    UndoAct act(scene(), "hat");
    act.before(&r->gameObject());
    act.before(&gameObject());
    look->setActive(true);
    r->mask = true;
    if (display* d = display::of(scene())) stickPress::consumeHeld(*d, gameObject());
}

}  // namespace game
