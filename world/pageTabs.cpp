#include "world/pageTabs.h"

#include "engine/ui.h"
#include "world/display.h"

namespace game {

void pageTabs::update() {
    display* d = display::of(scene());
    if (!d) return;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (eng::Image* tab = tabs[i].get()) tab->color = int(i) + 1 == d->invPage ? marked : normal;
}

}  // namespace game
