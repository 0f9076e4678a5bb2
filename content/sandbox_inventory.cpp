// The inventory: a strip across the top (title, page tabs, open/close arrow), and under it three
// pages of slots. A page shows as many rows as fit above a figure standing at the spawn point and
// scrolls to the rest, a row at a time; the layout (world/uiLayout.h) says where each goes.
#include <string>

#include "content/sandbox_parts.h"
#include "content/sounds.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tools/createInstance.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/pageTabs.h"
#include "world/uiLayout.h"

namespace content::sandbox {

namespace {

constexpr eng::Color kPanelColour{0.1f, 0.12f, 0.17f, 0.86f};
constexpr eng::Color kSlotColour{1, 1, 1, 0.14f};
constexpr eng::Color kMarkedTab{0.16f, 0.53f, 0.9f, 0.95f};
constexpr eng::Vec2 kAny{48, 48};  // a placeholder size: the layout sizes everything

eng::GameObject& element(eng::Scene& scene, eng::GameObject* parent, std::string name) {
    return uiElement(scene, parent, std::move(name), kTopLeft, {0, 0}, kAny);
}

game::uiLayout::Slot slot(eng::Scene& scene, eng::GameObject& content, const CatalogueEntry& row) {
    eng::GameObject& o = element(scene, &content, row.thing->name + "Slot");
    uiImage(o, tileSprite(), kSlotColour, false);
    auto& spawner = o.add<game::createInstance>();
    spawner.realItem = row.thing;
    spawner.swish = sound("swish");
    o.add<eng::Button>().onClick = [ref = eng::Ref<game::createInstance>(spawner)] {
        if (game::createInstance* s = ref.get()) s->OnClickCreate();
    };
    eng::GameObject& icon = element(scene, &o, "Icon");
    icon.get<eng::UIRect>()->raycastTarget = false;
    uiImage(icon, row.icon, eng::Color::white());
    eng::Text& name = uiLabel(scene, &o, "Name", row.title, kTopLeft, {0, 0}, kAny, 12, eng::Color::white());
    return {o, icon, name.gameObject()};
}

eng::Image* pageButton(eng::Scene& scene, eng::GameObject& strip, int page, game::uiLayout& ui) {
    void (game::cameraButton::*handlers[3])() = {&game::cameraButton::onInventory1Click,
                                                   &game::cameraButton::onInventory2Click,
                                                   &game::cameraButton::onInventory3Click};
    auto& cb = toolButton(scene, &strip, "Inventory" + std::to_string(page), nullptr, handlers[page - 1]);
    uiLabel(scene, &cb.gameObject(), "Label", std::to_string(page), kStretch, {0, 0}, {0, 0}, 22, eng::Color::white());
    ui.tabs[size_t(page - 1)] = cb.gameObject();
    return cb.gameObject().get<eng::Image>();
}

}  // namespace

Panel buildInventory(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows,
                     game::uiLayout& ui) {
    Panel panel;
    // The pages first, so that the strip draws over their upper edge.
    for (int p = 0; p < 3; ++p) {
        game::uiLayout::Page& lp = ui.pages[size_t(p)];
        eng::GameObject& page = element(scene, nullptr, "invL" + std::to_string(p + 1));
        uiImage(page, nullptr, kPanelColour);
        page.get<eng::UIRect>()->clipChildren = true;
        auto& scroll = page.add<eng::ScrollView>();
        eng::GameObject& content = element(scene, &page, "Content");
        content.get<eng::UIRect>()->raycastTarget = false;
        lp.page = page;
        lp.content = content;
        for (const CatalogueEntry& row : rows)
            if (row.page == p + 1 && row.thing) lp.slots.push_back(slot(scene, content, row));
        if (lp.slots.empty())
            uiLabel(scene, &page, "Empty", "Nothing here yet", kCentre, {0, 0}, {300, 40}, 18, eng::Color(1, 1, 1, 0.5f));
        // The bar at the page's edge that shows where in a long page the rows in view are.
        eng::GameObject& track = element(scene, &page, "ScrollTrack");
        track.get<eng::UIRect>()->raycastTarget = false;
        uiImage(track, nullptr, eng::Color(1, 1, 1, 0.08f));
        eng::GameObject& thumb = uiElement(scene, &track, "ScrollThumb", kStretch, {0, 0}, {0, 0});
        thumb.get<eng::UIRect>()->raycastTarget = false;
        uiImage(thumb, nullptr, eng::Color(1, 1, 1, 0.55f));
        scroll.thumb = thumb.get<eng::UIRect>();
        lp.track = track;
        lp.thumb = thumb;
        page.setActive(p == disp.invPage - 1);
        panel.pages[p] = &page;
    }

    eng::GameObject& strip = element(scene, nullptr, "inventoryBG");
    uiImage(strip, nullptr, kPanelColour);
    panel.inventoryBG = &strip;
    ui.strip = strip;
    eng::Text& title = uiLabel(scene, &strip, "Title", "Inventory", kTopLeft, {0, 0}, kAny, 18, eng::Color::white(), -1);
    ui.title = title.gameObject();
    // The current page's button is lit.
    auto& tabs = strip.add<game::pageTabs>();
    tabs.normal = kTileColour;
    tabs.marked = kMarkedTab;
    for (int p = 1; p <= 3; ++p) tabs.tabs[size_t(p - 1)] = pageButton(scene, strip, p, ui);
    ui.arrow = toolButton(scene, &strip, "InventoryButton", arrowSprite(), &game::cameraButton::onEnableInventoryClick)
                   .gameObject();
    eng::GameObject& line = element(scene, &strip, "lineInventory");
    uiImage(line, nullptr, eng::Color(1, 1, 1, 0.35f));
    line.get<eng::UIRect>()->raycastTarget = false;
    panel.lineInventory = &line;
    ui.line = line;
    return panel;
}

}  // namespace content::sandbox
