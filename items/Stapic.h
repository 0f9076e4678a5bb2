// The wand. While held it turns towards the nearest ragdoll, and a ragdoll it touches while
// held vanishes at once, whole, whatever its health or state.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"

namespace game {

class Stapic : public eng::Behaviour {
public:
    float rot_z = 0;
    eng::Vec3 diff;

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "Stapic"; }
};

}  // namespace game
