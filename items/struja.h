// struja ("electric current"): the shocker's electricity: sparks that flicker over the shocked
// ragdoll's torso for a moment and then remove themselves.
#pragma once
#include <string_view>

#include <array>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/render.h"

namespace game {

// life: game seconds until it removes itself; frames: shown in turn.
using SparkFrames = std::array<eng::SpritePtr, 2>;
#define STRUJA_FIELDS(X) \
    X(float, life, 0.6f) \
    X(float, timer, 0) \
    X(SparkFrames, frames)

class struja : public eng::Behaviour {
public:
    STRUJA_FIELDS(ENG_FIELD)

    void update() override;

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
