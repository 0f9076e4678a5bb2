// The cactus: a ragdoll part that touches it is pricked (a cry and 1 health, while the ragdoll
// stands) and always thrown back off it.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Cactus : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
