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

namespace content::sandbox {

namespace {
constexpr float kRow = 112;
constexpr int kVisibleRows = 6;
constexpr float kListWidth = 1300, kListHeight = kVisibleRows * kRow;
constexpr float kListTop = 380;  // from the centre of the screen
constexpr float kCardTop = 460, kCardBottom = -420;
constexpr float kTrackWidth = 10;
}  // namespace

void buildThingsList(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows) {
    // The backdrop dims the world and takes every touch while the list is open.
    eng::GameObject& backdrop = uiElement(scene, nullptr, "invBG", kStretch, {0, 0}, {0, 0});
    uiImage(backdrop, nullptr, eng::Color(0, 0, 0, 0.55f));
    eng::GameObject& card = uiElement(scene, &backdrop, "Card", kCentre, {0, (kCardTop + kCardBottom) / 2},
                                      {kListWidth + 80, kCardTop - kCardBottom});
    uiImage(card, nullptr, eng::Color(0.1f, 0.12f, 0.17f, 0.97f));
    uiLabel(scene, &card, "Title", "Things and what they do", kTop, {0, -26}, {kListWidth, 70}, 48,
            eng::Color::white());

    const float listCentreY = kListTop - 40 - kListHeight / 2;
    eng::GameObject& list = uiElement(scene, nullptr, "invList", kCentre, {0, listCentreY},
                                      {kListWidth, kListHeight});
    list.get<eng::UIRect>()->clipChildren = true;
    auto& scroll = list.add<eng::ScrollView>();
    scroll.step = kRow;
    uiImage(list, nullptr, eng::Color(1, 1, 1, 0.03f));
    float contentHeight = float(rows.size()) * kRow;
    eng::GameObject& content = uiElement(scene, &list, "Content", {{0, 1}, {1, 1}, {0.5f, 1}}, {0, 0}, {0, contentHeight});
    content.get<eng::UIRect>()->raycastTarget = false;
    int i = 0;
    for (const CatalogueEntry& row : rows) {
        eng::GameObject& line = uiElement(scene, &content, "Row", {{0, 1}, {1, 1}, {0.5f, 1}}, {0, -float(i) * kRow},
                                          {0, kRow});
        line.get<eng::UIRect>()->raycastTarget = false;
        if (i % 2 == 0) uiImage(line, nullptr, eng::Color(1, 1, 1, 0.05f));
        eng::GameObject& icon = uiElement(scene, &line, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {20, 0}, {88, 88});
        icon.get<eng::UIRect>()->raycastTarget = false;
        uiImage(icon, row.icon, eng::Color::white());
        uiLabel(scene, &line, "Name", row.title, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {130, 0}, {300, 60}, 38,
                eng::Color::white(), -1);
        uiLabel(scene, &line, "Description", row.description, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {440, 0},
                {kListWidth - 460, 60}, 30, eng::Color(0.85f, 0.88f, 0.92f), -1);
        ++i;
    }

    // The track beside the list, and the thumb the list moves along it.
    eng::GameObject& track = uiElement(scene, &card, "ScrollTrack", kCentre,
                                       {kListWidth / 2 + 22, listCentreY - (kCardTop + kCardBottom) / 2},
                                       {kTrackWidth, kListHeight});
    track.get<eng::UIRect>()->raycastTarget = false;
    uiImage(track, nullptr, eng::Color(1, 1, 1, 0.08f));
    eng::GameObject& thumb = uiElement(scene, &track, "ScrollThumb", kStretch, {0, 0}, {0, 0});
    thumb.get<eng::UIRect>()->raycastTarget = false;
    uiImage(thumb, nullptr, eng::Color(1, 1, 1, 0.55f));
    scroll.thumb = thumb.get<eng::UIRect>();

    for (int l = 0; l < 2; ++l) {
        float y = l == 0 ? kListTop - 40 : kListTop - 40 - kListHeight;
        eng::GameObject& rule = uiElement(scene, nullptr, l == 0 ? "invLine1" : "invLine2", kCentre, {0, y},
                                          {kListWidth, 4});
        rule.get<eng::UIRect>()->raycastTarget = false;
        uiImage(rule, nullptr, eng::Color(1, 1, 1, 0.4f));
        disp.invLines[size_t(l)] = rule;
    }

    auto& close = toolButton(scene, nullptr, "XButton", kCentre, {kListWidth / 2 - 10, kListTop + 20}, {90, 90},
                             emojiSprite(U'\u274C'), &game::cameraButton::OnClickXButton);

    disp.invBG = backdrop;
    disp.invList = list;
    disp.xButton = close.gameObject();
    for (auto& r : {disp.invBG, disp.invList, disp.invLines[0], disp.invLines[1], disp.xButton})
        if (eng::GameObject* o = r.get()) o->setActive(false);
}

}  // namespace content::sandbox
