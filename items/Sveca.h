// The candle: a standing ragdoll kept on its flame loses 1 health with a cry every half second.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Sveca : public eng::Behaviour {
public:
    void onCollisionStay(const eng::Collision& collision) override;
    std::string_view typeName() const override { return "Sveca"; }
};

}  // namespace game
