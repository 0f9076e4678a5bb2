// top ("cannon"): the cannon. A ragdoll the finger drags into it is swallowed (the hold ends);
// the loaded cannon puffs smoke for two seconds, then fires a fresh, limp copy of that ragdoll
// out of its muzzle along its aim, with a bang, a muzzle flash and a cry. The cannon itself is
// dragged like any other thing.
#pragma once
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/object.h"
#include "engine/template.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

// aSource plays `clip`, the bang; clipDeath holds the fired ragdoll's two cries. topGo: loaded,
// with the countdown `timer` running; timerCount: time since the last pair of puffs.
// stickCopy: what the next shot is made from. dim ("smoke"): a smoke puff; explosion: the muzzle flash.
// braced: how much longer the cannon holds still after a shot before it recoils.
#define TOP_FIELDS(X) \
    X(eng::Ref<eng::AudioSource>, aSource) \
    X(eng::ClipPtr, clip) \
    X(std::vector<eng::ClipPtr>, clipDeath) \
    X(bool, topGo, false) \
    X(float, timer, 0) \
    X(float, timerCount, 0) \
    X(eng::TemplatePtr, stickCopy) \
    X(eng::TemplatePtr, dim) \
    X(eng::TemplatePtr, explosion) \
    X(float, braced, 0)

class top : public eng::Behaviour {
public:
    TOP_FIELDS(ENG_FIELD)

    void onCollisionEnter(const eng::Collision& collision) override;  // loading
    void update() override;                                            // smoke, then firing

    void persist(eng::StateIO& io) override;
    void inspect(eng::Inspector& out) const override;

private:
    void puff();
    void fire();
    void brace();
    void recoil();
};

}  // namespace game
