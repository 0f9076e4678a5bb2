// The UI's panels and tiles: a rectangle with round corners, drawn in white for an Image to tint.
#pragma once
#include <string>

#include "engine/render.h"

namespace game {

// A w x h rectangle with corners of radius r (at most half its shorter side, which gives
// half-round ends), centred on the origin: made for the size an element has, its corners stay
// round whatever the shape.
eng::SpritePtr roundedPanel(float w, float h, float r, std::string name = "panel");

}  // namespace game
