// metak1 (metak, "bullet"): a bullet. It lives 1.5 seconds of game time and hurts the first
// ragdoll part it hits, by how much depending on the name of the weapon that fired it (its row
// in the catalogue says). The hit does not stop it; it flies on, bouncing off what it meets,
// until its time is up.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng { class GameObject; }

namespace game {

// timer: its age; contact: it has hit a ragdoll part; father: the weapon that fired it (may
// be empty or gone).
#define METAK1_FIELDS(X) \
    X(float, timer, 0) \
    X(bool, contact, false) \
    X(eng::Ref<eng::GameObject>, father)

class metak1 : public eng::Behaviour {
public:
    METAK1_FIELDS(ENG_FIELD)

    // Turns the bullet about a world point (at depth 0) by `angle` degrees: it moves along the
    // circle about the point and its own rotation grows by the same angle.
    void RotateAround(eng::Vec2 point, float angle);

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    // The damage this bullet does to a standing ragdoll when fired by an object of this name:
    // the firer's, from the catalogue as the scene controller holds it; 0 for any other name.
    int damageFor(std::string_view fatherName);

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
