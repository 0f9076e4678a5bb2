// Duh ("ghost"): the ghost. It drifts from wall to wall like the bat, only slower, passing
// through everything as a trigger; every standing ragdoll it passes through collapses with a
// cry. Only spawned copies fly: the template itself stays where it is, though it still fells
// ragdolls that enter it.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"

namespace game {

// side: the direction of flight along x, +1 to the right, -1 to the left.
#define DUH_FIELDS(X) X(int, side, 1)

class Duh : public eng::Behaviour {
public:
    DUH_FIELDS(ENG_FIELD)

    void awake() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    void persist(eng::StateIO& io) override;
    void restored() override;  // faces its way
    void inspect(eng::Inspector& out) const override;

private:
    bool isCopy() const;
};

}  // namespace game
