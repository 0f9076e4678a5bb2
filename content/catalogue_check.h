// The start-up check of the catalogue: every row must have what its behaviour needs, or the game
// refuses to start and says which thing lacks what. What a row needs:
//   - a name, and a picture (its sprite);
//   - on a page: a title and a line for the things list;
//   - a sound the game makes, where it names one; and a sound at all where the thing sounds
//     when it strikes or fires (every weapon but the lights);
//   - tagged for melee ("noz", "soker", "busilica"): a strike, and a damaging strike some
//     damage;
//   - tagged "gun": a bullet;
//   - with a bullet: a bullet the catalogue makes, and that bullet's damage (0 says none).
// The ragdolls have no rows but looks: each needs its template, title and picture.
#pragma once
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/item_row.h"

namespace content {

// What is wrong with one row, each line starting with the thing's name; `templates` are the
// names of every template the families make (for the bullet).
std::vector<std::string> rowProblems(const ItemRow& row, const std::vector<std::string>& templates);
// Everything wrong with these families (the game's own by default); empty when all is well.
std::vector<std::string> catalogueProblems(const std::vector<Family>& all = families());

}  // namespace content
