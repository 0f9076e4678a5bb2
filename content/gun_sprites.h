// The nine guns' looks, in gun order (1 to 9). The guns in a ragdoll's hand and the loose guns
// both draw these, so a gun looks the same before and after it is put into a hand.
//
// Each gun points along +x with the middle of its grip at the origin, in world units.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "ragdoll/ragdoll_layout.h"

namespace content {

using game::ragdoll::kGunCount;

// Guns are drawn at this size in a grown-up hand, and lie loose at the same size.
inline constexpr float kHandGunScale = 0.75f;

// Gun n from 1 to 9; null for any other n.
eng::SpritePtr gunSprite(int n);
// A convex outline around gun n for its collider (empty for any other n).
std::vector<eng::Vec2> gunOutline(int n);

}  // namespace content
