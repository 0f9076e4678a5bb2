// Hrana ("food"): dragged onto a standing ragdoll, it is eaten (eating sound, health back up to
// at most full) and the item goes.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Hrana : public eng::Behaviour {
public:
    int addHealth = 0;

    void onCollisionEnter(const eng::Collision& collision) override;
    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
