// The looks of the hand-held weapons and what they fire: the loose guns (the hand's guns,
// placed so the muzzle is where the shot leaves), the tanks, the melee items, the hand lamp and
// the laser with their light, the syringes, the arrow, the wand, the bullets and the shocker's
// sparks. Every weapon points along +x from where the finger holds it; the syringes point their
// needle down (-y), since they aim a quarter turn on.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace content {

// Gun n (1 to 9) as it lies loose, and a convex outline around it.
eng::SpritePtr looseGunSprite(int n);
std::vector<eng::Vec2> looseGunOutline(int n);

// Tank 1 (the rocket launcher), 2 (the machine-gun tank) or 3 (the cannon tank); its outline.
eng::SpritePtr tankSprite(int n);
std::vector<eng::Vec2> tankOutline();

// A melee item or light by its template name (see world/names.h); null for another name.
eng::SpritePtr meleeSprite(std::string_view name);
// The light a lamp or laser throws ahead of it, drawn on its own so it never counts as the
// thing's size.
eng::SpritePtr lampBeamSprite();
eng::SpritePtr laserBeamSprite();

// Syringe kind 1 to 7: the same syringe with its own colour of fluid.
eng::SpritePtr syringeSprite(int kind);
eng::SpritePtr strelaSprite();  // the arrow
eng::SpritePtr wandSprite();

eng::SpritePtr bulletSprite();
eng::SpritePtr shellSprite();
eng::SpritePtr rocketSprite();
// The shocker's sparks, two pictures shown in turn.
eng::SpritePtr sparkSprite(int frame);

}  // namespace content
