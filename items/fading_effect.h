// A short-lived picture that grows, drifts and fades out, then removes itself: smoke puffs and
// muzzle flashes. It starts from whatever scale its spawner gave it, and sounds its own sound
// source once as it appears, when it has one.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"

namespace game {

// life: seconds of game time until it is gone; grow: how much larger it ends than it began;
// drift: world units per second it moves; age: time lived so far.
#define FADING_EFFECT_FIELDS(X) \
    X(float, life, 1) \
    X(float, grow, 1) \
    X(eng::Vec2, drift) \
    X(float, age, 0)

class fadingEffect : public eng::Behaviour {
public:
    FADING_EFFECT_FIELDS(ENG_FIELD)

    void start() override;
    void update() override;

    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "fadingEffect"; }

private:
    eng::Vec2 baseScale_{1, 1};
    float baseAlpha_ = 1;
};

}  // namespace game
