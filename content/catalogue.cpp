/*
 * Joins the families into one list and draws from it the page-ordered entries and the bullet
 * damages.
 */
#include "content/catalogue.h"

#include <algorithm>

namespace content {

std::vector<Family> families() {
    return {
        ragdolls(),
        creatures(),
        weapons(),
        explosives(),
        hazards(),
        accessories(),
        extras(),
    };
}

std::vector<CatalogueEntry> catalogue(const std::vector<Family>& all) {
    std::vector<CatalogueEntry> out;
    for (const Family& f : all)
        for (const CatalogueEntry& e : f.entries) out.push_back(e);
    // The sort has to be stable: it compares pages only, and entries of one page must keep the
    // family and row order they were collected in.
    std::stable_sort(out.begin(), out.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
        return a.page < b.page;
    });
    return out;
}

std::vector<game::BulletDamage> bulletDamages(const std::vector<Family>& all) {
    std::vector<game::BulletDamage> out;
    for (const Family& f : all)
        for (const ItemRow& row : f.rows)
            if (row.bulletDamage) out.push_back({row.name, *row.bulletDamage});
    return out;
}

}  // namespace content
