// The menu on a thing (world/thing_menu.h): five round-cornered buttons, each an icon over its
// word, hidden until a long press or a right click on a thing opens them around it.
#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/thing_menu.h"

namespace content::sandbox {

namespace {

const eng::Color kMenuTile{0.1f, 0.13f, 0.19f, 0.92f};

}  // namespace

void buildThingMenu(eng::Scene& scene) {
    eng::GameObject& holder = uiElement(scene, nullptr, "ThingMenu", kStretch, {0, 0}, {0, 0});
    // The holder stretches over the whole canvas, so as a raycast target it would catch presses
    // meant for whatever lies around the buttons.
    holder.get<eng::UIRect>()->raycastTarget = false;
    auto& menu = holder.add<game::thingMenu>();
    // The click handlers run long after this function returns, so they hold a Ref, which gives
    // null once the menu is gone.
    eng::Ref<game::thingMenu> ref(menu);
    struct Row {
        const char* name;
        const char* word;
        char32_t icon;
        game::thingMenu::Item item;
    };
    const Row rows[] = {
        {"MenuFreeze", "Freeze", U'\u2744', game::thingMenu::Item::Freeze},
        {"MenuClone", "Clone", U'\u2795', game::thingMenu::Item::Clone},
        {"MenuFlip", "Flip", U'\u2194', game::thingMenu::Item::Flip},
        {"MenuDelete", "Delete", U'\U0001F5D1', game::thingMenu::Item::Delete},
        {"MenuFollow", "Follow", U'\U0001F3A5', game::thingMenu::Item::Follow},
    };
    // Tile, icon and label all derive from this one size: at 60, the icon is 30 square and the
    // label 18 high.
    const float size = menu.size;
    for (const Row& r : rows) {
        eng::GameObject& b = uiElement(scene, &holder, r.name, kTopLeft, {0, 0}, {size, size});
        uiImage(b, tileSprite(), kMenuTile, false);
        eng::GameObject& icon = uiElement(scene, &b, "Icon", kTop, {0, -5}, {size * 0.5f, size * 0.5f});
        // The icon covers part of the tile, so it must let presses through to the Button beneath.
        icon.get<eng::UIRect>()->raycastTarget = false;
        uiImage(icon, emojiSprite(r.icon), eng::Color::white());
        eng::Text& word = uiLabel(scene, &b, "Label", r.word, kBottom, {0, 3}, {size, size * 0.3f}, 12, eng::Color::white());
        if (r.item == game::thingMenu::Item::Freeze) menu.freezeLabel = &word;
        // Copied by value because r refers to the local table, which is gone by the time a click
        // runs the handler.
        game::thingMenu::Item item = r.item;
        b.add<eng::Button>().onClick = [ref, item] {
            if (game::thingMenu* m = ref.get()) m->choose(item);
        };
        b.setActive(false);
        // The slot comes from the Item value, not the row's position, so rows can be reordered
        // freely, but each Item needs its own slot in buttons.
        menu.buttons[size_t(item)] = &b;
    }
}

}  // namespace content::sandbox
