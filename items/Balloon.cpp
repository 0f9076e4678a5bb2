/*
 * Runs the balloon's life as one routine started on awake, which waits, then hides, silences
 * contact, plays the sound and schedules the destruction.
 */
#include "items/Balloon.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace game {

namespace {
constexpr float kFloatTime = 2.5f;
constexpr float kSoundTime = 1.0f;
}  // namespace

void Balloon::awake() { startRoutine(Pop()); }

eng::Routine Balloon::Pop() {
    co_await eng::WaitSeconds{kFloatTime};
    eng::GameObject& self = gameObject();
    if (auto* r = self.get<eng::SpriteRenderer>()) r->visible = false;
    for (eng::Collider* c : self.getAll<eng::Collider>()) c->setEnabled(false);
    if (auto* source = self.get<eng::AudioSource>()) source->play();
    // Destroyed with a delay because the audio source sits on this object and needs it alive while
    // sounding.
    scene().destroy(&self, kSoundTime);
}

}  // namespace game
