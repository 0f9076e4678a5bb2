// The catalogue of spawnable things: one row per thing, grouped in families. The inventory
// pages and the things list are both built from it, so a new thing appears in both by adding
// its row.
#pragma once
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/template.h"

namespace content {

struct CatalogueEntry {
    int page = 1;  // inventory page, 1 to 3
    int slot = 0;  // place on the page, from 0
    eng::TemplatePtr thing;   // what the slot spawns
    std::string title;        // shown under the icon and in the things list
    std::string description;  // one line for the things list
    eng::SpritePtr icon;      // drawn from the thing's own sprite
};

struct Family {
    std::vector<CatalogueEntry> entries;
    // Templates the scene needs that no slot offers (blood, zombie looks, effects).
    std::vector<eng::TemplatePtr> templates;
};

Family testThings();   // content/test_things.cpp: a crate and a ball
Family ragdolls();     // content/ragdolls.cpp: the four ragdolls, zombie looks, blood
Family accessories();  // content/accessories.cpp: hats and food

// Every family, entries in page and slot order.
std::vector<Family> families();
std::vector<CatalogueEntry> catalogue();

}  // namespace content
