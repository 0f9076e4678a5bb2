// The things list: a card with one row per spawnable thing (icon, name, what it does), showing
// whole rows, scrolled a row at a time by the mouse wheel or by dragging, with a thumb beside
// it that shows where in the list the view is. Built from the same rows as the inventory
// pages. The card stops short of the bottom edge, where a phone shows its banner.
#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/uiLayout.h"

namespace content::sandbox {

namespace {
constexpr eng::Vec2 kAny{48, 48};  // a placeholder size: the layout sizes everything
}

void buildThingsList(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows,
                     game::uiLayout& ui) {
    // The backdrop dims the world and takes every touch while the list is open.
    eng::GameObject& backdrop = uiElement(scene, nullptr, "invBG", kStretch, {0, 0}, {0, 0});
    uiImage(backdrop, nullptr, eng::Color(0, 0, 0, 0.55f));
    eng::GameObject& card = uiElement(scene, &backdrop, "Card", kTopLeft, {0, 0}, kAny);
    uiImage(card, nullptr, eng::Color(0.1f, 0.12f, 0.17f, 0.97f));
    ui.thingsCard = card;
    ui.thingsTitle = uiLabel(scene, &card, "Title", "Things and what they do", kTopLeft, {0, 0}, kAny, 20,
                             eng::Color::white())
                         .gameObject();

    eng::GameObject& list = uiElement(scene, nullptr, "invList", kTopLeft, {0, 0}, kAny);
    list.get<eng::UIRect>()->clipChildren = true;
    list.add<eng::ScrollView>();
    uiImage(list, nullptr, eng::Color(1, 1, 1, 0.03f));
    ui.thingsList = list;
    eng::GameObject& content = uiElement(scene, &list, "Content", kTopLeft, {0, 0}, kAny);
    content.get<eng::UIRect>()->raycastTarget = false;
    ui.thingsContent = content;
    int i = 0;
    for (const CatalogueEntry& row : rows) {
        eng::GameObject& line = uiElement(scene, &content, "Row", kTopLeft, {0, 0}, kAny);
        line.get<eng::UIRect>()->raycastTarget = false;
        if (i++ % 2 == 0) uiImage(line, nullptr, eng::Color(1, 1, 1, 0.05f));
        eng::GameObject& icon = uiElement(scene, &line, "Icon", kTopLeft, {0, 0}, kAny);
        icon.get<eng::UIRect>()->raycastTarget = false;
        uiImage(icon, row.icon, eng::Color::white());
        eng::Text& name = uiLabel(scene, &line, "Name", row.title, kTopLeft, {0, 0}, kAny, 16, eng::Color::white(), -1);
        eng::Text& what = uiLabel(scene, &line, "Description", row.description, kTopLeft, {0, 0}, kAny, 13,
                                  eng::Color(0.85f, 0.88f, 0.92f), -1);
        ui.thingsRows.push_back({line, icon, name.gameObject(), what.gameObject()});
    }

    // The track beside the list, and the thumb the list moves along it.
    eng::GameObject& track = uiElement(scene, &card, "ScrollTrack", kTopLeft, {0, 0}, kAny);
    track.get<eng::UIRect>()->raycastTarget = false;
    uiImage(track, nullptr, eng::Color(1, 1, 1, 0.08f));
    eng::GameObject& thumb = uiElement(scene, &track, "ScrollThumb", kStretch, {0, 0}, {0, 0});
    thumb.get<eng::UIRect>()->raycastTarget = false;
    uiImage(thumb, nullptr, eng::Color(1, 1, 1, 0.55f));
    list.get<eng::ScrollView>()->thumb = thumb.get<eng::UIRect>();
    ui.thingsTrack = track;

    for (int l = 0; l < 2; ++l) {
        eng::GameObject& rule = uiElement(scene, nullptr, l == 0 ? "invLine1" : "invLine2", kTopLeft, {0, 0}, kAny);
        rule.get<eng::UIRect>()->raycastTarget = false;
        uiImage(rule, nullptr, eng::Color(1, 1, 1, 0.4f));
        disp.invLines[size_t(l)] = rule;
        (l == 0 ? ui.thingsLine1 : ui.thingsLine2) = rule;
    }

    auto& close = toolButton(scene, nullptr, "XButton", emojiSprite(U'\u274C'), &game::cameraButton::OnClickXButton);
    ui.thingsClose = close.gameObject();

    disp.invBG = backdrop;
    disp.invList = list;
    disp.xButton = close.gameObject();
    for (auto& r : {disp.invBG, disp.invList, disp.invLines[0], disp.invLines[1], disp.xButton})
        if (eng::GameObject* o = r.get()) o->setActive(false);
}

}  // namespace content::sandbox
