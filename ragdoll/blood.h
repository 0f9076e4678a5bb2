// A blood splash: the droplets (the colliders below it) get a random size and a random push
// before the first frame, and the splash removes itself after two seconds of game time. The
// droplets are triggers, so they push nothing and pass through bodies, but they stop on the
// floor's top (floorTop, given by the splash's template) and lie there until the splash goes.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace eng { class Collider; }

namespace game {

class blood : public eng::Behaviour {
public:
    float timer = 0;
    bool go = false;
    std::vector<eng::Ref<eng::Collider>> childrens;
    float scale = 0;
    float floorTop = -1e9f;

    void onEnable() override { go = true; }
    void start() override;
    void update() override;
    void fixedUpdate() override;  // a droplet that reaches the floor lies on it

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
