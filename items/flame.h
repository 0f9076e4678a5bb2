// A living flame on a candle or a fire: it cycles through its pictures and flickers in size,
// so the flame never stands still, and it burns upward however its candle or logs lean. A
// picture only; it touches nothing.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render.h"

namespace game {

class flame : public eng::Behaviour {
public:
    std::vector<eng::SpritePtr> frames;
    float frameTime = 0.09f;  // seconds of game time per picture
    float flicker = 0.12f;    // how far the height wavers, as a share of it
    float timer = 0;

    void start() override;
    void update() override;

private:
    eng::Vec2 baseScale_{1, 1};
    float target_ = 1, now_ = 1;
};

}  // namespace game
