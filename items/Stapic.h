// Stapic ("little stick"): the wand. While held it turns towards the nearest ragdoll, and a
// ragdoll it touches while held vanishes at once, whole, whatever its health or state, leaving
// a puff where it was.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"
#include "engine/template.h"

namespace game {

class stick;

// puff: what is left where the figure stood.
#define STAPIC_FIELDS(X) \
    X(float, rot_z, 0) \
    X(eng::Vec3, diff) \
    X(eng::TemplatePtr, puff)

class Stapic : public eng::Behaviour {
public:
    STAPIC_FIELDS(ENG_FIELD)

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void inspect(eng::Inspector& out) const override;

private:
    void showVanishing(const stick& r);
};

}  // namespace game
