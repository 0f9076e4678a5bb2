// Sveca ("candle"): the candle. A standing ragdoll kept on its flame loses `burnDamage` health
// with a cry every half second.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"

namespace game {

// burnDamage: the health a standing ragdoll loses at each burn; the candle's catalogue row gives it.
#define SVECA_FIELDS(X) X(int, burnDamage, 0)

class Sveca : public eng::Behaviour {
public:
    SVECA_FIELDS(ENG_FIELD)

    void onCollisionStay(const eng::Collision& collision) override;
    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
