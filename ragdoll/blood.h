// A blood splash: the droplets (the colliders below it) get a random size and a random push
// before the first frame, and the splash removes itself after two seconds of game time. The
// droplets are triggers, so they push nothing and pass through bodies, but they stop on the
// floor's top (floorTop, given by the splash's template) and lie there until the splash goes.
// A droplet in flight points the way it goes; one that lands spreads into a splat (the
// template's `splat` picture, lying flat on the floor). The splash fades out over its last
// moments instead of vanishing at once.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

class blood : public eng::Behaviour {
public:
    float timer = 0;
    bool go = false;
    std::vector<eng::Ref<eng::Collider>> childrens;
    float scale = 0;
    float floorTop = -1e9f;
    eng::SpritePtr splat;  // what a droplet that lands becomes; none: it stays a drop

    void onEnable() override { go = true; }
    void start() override;
    void update() override;
    void fixedUpdate() override;  // a droplet that reaches the floor lies on it

    void inspect(eng::Inspector& out) const override;

private:
    static eng::GameObject& pictureOf(eng::GameObject& droplet);
};

}  // namespace game
