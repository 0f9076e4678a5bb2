// The phone. Rung (its button makes every phone ring), it plays its ring and, while each trill
// sounds, its picture shakes and rings spread from it, so a ring is seen as well as heard. Only
// the picture shakes: the phone's body lies or is held as it was.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/object.h"

namespace eng { class GameObject; }

namespace game {

// shaking: the picture drawn while it rings, in place of its own; rings: the rings drawn round
// it; ringFor: how long one ring lasts (its clip's length); ringing: time since it was rung, or
// below 0 when it is quiet.
#define PHONE_FIELDS(X) \
    X(eng::Ref<eng::GameObject>, shaking) \
    X(eng::Ref<eng::GameObject>, rings) \
    X(float, ringFor, 1.1f) \
    X(float, ringing, -1)

class Phone : public eng::Behaviour {
public:
    PHONE_FIELDS(ENG_FIELD)

    // Plays the ring from the start and shows it.
    void ring();
    bool isRinging() const { return ringing >= 0; }

    void update() override;
    void inspect(eng::Inspector& out) const override;

private:
    void show(bool on);
};

}  // namespace game
