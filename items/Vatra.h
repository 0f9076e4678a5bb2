// The fire: a standing ragdoll kept in it loses 2 health with a cry every half second.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Vatra : public eng::Behaviour {
public:
    void onCollisionStay(const eng::Collision& collision) override;
    std::string_view typeName() const override { return "Vatra"; }
};

}  // namespace game
