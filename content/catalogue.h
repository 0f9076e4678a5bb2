// The catalogue of spawnable things: one entry per thing, grouped in families (most families
// are lists of item rows, see item_kit.h). The inventory pages and the things list are both
// built from it, so a new thing appears in both by adding its row. A page shows its entries in
// the order of the families below and of the rows within each family.
#pragma once
#include <string>
#include <vector>

#include "content/item_row.h"
#include "world/display.h"
#include "engine/render.h"
#include "engine/template.h"

namespace content {

struct CatalogueEntry {
    int page = 1;  // inventory page, 1 to 3
    eng::TemplatePtr thing;   // what the slot spawns
    std::string title;        // shown under the icon and in the things list
    std::string description;  // one line for the things list
    eng::SpritePtr icon;      // drawn from the thing's own sprite
};

struct Family {
    std::vector<CatalogueEntry> entries;
    // Templates the scene needs that no slot offers (blood, zombie looks, effects).
    std::vector<eng::TemplatePtr> templates;
    // The item rows the family was made from (none for the ragdolls, which have looks), so
    // the start-up check can walk every one.
    std::vector<ItemRow> rows;
};

Family ragdolls();     // content/ragdolls.cpp: the four ragdolls, zombie looks, blood
Family creatures();    // content/items_creatures.cpp: bat, ghost, cannon (its smoke and flash), phone
Family weapons();      // content/items_weapons.cpp: guns, tanks, melee items, syringes, arrow, wand, book
Family explosives();   // content/items_explosives.cpp: barrel, pumpkin bomb, charge, firecrackers, flash
Family hazards();      // content/items_hazards.cpp: poison, cactus, weight, cauldron, candle, fire
Family accessories();  // content/accessories.cpp: hats and food
Family extras();       // content/test_things.cpp: a crate and a ball, after the game's own things

// Every family, in the order their entries appear on a page.
std::vector<Family> families();
// Every entry of these families (the game's own by default), by page, each page in family and
// row order.
std::vector<CatalogueEntry> catalogue(const std::vector<Family>& all = families());
// What each firing thing's bullet does, from every row of these families that says it.
std::vector<game::BulletDamage> bulletDamages(const std::vector<Family>& all = families());

}  // namespace content
