// The explosion's flash: a burst that swells, turns to smoke, fades and removes itself. The
// object keeps the scale it was spawned at (a barrel's flash at 4, a muzzle flash at 0.8); the
// picture below it does the swelling. It counts game time, so a slow motion slows it too. A
// flash may drift (the cannon's smoke rises) and sounds its own sound source, if it has one,
// as it appears.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render.h"

namespace game {

class flash : public eng::Behaviour {
public:
    std::vector<eng::SpritePtr> frames;  // shown one after the other over the life
    float life = 0.5f;                   // seconds of game time
    float growth = 0.45f;                // how much larger than its start it ends
    eng::Vec2 drift;                     // world units per second it moves
    float timer = 0;

    void start() override;
    void update() override;

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
