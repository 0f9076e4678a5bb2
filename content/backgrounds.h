// The sandbox's three backgrounds, each with its own ground: day, park and night.
#pragma once
#include "engine/render.h"

namespace content {

// index 0 day, 1 park, 2 night; world units, covering everything the camera can show.
eng::SpritePtr backgroundSprite(int index);
// The top of the ground in every background (the floor's surface).
constexpr float kGroundTop = -6.0f;

}  // namespace content
