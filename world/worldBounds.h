// The room the sandbox's things live in, and the sweep that keeps the world whole: a thing that
// has left the room for good (pushed out through a wall, fallen below the floor, flung over
// the ceiling) is removed the way the bin removes a thing, before float rounding far from the
// origin can reach the physics engine. Sits on the main camera's object beside display.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"

namespace eng { class Scene; }

namespace game {

class worldBounds : public eng::Behaviour {
public:
    // The inside of the room: the walls' inner faces, the floor's top, the ceiling's underside
    // (scene).
    float left = 0, right = 0, bottom = 0, top = 0;
    // How far past the inside a thing may be before it is gone: the walls, floor and ceiling
    // are thinner than this, so a thing half pushed into one is left alone to come back.
    float margin = 10;

    // The scene's room: on the main camera's object; null when the scene has none.
    static worldBounds* of(eng::Scene& scene);

    bool inside(eng::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool lost(eng::Vec2 p) const;

    // The sweep.
    void update() override;

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
