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

std::vector<CatalogueEntry> catalogue() {
    std::vector<CatalogueEntry> all;
    for (Family& f : families())
        for (CatalogueEntry& e : f.entries) all.push_back(std::move(e));
    std::stable_sort(all.begin(), all.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
        return a.page < b.page;
    });
    return all;
}

}  // namespace content
