#include "items/bureExplode.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "items/blast.h"
#include "ragdoll/stick.h"

namespace game {

namespace {
constexpr float kFuse = 0.2f;
constexpr float kRadius = 7;
constexpr float kForce = 10000;
constexpr float kFlashScale = 4;
constexpr float kRemoveAfter = 1;
}  // namespace

void bureExplode::light() {
    if (exp == 0 && !blast::spent(&gameObject())) exp = 1;
}

void bureExplode::update() {
    // A pumpkin set off by its button in this frame must not also go off by its own fuse.
    if (exp != 1 || blast::spent(&gameObject())) return;
    timer += clock().deltaTime();
    if (timer > kFuse) {
        exp = 2;
        explode();
    }
}

void bureExplode::explode() {
    if (exp != 2) return;
    eng::GameObject& self = gameObject();
    eng::Scene& s = scene();
    eng::Vec3 at = self.position();
    blast::Params p;
    p.centre = at.xy();
    p.radius = kRadius;
    p.force = kForce;
    p.slowMotion = true;
    p.ragdolls = blast::kAllRagdolls;
    p.source = &self;
    p.bleed = [](stick& ragdoll, eng::GameObject& part) { ragdoll.createKrv(part.position().xy()); };
    blast::strike(s, p);
    if (eng::AudioSource* a = aSource.get()) a->play();
    blast::showFlash(s, explosion, at, kFlashScale);
    blast::putOut(self, kRemoveAfter);
    exp = 0;
}

// A lit fuse and how long it has burnt. A thing that has gone off is not saved at all.
void bureExplode::persist(eng::StateIO& io) {
    io.time("timer", timer);
    io.field("exp", exp, 0, 1);
}

void bureExplode::inspect(eng::Inspector& out) const {
    out.field("timer", timer);
    out.field("exp", exp);
}

}  // namespace game
