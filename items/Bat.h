// The bat: flies level from wall to wall at a steady speed and turns back only at the two side
// walls, its picture mirrored to face the way it flies.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"

namespace game {

// side: the direction of flight along x, +1 to the right, -1 to the left.
#define BAT_FIELDS(X) X(int, side, 1)

class Bat : public eng::Behaviour {
public:
    BAT_FIELDS(ENG_FIELD)

    void awake() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void persist(eng::StateIO& io) override;
    void restored() override;  // faces its way
    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
