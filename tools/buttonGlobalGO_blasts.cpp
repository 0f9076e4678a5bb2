// The detonator and firecracker buttons: each sets off the charge its grab armed, then removes
// it and hides its button.
#include "tools/buttonGlobalGO_blasts.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "items/blast.h"
#include "ragdoll/stick.h"
#include "tools/buttonGlobalGO.h"
#include "world/display.h"
#include "world/names.h"

namespace game {

namespace {

using D = display;
using B = buttonGlobalGO;
namespace n = names;

// Detonator 1's pumpkin lights the other pumpkins; the rest light barrels. The fourth ragdoll
// kind stands up to all but detonator 1.
const ChargeKind kKinds[] = {
    {&D::globalDetonate, &D::detonateButton, {7, 10000, true, n::kPumpkin, blast::kAllRagdolls, 0}, &B::audioClip},
    {&D::globalDetonate2, &D::detonate2Button, {11, 10000, true, n::kBarrel, blast::kFirstThreeRagdolls, 4},
     &B::audioClip},
    {&D::globalPetarda, &D::petardaButton, {3, 1000, false, n::kBarrel, blast::kFirstThreeRagdolls, 1.5f},
     &B::petardaClip},
    {&D::globalPetarda2, &D::petarda2Button, {5, 2000, false, n::kBarrel, blast::kFirstThreeRagdolls, 1.5f},
     &B::petardaClip},
};

}  // namespace

std::span<const ChargeKind> chargeKinds() { return kKinds; }

namespace {

void setOff(buttonGlobalGO& b, const ChargeKind& kind) {
    display* d = display::of(b.scene());
    if (!d) return;
    eng::GameObject* charge = (d->*kind.slot).get();
    // Gone (the bin, delete-all) or already blown up by a lit fuse: the press does nothing.
    if (blast::spent(charge)) return;
    eng::Scene& scene = b.scene();
    eng::Vec2 centre = charge->position().xy();
    auto bleed = [&scene, tmpl = b.blood](stick&, eng::GameObject& part) {
        if (tmpl) spawnBlood(scene, *tmpl, part.position());
    };
    blast::strike(scene, blast::paramsFor(kind.numbers, centre, charge, bleed));
    if (eng::AudioSource* a = b.aSource.get()) a->playClip(b.*kind.clip);
    blast::showFlash(scene, b.explosion, eng::Vec3(centre, 0), kind.numbers.flashScale);
    blast::putOut(*charge, 0);
    (d->*kind.slot).reset();
    if (eng::GameObject* button = (d->*kind.button).get()) button->setActive(false);
}

}  // namespace

void buttonGlobalGO::onClickDetonate1() { setOff(*this, kKinds[0]); }
void buttonGlobalGO::onClickDetonate2() { setOff(*this, kKinds[1]); }
void buttonGlobalGO::onClickPetarda1() { setOff(*this, kKinds[2]); }
void buttonGlobalGO::onClickPetarda2() { setOff(*this, kKinds[3]); }

}  // namespace game
