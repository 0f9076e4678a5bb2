// Drawing a ragdoll's eleven parts from a palette, in the canonical units of ragdoll_parts.h.
#pragma once
#include <array>

#include "content/ragdoll_parts.h"
#include "engine/render.h"

namespace content {

struct Palette {
    eng::Color skin, shirt, pants, shoes, outline;
    eng::Color hair = eng::Color::clear();  // clear: bald
    eng::Color eyes = eng::Color::black();
    bool lineFigure = false;  // a plain stick figure: thin dark limbs, round head
    bool shortSleeves = true;
    bool torn = false;        // ragged clothes, wounds, blood: the zombie looks
    int variant = 0;          // small touches that tell looks with the same palette apart
};

std::array<eng::SpritePtr, kPartCount> drawParts(const Palette& p, const char* name);

}  // namespace content
