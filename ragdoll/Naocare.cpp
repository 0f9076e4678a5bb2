#include "ragdoll/Naocare.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/display.h"

namespace game {

int Naocare::slotOf(std::string_view name) {
    if (name == "witchHat(Clone)") return 2;
    if (name == "birthdayHat(Clone)") return 3;
    if (name == "anonHat(Clone)") return 6;
    return -1;
}

void Naocare::onCollisionEnter(const eng::Collision& collision) {
    int slot = slotOf(gameObject().name());
    auto* grab = gameObject().get<stickPress>();
    if (slot < 0 || !grab || !grab->press || !stick::isPart(collision.gameObject)) return;
    stick* r = stick::ofPart(collision.gameObject);
    if (!r || r->mask) return;
    eng::GameObject* head = r->gameObject().child(stick::kHatsPart);
    eng::GameObject* look = head ? head->child(size_t(slot)) : nullptr;
    if (!look) return;

    look->setActive(true);
    r->mask = true;
    if (display* d = display::of(scene())) stickPress::letGoOfHeld(*d);
    scene().destroy(&gameObject());
}

}  // namespace game
