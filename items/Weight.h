// The weight: dropped or thrown fast enough onto a standing ragdoll (faster than 4 up or down,
// or than 6 sideways), it knocks the ragdoll down with a cry and blood where it struck.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Weight : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
