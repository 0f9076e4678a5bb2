// bureExplode (bure, "barrel"): the explosive barrel and the pumpkin bomb: a fuse that another
// blast lights, and then the barrel's own blast a little over 0.2 s of game time later (the
// reference blast: radius 7, force 10000, slow motion, every ragdoll kind collapses; it lights
// no other barrel).
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace eng { class AudioSource; }

namespace game {

class bureExplode : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> aSource;  // its own source; the clip is the template's
    eng::TemplatePtr explosion;          // the flash
    float timer = 0;                     // fuse time since it was lit; never reset
    int exp = 0;                         // 0 idle, 1 fuse lit, 2 exploding

    // What a blast does to a barrel in its circle: an idle barrel's fuse starts burning.
    void light();
    void update() override;
    // The barrel's blast; only while exploding (exp 2), otherwise nothing.
    void explode();

    void persist(eng::StateIO& io) override;
    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
