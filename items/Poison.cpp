/*
 * Turns the first touch of the floor into one blast: the collision handler fills in the
 * parameters, runs the strike, then plays the sound, shows the flash and puts the flask out.
 */
#include "items/Poison.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "items/blast.h"
#include "ragdoll/stick.h"
#include "world/display.h"
#include "world/names.h"

namespace game {

namespace {
constexpr float kRadius = 4.5f;
constexpr float kForce = 2000;
constexpr float kFlashScale = 2;
constexpr float kRemoveAfter = 1;
}  // namespace

void Poison::onCollisionEnter(const eng::Collision& collision) {
    // The name must equal kFloor exactly, so landing on anything else leaves the flask whole.
    if (burst_ || !collision.gameObject || collision.gameObject->name() != names::kFloor) return;
    burst_ = true;
    eng::GameObject& self = gameObject();
    eng::Scene& scene = self.scene();
    display* d = display::of(scene);
    eng::Vec2 centre = self.position().xy();
    blast::Params p;
    p.centre = centre;
    p.radius = kRadius;
    p.force = kForce;
    p.fuse = names::kPumpkin;
    p.ragdolls = blast::kAllRagdolls;
    p.source = &self;
    // Called inside strike, while the captured scene still exists; without a display or its blood
    // template, ragdolls collapse unbled.
    p.bleed = [&scene, d](stick&, eng::GameObject& part) {
        if (d && d->krvObject) spawnBlood(scene, *d->krvObject, part.position());
    };
    blast::strike(scene, p);
    if (auto* a = self.get<eng::AudioSource>()) a->play();
    if (d) blast::showFlash(scene, d->explosion, eng::Vec3(centre, 0), kFlashScale);
    // The hidden flask keeps its AudioSource until this delay ends.
    blast::putOut(self, kRemoveAfter);
}

void Poison::inspect(eng::Inspector& out) const { out.field("burst", burst_); }

}  // namespace game
