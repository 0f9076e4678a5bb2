// The inventory: a strip hanging from the top edge whose lower part is the tab (title, page
// buttons, open/close arrow), and under it three pages of slots. Each page is as tall as the
// space down to the bin's place for that page, and its slots shrink until they all fit.
#include <algorithm>
#include <cmath>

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
#include "world/panel_layout.h"

namespace content::sandbox {

namespace {

constexpr eng::Color kPanelColour{0.1f, 0.12f, 0.17f, 0.86f};
constexpr eng::Color kSlotColour{1, 1, 1, 0.14f};
constexpr eng::Color kMarkedTab{0.16f, 0.53f, 0.9f, 0.95f};
namespace panel = game::panel;
// Page tops meet the strip's lower edge for that page; page bottoms stop above the bin's place
// for the page, with room for the bin to swell while something is dragged over it.
constexpr float kBinClearance = 85;
constexpr float pageTop(int page) { return panel::place(page).panelY - kPanelStripHeight; }
constexpr float pageBottom(int page) { return panel::place(page).binY + kBinClearance; }
constexpr float kSlotAspect = 1.18f;  // height / width: icon over its name
// A name's box holds two lines of this height (times the font size) on a page where a name has
// two words, so a name that wraps stays clear of the picture above it.
constexpr float kLineHeight = 1.2f;

struct Grid {
    float cell = 0;
    int columns = 1;
    int nameLines = 1;  // the lines a slot keeps for its name
};

// The largest cell (up to 150 units) with which n slots fit in w x h.
Grid fit(int n, float w, float h) {
    for (float cell = 150; cell > 30; cell -= 4) {
        int columns = std::max(1, int(w / cell));
        int rows = (n + columns - 1) / columns;
        if (float(rows) * cell * kSlotAspect <= h) return {cell, columns};
    }
    return {30, std::max(1, int(w / 30))};
}

void slot(eng::Scene& scene, eng::GameObject& page, const CatalogueEntry& row, int index, Grid grid) {
    int c = index % grid.columns, r = index / grid.columns;
    float w = grid.cell, h = grid.cell * kSlotAspect;
    float left = (kPanelWidth - float(grid.columns) * w) / 2;
    eng::GameObject& o = uiElement(scene, &page, row.thing->name + "Slot", kTopLeft,
                                   {left + float(c) * w + 6, -14 - float(r) * h}, {w - 12, h - 12});
    uiImage(o, tileSprite(), kSlotColour, false);
    auto& spawner = o.add<game::createInstance>();
    spawner.realItem = row.thing;
    spawner.swish = sound("swish");
    o.add<eng::Button>().onClick = [ref = eng::Ref<game::createInstance>(spawner)] {
        if (game::createInstance* s = ref.get()) s->OnClickCreate();
    };
    float font = std::max(14.0f, w * 0.16f);
    float nameHeight = std::max(h * 0.24f, float(grid.nameLines) * kLineHeight * font);
    constexpr float kIconTop = 8, kNameBottom = 5, kGap = 2;
    float iconSize = std::min(w * 0.62f, h - 12 - kIconTop - kGap - nameHeight - kNameBottom);
    eng::GameObject& icon = uiElement(scene, &o, "Icon", kTop, {0, -kIconTop}, {iconSize, iconSize});
    icon.get<eng::UIRect>()->raycastTarget = false;
    uiImage(icon, row.icon, eng::Color::white());
    uiLabel(scene, &o, "Name", row.title, kBottom, {0, kNameBottom}, {w - 20, nameHeight}, font, eng::Color::white());
}

eng::Image* pageButton(eng::Scene& scene, eng::GameObject& strip, int page) {
    void (game::cameraButton::*handlers[3])() = {&game::cameraButton::onInventory1Click,
                                                   &game::cameraButton::onInventory2Click,
                                                   &game::cameraButton::onInventory3Click};
    auto& cb = toolButton(scene, &strip, "Inventory" + std::to_string(page), kBottom,
                          {-20 + float(page - 2) * 120, 12}, {104, 62}, nullptr, handlers[page - 1]);
    uiLabel(scene, &cb.gameObject(), "Label", std::to_string(page), kStretch, {0, 0}, {0, 0}, 40, eng::Color::white());
    return cb.gameObject().get<eng::Image>();
}

}  // namespace

Panel buildInventory(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows) {
    Panel panel;
    // The pages first, so that the strip draws over their upper edge.
    for (int p = 0; p < 3; ++p) {
        float height = pageTop(p + 1) - pageBottom(p + 1);
        eng::GameObject& page = uiElement(scene, nullptr, "invL" + std::to_string(p + 1), kTop,
                                          {kPanelX, pageTop(p + 1)}, {kPanelWidth, height});
        uiImage(page, nullptr, kPanelColour);
        std::vector<const CatalogueEntry*> mine;
        for (const CatalogueEntry& row : rows)
            if (row.page == p + 1 && row.thing) mine.push_back(&row);
        Grid grid = fit(int(mine.size()), kPanelWidth - 24, height - 24);
        for (const CatalogueEntry* row : mine)
            if (row->title.find_first_of(" -") != std::string::npos) grid.nameLines = 2;
        for (size_t i = 0; i < mine.size(); ++i) slot(scene, page, *mine[i], int(i), grid);
        if (mine.empty())
            uiLabel(scene, &page, "Empty", "Nothing here yet", kCentre, {0, 0}, {600, 60}, 34,
                    eng::Color(1, 1, 1, 0.5f));
        page.setActive(p == disp.invPage - 1);
        panel.pages[p] = &page;
    }

    eng::GameObject& strip = uiElement(scene, nullptr, "inventoryBG", kTop, {kPanelX, panel::place(1).panelY},
                                       {kPanelWidth, kPanelStripHeight});
    uiImage(strip, nullptr, kPanelColour);
    panel.inventoryBG = &strip;
    // Everything on the strip sits in its lowest 87 units, the part that shows when closed.
    uiLabel(scene, &strip, "Title", "Inventory", kBottomLeft, {28, 18}, {320, 56}, 40, eng::Color::white(), -1);
    // The current page's button is lit.
    auto& tabs = strip.add<game::pageTabs>();
    tabs.normal = kTileColour;
    tabs.marked = kMarkedTab;
    for (int p = 1; p <= 3; ++p) tabs.tabs[size_t(p - 1)] = pageButton(scene, strip, p);
    toolButton(scene, &strip, "InventoryButton", kBottomRight, {-24, 10}, {96, 66}, arrowSprite(),
               &game::cameraButton::onEnableInventoryClick);
    eng::GameObject& line = uiElement(scene, &strip, "lineInventory", kBottom, {0, 0}, {kPanelWidth - 40, 4});
    uiImage(line, nullptr, eng::Color(1, 1, 1, 0.35f));
    line.get<eng::UIRect>()->raycastTarget = false;
    panel.lineInventory = &line;
    return panel;
}

}  // namespace content::sandbox
