// The shocker's electricity: sparks that flicker over the shocked ragdoll's torso for a moment
// and then remove themselves.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/render.h"

namespace game {

class struja : public eng::Behaviour {
public:
    float life = 0.6f;  // game seconds until it removes itself
    float timer = 0;
    eng::SpritePtr frames[2];  // shown in turn

    void update() override;

    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "struja"; }
};

}  // namespace game
