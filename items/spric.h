// spric ("syringe"): a syringe. While held it turns towards the nearest ragdoll each physics
// step (drawn needle down, hence the quarter turn), and a ragdoll part it touches while held
// gets the injection its kind (`spricNumber`) gives, when the ragdoll meets the kind's
// condition: collapse, one of the four zombie looks, tearing apart or the slow dying. Every
// touch plays the syringe's sound.
#pragma once
#include <span>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"

namespace game {

class stick;

// One syringe kind: whether the injection takes on this ragdoll, and what it does.
struct SyringeKind {
    int spricNumber;
    bool (*takes)(const stick& r);
    void (*inject)(stick& r, eng::Vec2 at);  // including the blood, where the kind puts it
};

// spricNumber: its kind, 1 to 7; spricSound: played at every touch; rot_z, diff: its turn
// towards the nearest ragdoll and the way to it.
#define SPRIC_FIELDS(X) \
    X(int, spricNumber, 0) \
    X(eng::ClipPtr, spricSound) \
    X(float, rot_z, 0) \
    X(eng::Vec3, diff)

class spric : public eng::Behaviour {
public:
    SPRIC_FIELDS(ENG_FIELD)

    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    static std::span<const SyringeKind> kinds();

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
