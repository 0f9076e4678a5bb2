#include "items/Phone.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/render.h"

namespace game {

namespace {

// The ring is two trills with a pause between: the phone shakes while each sounds.
constexpr float kTrill = 0.4f, kPause = 0.25f;
constexpr float kShakesPerSecond = 18;
constexpr float kShakeTurn = 9;       // degrees either way
constexpr float kShakeSide = 0.03f;   // world units either way
constexpr float kRingsGrow = 0.35f;   // how much larger the rings are at the end of a trill

bool inTrill(float t) { return t < kTrill || (t > kTrill + kPause && t < 2 * kTrill + kPause); }

}  // namespace

void Phone::ring() {
    if (auto* source = gameObject().get<eng::AudioSource>()) {
        source->play();
        if (source->clip && source->clip->length() > 0) ringFor = source->clip->length();
    }
    ringing = 0;
    show(true);
}

void Phone::update() {
    if (!isRinging()) return;
    ringing += clock().deltaTime();
    if (ringing > ringFor) {
        ringing = -1;
        show(false);
        return;
    }
    const bool trill = inTrill(ringing);
    if (eng::GameObject* p = shaking.get()) {
        float wave = trill ? std::sin(ringing * kShakesPerSecond * 2 * eng::kPi) : 0;
        p->setLocalRotation(wave * kShakeTurn);
        p->setLocalPosition(eng::Vec3(wave * kShakeSide, 0, 0));
    }
    if (eng::GameObject* r = rings.get()) {
        // Upright whichever way the phone lies, and spreading through each trill.
        r->setRotation(0);
        float into = ringing < kTrill + kPause ? ringing : ringing - kTrill - kPause;
        float grow = 1 + kRingsGrow * std::fmod(into, kTrill) / kTrill;
        r->setLocalScale({grow, grow});
        if (auto* sr = r->get<eng::SpriteRenderer>()) sr->visible = trill;
    }
}

// While it rings the shaking picture stands in for the phone's own.
void Phone::show(bool on) {
    if (auto* own = gameObject().get<eng::SpriteRenderer>()) own->visible = !on;
    for (eng::GameObject* o : {shaking.get(), rings.get()}) {
        if (!o) continue;
        if (auto* sr = o->get<eng::SpriteRenderer>()) sr->visible = on;
        if (!on) {
            o->setLocalRotation(0);
            o->setLocalPosition(eng::Vec3(0, 0, 0));
            o->setLocalScale({1, 1});
        }
    }
}

ENG_DEFINE_INSPECT(Phone, PHONE_FIELDS)

}  // namespace game
