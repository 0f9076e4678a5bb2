// The looks of the cannon and its smoke and flash, the bat, the ghost and the phone, drawn as
// vector shapes like the ragdolls and the guns. The bat and the ghost face left (they are
// mirrored while flying right) and come as a few pictures in turn.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace content {

// Facing left: the muzzle at the upper left, the fuse at the right.
eng::SpritePtr cannonSprite();
// The cannon's collider: one convex outline around barrel, carriage and wheel.
std::vector<eng::Vec2> cannonOutline();
eng::SpritePtr smokePuffSprite();
eng::SpritePtr muzzleFlashSprite();
// The rings drawn round a ringing phone, its middle at the origin.
eng::SpritePtr phoneRingsSprite();
// The wand's puff: a pale cloud with sparkles, a unit across.
eng::SpritePtr vanishPuffSprite();
// Wings up, level, down, level.
std::vector<eng::SpritePtr> batFrames();
// The tail waving.
std::vector<eng::SpritePtr> ghostFrames();
eng::SpritePtr phoneSprite();

}  // namespace content
