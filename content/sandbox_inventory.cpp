// The inventory: a strip across the top (search field, page tabs, open/close arrow), and under
// it three pages of slots and a fourth for the starred and the recent things, or what a search
// found. A page shows as many rows as fit above a figure standing at the spawn point and
// scrolls to the rest, a row at a time; the layout (world/uiLayout.h) says where each goes.
// Holding a slot down stars its thing, or takes the star away.
#include <string>

#include "content/sandbox_parts.h"
#include "content/sounds.h"
#include "content/toolbar_sprites.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tools/createInstance.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/favourites.h"
#include "world/pageTabs.h"
#include "world/thingFinder.h"
#include "world/uiLayout.h"

namespace content::sandbox {

namespace {

constexpr eng::Color kPanelColour{0.1f, 0.12f, 0.17f, 0.86f};
constexpr eng::Color kSlotColour{1, 1, 1, 0.14f};
constexpr eng::Color kMarkedTab{0.16f, 0.53f, 0.9f, 0.95f};
constexpr eng::Color kFieldColour{1, 1, 1, 0.16f};
constexpr eng::Vec2 kAny{48, 48};  // a placeholder size: the layout sizes everything

eng::GameObject& element(eng::Scene& scene, eng::GameObject* parent, std::string name) {
    return uiElement(scene, parent, std::move(name), kTopLeft, {0, 0}, kAny);
}

game::uiLayout::Slot slot(eng::Scene& scene, eng::GameObject& content, const CatalogueEntry& row,
                          game::thingFinder& finder) {
    eng::GameObject& o = element(scene, &content, row.thing->name + "Slot");
    uiImage(o, tileSprite(), kSlotColour, false);
    auto& spawner = o.add<game::createInstance>();
    spawner.realItem = row.thing;
    spawner.swish = sound("swish");
    auto& button = o.add<eng::Button>();
    eng::Ref<game::createInstance> ref(spawner);
    button.onClick = [ref] {
        if (game::createInstance* s = ref.get()) s->OnClickCreate();
    };
    button.onLongPress = [ref, name = row.thing->name] {
        game::createInstance* s = ref.get();
        eng::Settings* settings = s ? s->scene().services().settings : nullptr;
        if (!settings) return;
        game::favourites::toggleStar(*settings, name);
        if (game::display* d = game::display::of(s->scene()))
            if (eng::AudioSource* a = d->audioSource.get()) a->playClip(sound("click"));
    };
    eng::GameObject& icon = element(scene, &o, "Icon");
    icon.get<eng::UIRect>()->raycastTarget = false;
    uiImage(icon, row.icon, eng::Color::white());
    eng::Text& name = uiLabel(scene, &o, "Name", row.title, kTopLeft, {0, 0}, kAny, 12, eng::Color::white());
    // The star in the slot's corner while its thing is starred.
    eng::GameObject& star = uiElement(scene, &o, "Star", kTopRight, {-2, -2}, {16, 16});
    star.get<eng::UIRect>()->raycastTarget = false;
    uiImage(star, emojiSprite(U'\u2B50'), eng::Color::white());
    star.setActive(false);
    finder.marks.push_back({row.thing->name, star});
    return {o, icon, name.gameObject()};
}

eng::Image* pageButton(eng::Scene& scene, eng::GameObject& strip, int page, game::uiLayout& ui) {
    void (game::cameraButton::*handlers[4])() = {
        &game::cameraButton::onInventory1Click, &game::cameraButton::onInventory2Click,
        &game::cameraButton::onInventory3Click, &game::cameraButton::onInventory4Click};
    auto& cb = toolButton(scene, &strip, "Inventory" + std::to_string(page), page == 4 ? emojiSprite(U'\u2B50') : nullptr,
                          handlers[page - 1]);
    if (page < 4)
        uiLabel(scene, &cb.gameObject(), "Label", std::to_string(page), kStretch, {0, 0}, {0, 0}, 22, eng::Color::white());
    ui.tabs[size_t(page - 1)] = cb.gameObject();
    return cb.gameObject().get<eng::Image>();
}

// The field that finds things: a press gives it the keyboard (on a phone's page, the phone's).
void searchField(eng::Scene& scene, eng::GameObject& strip, game::uiLayout& ui, game::thingFinder& finder) {
    eng::GameObject& o = element(scene, &strip, kSearchFieldName);
    uiImage(o, tileSprite(), kFieldColour, false);
    auto& field = o.add<eng::TextField>();
    field.placeholder = "Search";
    field.maxBytes = 40;
    auto& button = o.add<eng::Button>();
    eng::Ref<eng::TextField> ref(field);
    button.onClick = [ref] {
        if (eng::TextField* f = ref.get()) f->scene().focusField(f);
    };
    eng::GameObject& glass = element(scene, &o, "Glass");
    glass.get<eng::UIRect>()->raycastTarget = false;
    uiImage(glass, emojiSprite(U'\U0001F50D'), eng::Color::white());
    eng::Text& text = uiLabel(scene, &o, "Text", "", kTopLeft, {0, 0}, kAny, 17, eng::Color::white(), -1);
    text.gameObject().get<eng::UIRect>()->raycastTarget = false;
    field.label = text;
    field.refresh();
    // The cross that empties it, at its end, there while it holds text.
    eng::GameObject& clear = element(scene, &o, "SearchClear");
    uiImage(clear, nullptr, eng::Color(0, 0, 0, 0));
    clear.add<eng::Button>().onClick = [finderRef = eng::Ref<game::thingFinder>(finder)] {
        if (game::thingFinder* f = finderRef.get()) f->clear();
    };
    // Small in its box: the whole box takes the tap, the cross only marks it.
    eng::GameObject& cross = uiElement(scene, &clear, "Cross", kCentre, {0, 0}, {18, 18});
    cross.get<eng::UIRect>()->raycastTarget = false;
    uiImage(cross, emojiSprite(U'\u2716'), eng::Color(1, 1, 1, 0.8f));
    ui.search = o;
    ui.searchIcon = glass;
    ui.searchText = text.gameObject();
    ui.searchClear = clear;
    finder.field = field;
    finder.clearButton = clear;
}

}  // namespace

Panel buildInventory(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows,
                     game::uiLayout& ui) {
    Panel panel;
    auto& finder = scene.canvasObject().add<game::thingFinder>();
    // The pages first, so that the strip draws over their upper edge.
    for (int p = 0; p < 4; ++p) {
        game::uiLayout::Page& lp = ui.pages[size_t(p)];
        eng::GameObject& page = element(scene, nullptr, "invL" + std::to_string(p + 1));
        uiImage(page, nullptr, kPanelColour);
        page.get<eng::UIRect>()->clipChildren = true;
        auto& scroll = page.add<eng::ScrollView>();
        eng::GameObject& content = element(scene, &page, "Content");
        content.get<eng::UIRect>()->raycastTarget = false;
        lp.page = page;
        lp.content = content;
        // The fourth page holds every thing; the finder picks which show.
        lp.picks = p == 3;
        for (const CatalogueEntry& row : rows) {
            if (!row.thing || (!lp.picks && row.page != p + 1)) continue;
            lp.slots.push_back(slot(scene, content, row, finder));
            if (lp.picks) finder.add(row.thing->name, row.title, row.description);
        }
        if (lp.picks) {
            eng::Text& empty = uiLabel(scene, &page, "Empty", "", kCentre, {0, 0}, {420, 40}, 17, eng::Color(1, 1, 1, 0.6f));
            finder.emptyLabel = empty;
        } else if (lp.slots.empty()) {
            uiLabel(scene, &page, "Empty", "Nothing here yet", kCentre, {0, 0}, {300, 40}, 18, eng::Color(1, 1, 1, 0.5f));
        }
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
        finder.pages[size_t(p)] = page;
    }

    eng::GameObject& strip = element(scene, nullptr, "inventoryBG");
    uiImage(strip, nullptr, kPanelColour);
    panel.inventoryBG = &strip;
    ui.strip = strip;
    eng::Text& title = uiLabel(scene, &strip, "Title", "Inventory", kTopLeft, {0, 0}, kAny, 18, eng::Color::white(), -1);
    ui.title = title.gameObject();
    searchField(scene, strip, ui, finder);
    // The current page's button is lit.
    auto& tabs = strip.add<game::pageTabs>();
    tabs.normal = kTileColour;
    tabs.marked = kMarkedTab;
    for (int p = 1; p <= 4; ++p) tabs.tabs[size_t(p - 1)] = pageButton(scene, strip, p, ui);
    auto& arrow = toolButton(scene, &strip, "InventoryButton", arrowSprite(), &game::cameraButton::onEnableInventoryClick);
    ui.arrow = arrow.gameObject();
    panel.arrow = &arrow;
    finder.opener = arrow;
    eng::GameObject& line = element(scene, &strip, "lineInventory");
    uiImage(line, nullptr, eng::Color(1, 1, 1, 0.35f));
    line.get<eng::UIRect>()->raycastTarget = false;
    panel.lineInventory = &line;
    ui.line = line;
    return panel;
}

}  // namespace content::sandbox
