// The hats a ragdoll can show, by their place under its head (the head's child index). Three
// of them are also loose items (witch hat 2, birthday hat 3, anonymous mask 6); the loose item
// and the worn look draw the same sprite.
#pragma once
#include "engine/math.h"
#include "engine/render.h"
#include "ragdoll/ragdoll_layout.h"

namespace content {

using game::ragdoll::kAnonMaskLook;
using game::ragdoll::kBirthdayHatLook;
using game::ragdoll::kHatLooks;
using game::ragdoll::kWitchHatLook;

// Slot 0 to 6; null for any other. Hats stand on their brim at the origin, the mask is
// centred on it.
eng::SpritePtr hatSprite(int slot);
// Where the look sits on the head, in the head's own units (its origin is the neck).
eng::Vec2 hatPlace(int slot);

}  // namespace content
