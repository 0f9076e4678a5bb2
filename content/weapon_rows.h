// What a weapon's row is made with, for the rows of content/items_weapons.cpp and any new
// weapon's: the behaviour every hand-held weapon has, and the collider of a melee thing.
#pragma once
#include "content/item_row.h"
#include "engine/render.h"

namespace eng { class GameObject; }

namespace content {

// The behaviour of a thing the finger holds and swings or fires (a puska): it takes the row's
// bullet (`bullet`, its damage from `bulletDamage`), its strike (`strike`), and the shocker's
// sparks for a shocking strike. Its tag says whether it fires, strikes or both.
void heldWeapon(eng::GameObject& root, const ItemRow& row);
// A box around a sprite (a unit box for none: the start-up check refuses a row without one).
ColliderSpec boxAround(const eng::SpritePtr& sprite);

}  // namespace content
