/*
 * Feeds a standing ragdoll when the held item touches it, then consumes the item. The checks come
 * first, so a contact that fails one changes nothing.
 */
#include "ragdoll/Hrana.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/display.h"
#include "world/undo.h"

namespace game {

namespace {
constexpr size_t kEatingSound = 2;
}

void Hrana::onCollisionEnter(const eng::Collision& collision) {
    if (!stickPress::isHeld(gameObject())) return;
    stick* r = stick::byPartTest(collision.gameObject);
    display* d = display::of(scene());
    if (!r || !r->stay || !d) return;
    // Both objects go to the act before the healing and the removal change them.
    UndoAct act(scene(), "food");
    act.before(&r->gameObject());
    act.before(&gameObject());

    if (auto* voice = r->gameObject().get<eng::AudioSource>(); voice && d->sounds.size() > kEatingSound)
        voice->playClip(d->sounds[kEatingSound]);
    // Capped at full health: 8 plus 5 gives 10.
    r->addHealth(addHealth);
    stickPress::consumeHeld(*d, gameObject());
}

void Hrana::inspect(eng::Inspector& out) const { out.field("addHealth", addHealth); }

}  // namespace game
