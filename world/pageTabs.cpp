/*
 * Compares each tab's position, counted from 1, with the page shown; a running search counts as
 * page 0, which matches no tab.
 */
#include "world/pageTabs.h"

#include "engine/ui.h"
#include "world/display.h"
#include "world/thingFinder.h"

namespace game {

void pageTabs::update() {
    display* d = display::of(scene());
    if (!d) return;
    const thingFinder* finder = thingFinder::of(scene());
    const int lit = finder && finder->searching() ? 0 : d->invPage;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (eng::Image* tab = tabs[i].get()) tab->color = int(i) + 1 == lit ? marked : normal;
}

}  // namespace game
