// The sandbox's three backgrounds, each with its own ground: day, park and night.
#pragma once
#include "engine/render.h"

namespace content {

// index 0 day, 1 park, 2 night; world units, covering everything the camera can show.
eng::SpritePtr backgroundSprite(int index);
// The walls at x = ±wallX and the ceiling at y = ceilingY in the look of background `index`,
// drawn from their inner faces outwards.
eng::SpritePtr boundsSprite(int index, float wallX, float ceilingY);
// The top of the ground in every background (the floor's surface).
constexpr float kGroundTop = -6.0f;

}  // namespace content
