// The one explosion every explosive shares: the barrel and the pumpkin bomb going off by
// themselves, the detonator and firecracker buttons, and the poison flask all run strike() with
// their own numbers, then play their sound, show the flash and put out what blew up.
//
// A strike looks at every collider overlapping its circle (triggers too) and, in the order the
// query gives them: passes over blood, lights the fuses of the barrels it is told to light,
// collapses and bleeds a standing ragdoll of the listed kinds, and pushes the body with the same
// force wherever in the circle it is, away from the centre.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/template.h"
#include "world/names.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class stick;

namespace blast {

// The ragdoll kinds a blast collapses: all four, or the first three (the fourth kind stands up
// to detonator 2 and the firecrackers).
inline constexpr std::string_view kAllRagdolls[] = {names::kStick, names::kStick2, names::kStick3, names::kStick4};
inline constexpr std::string_view kFirstThreeRagdolls[] = {names::kStick, names::kStick2, names::kStick3};

// Marks a ragdoll the blast has just collapsed; `part` is the object of the collider that caught it.
using Bleed = std::function<void(stick& ragdoll, eng::GameObject& part)>;

// A blast's own numbers, whoever sets it off: a charge's button or a rocket bursting.
struct Numbers {
    float radius = 0;
    float force = 0;        // the same push for every body in the circle
    bool slowMotion = false;
    std::string_view fuse;  // template whose copies get their fuse lit; empty: none
    std::span<const std::string_view> ragdolls;
    float flashScale = 0;   // 0: the flash template's own scale

    // How the dump shows it: "radius 3 force 1000".
    std::string inspectText() const;
};

struct Params {
    eng::Vec2 centre;
    float radius = 0;
    float force = 0;        // the same push for every body in the circle
    bool slowMotion = false;
    std::string_view fuse;  // template whose copies get their fuse lit; empty: none
    std::span<const std::string_view> ragdolls;
    // What blew up: its own fuse is never lit by its own blast.
    const eng::GameObject* source = nullptr;
    Bleed bleed;
};

// The query, the slow motion and the loop over what the circle caught.
void strike(eng::Scene& scene, const Params& p);
// A blast of these numbers at `centre`, set off by `source`.
Params paramsFor(const Numbers& n, eng::Vec2 centre, const eng::GameObject* source, Bleed bleed);

// A copy of the flash template at `at`, with no rotation, at `scale` on both axes when it is
// positive (otherwise the template's own). The flash removes itself. Null without a template.
eng::GameObject* showFlash(eng::Scene& scene, const eng::TemplatePtr& flash, eng::Vec3 at, float scale = 0);

// What blew up stops being a thing at once (every collider off, every drawer hidden, let go of
// if the finger held it, its ropes cut) and leaves the world `delay` seconds later (0: at the
// end of the frame).
void putOut(eng::GameObject& thing, float delay);

// A thing that has already gone off, or is gone: no button may set it off again.
bool spent(const eng::GameObject* thing);

}  // namespace blast
}  // namespace game
