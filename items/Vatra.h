// Vatra ("fire"): the fire. A standing ragdoll kept in it loses `burnDamage` health with a cry
// every half second.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"

namespace game {

// burnDamage: the health a standing ragdoll loses at each burn; the fire's catalogue row gives it.
#define VATRA_FIELDS(X) X(int, burnDamage, 0)

class Vatra : public eng::Behaviour {
public:
    VATRA_FIELDS(ENG_FIELD)

    void onCollisionStay(const eng::Collision& collision) override;
    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
