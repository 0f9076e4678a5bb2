#include "items/strike.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "items/contact_point.h"
#include "ragdoll/stick.h"

namespace game {

bool strikeOnce(const eng::Collision& collision, bool& struck, int damage) {
    if (struck) return false;
    if (!stick::isPart(collision.gameObject)) return false;
    stick* r = stick::ofPart(collision.gameObject);
    // A part whose parent is no ragdoll: nothing happens, and the next part may still be hit.
    if (!r) return false;
    if (r->stay) {
        r->cry();
        if (damage > 0) r->minusHealth(damage);
    }
    r->createKrv(firstContactPoint(collision));
    struck = true;
    return true;
}

}  // namespace game
