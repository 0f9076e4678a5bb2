// Strela ("arrow"): an arrow. It is loosed when it appears, at the nearest ragdoll (straight
// ahead when there is none), points along its flight until it first touches something, and is
// gone `lifetime` seconds of game time after it appeared. The first ragdoll part it strikes
// takes `damage` points from a standing ragdoll and bleeds; later ragdolls it touches are left
// alone. Its row in the catalogue gives both numbers (10 and 5 s).
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"

namespace game {

#define STRELA_FIELDS(X) \
    X(bool, contact, false) \
    X(int, damage, 0) \
    X(float, lifetime, 0)

class Strela : public eng::Behaviour {
public:
    STRELA_FIELDS(ENG_FIELD)

    // Turns the arrow about a world point (at depth 0) by `angle` degrees, as a bullet turns.
    void RotateAround(eng::Vec2 point, float angle);

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void persist(eng::StateIO& io) override;
    void restored() override { loosed_ = true; }
    void inspect(eng::Inspector& out) const override;

private:
    bool flying_ = true;  // not yet touched anything: it points where it goes
    bool loosed_ = false; // already on its way (loaded from a saved scene): start leaves it be
};

}  // namespace game
