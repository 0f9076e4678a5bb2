// Building blocks for the vector sprites every thing draws with: a sprite from its shapes, and
// the outlines that recur (ellipses, rounded rectangles). Items, hats, ragdolls, icons and the
// menu all build their looks from these.
#pragma once
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace content {

eng::SpritePtr makeSprite(std::string name, std::vector<eng::Shape> shapes);
// A single colour-emoji glyph of the given size, centred on the origin.
eng::SpritePtr emojiThing(std::string name, char32_t codePoint, float size);
// n points around an ellipse centred at c.
std::vector<eng::Vec2> ellipse(eng::Vec2 c, float rx, float ry, int n = 20);
// Outline of a w x h rectangle centred at c with corners of radius r.
std::vector<eng::Vec2> roundedRect(eng::Vec2 c, float w, float h, float r, int stepsPerCorner = 4);

}  // namespace content
