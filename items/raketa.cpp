#include "items/raketa.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "ragdoll/stick.h"

namespace game {

namespace {

constexpr float kLifetime = 1.5f;
// It waits hidden while its bang plays, then leaves.
constexpr float kBangTime = 1.0f;

}  // namespace

void raketa::update() {
    if (spent) return;
    timer += clock().deltaTime();
    if (timer > kLifetime) scene().destroyImmediate(&gameObject());
}

void raketa::onCollisionEnter(const eng::Collision&) {
    if (!spent) burstHere();
}

void raketa::burstHere() {
    spent = true;
    eng::GameObject& self = gameObject();
    eng::Vec2 centre = self.position().xy();
    // Stopped where it burst: hidden, it must not fly on into the next thing.
    if (auto* body = self.get<eng::RigidBody>()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    auto bleed = [](stick& figure, eng::GameObject& part) { figure.createKrv(part.position().xy()); };
    blast::strike(scene(), blast::paramsFor(burst, centre, &self, bleed));
    if (auto* source = self.get<eng::AudioSource>()) source->play();
    blast::showFlash(scene(), explosion, eng::Vec3(centre, 0), burst.flashScale);
    blast::putOut(self, kBangTime);
}

void raketa::persist(eng::StateIO& io) {
    // One that has burst waits to go and is never saved.
    io.time("timer", timer);
}

ENG_DEFINE_INSPECT(raketa, RAKETA_FIELDS)

}  // namespace game
