// Putting a new thing into the sandbox, for an inventory slot and for a script's `spawn`
// alike. A thing keeps the point asked for when nothing is there; when things already occupy
// it, it goes to the nearest free place straight above, else to the sides (nearest first,
// each column from the asked height up), always inside the walls and under the ceiling. Things
// spawned on top of each other would make the physics engine's broad phase quadratic (a
// freeze, then a crash), so overlap is never allowed to start with.
//
// The world also carries only so many bodies: a spawn that would go past the ceiling, that
// finds no free place, or whose point is outside the room is refused with a sign the player
// sees and hears, and nothing is spawned.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/template.h"

namespace eng { class GameObject; class Scene; }

namespace game {

// The spawn limits and the refusal's look and sound; on the main camera's object (scene).
class spawnGuard : public eng::Behaviour {
public:
    // The most bodies the world carries (0: no ceiling). Spawns stop short of it by the
    // reserve, which keeps room for what things make of themselves for a moment (blood
    // droplets, bullets).
    size_t bodyCeiling = 0;
    size_t effectsReserve = 0;
    eng::ClipPtr refusedClip;  // played on display's spawn source
    eng::SpritePtr refusedMark;
    float markSize = 1.6f;      // world units
    float markSeconds = 0.8f;   // scaled

    static spawnGuard* of(eng::Scene& scene);

    // Bodies one copy of the template brings, as learnt from its last copy (1 until then).
    size_t bodiesOf(const eng::Template& t) const;
    void learn(const eng::Template& t, size_t bodies) { bodiesPerTemplate_[&t] = bodies; }
    // Shows the refusal near `where` (kept inside the view) and plays its sound.
    void showRefusal(eng::Vec2 where);

    void inspect(eng::Inspector& out) const override;

private:
    std::map<const eng::Template*, size_t> bodiesPerTemplate_;
    eng::Ref<eng::GameObject> mark_;
};

struct SpawnOutcome {
    eng::GameObject* copy = nullptr;  // null when refused
    std::string refused;              // why, when refused
};

// Spawns a copy of the template at `wanted` (or the nearest free place), adds it to
// display.globalList, plays `swish` on display's spawn source and makes the copy active: what
// an inventory slot does. A refusal spawns nothing, shows and sounds its sign, and says why.
SpawnOutcome spawnLikeSlot(eng::Scene& scene, const eng::Template& t, eng::Vec3 wanted, const eng::ClipPtr& swish);
// A copy of the thing `thing` belongs to, as it is now (pose, state, frozen or not), beside it
// on its right or at the nearest free place from there, under the same limits and registered
// the same way.
SpawnOutcome cloneLikeSlot(eng::Scene& scene, eng::GameObject& thing, const eng::ClipPtr& swish);

}  // namespace game
