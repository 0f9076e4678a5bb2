// What the sandbox shows for its saved scenes: the scenes button beside the step button while
// the world is paused, the scenes screen it opens (six slots with their pictures, the bar that
// loads, saves, deletes, shares and brings in, the confirmation), the undo and redo buttons
// that show after an act, and the notice line that says what became of a save, a load or a
// file.
#include "content/sandbox_parts.h"
#include "content/sprite_kit.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/notice.h"
#include "world/slotsScreen.h"
#include "world/undoButtons.h"

namespace content::sandbox {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using Action = game::slotsScreen::Action;

// Canvas units of the 1920x1080 reference. Every button the finger presses here is at least
// 150 high: 50 dp on the smallest phone screen the game fills (360 dp high).
constexpr Vec2 kNoticeAt{0, 445};  // at the top, over everything: it is gone in a moment
constexpr Vec2 kNoticeSize{900, 96};
constexpr float kNoticeFont = 38;

constexpr Vec2 kPanel{1600, 1010};
constexpr Vec2 kTile{470, 300}, kPicture{400, 225};
constexpr float kTileGap = 30, kGridTop = -130;
constexpr Vec2 kBarButton{270, 150};
constexpr float kBarGap = 20;
constexpr Vec2 kClose{150, 150};
constexpr Vec2 kUndo{170, 150};
const Color kDim{0, 0, 0, 0.55f};
const Color kPanelColour{0.1f, 0.12f, 0.17f, 0.96f};
const Color kTileColourQuiet{0.2f, 0.23f, 0.3f, 1};
const Color kTilePicked = Color::hex(0x2f7fd8);
const Color kBarColour = Color::hex(0x2f3a4d);
const Color kYesColour = Color::hex(0xd9534f);

// A press on the screen's behaviour, through a Ref: the press may come after the scene let go.
template <class F>
void onPress(GameObject& o, eng::Ref<game::slotsScreen> screen, F f) {
    o.add<eng::Button>().onClick = [screen, f] {
        if (game::slotsScreen* s = screen.get()) f(*s);
    };
}

// A rounded rectangle made for an element of exactly this size, so its corners keep their round.
eng::SpritePtr panelSprite(Vec2 size, float radius = 28) {
    return makeSprite("panel", {eng::Shape::polygon(roundedRect({0, 0}, size.x, size.y, radius, 6), Color::white())});
}

GameObject& labelledButton(eng::Scene& scene, GameObject* parent, std::string name, Anchor anchor, Vec2 at, Vec2 size,
                           Color colour, const std::string& text, char32_t icon) {
    GameObject& b = uiElement(scene, parent, std::move(name), anchor, at, size);
    uiImage(b, panelSprite(size), colour);
    float iconSize = size.y * 0.5f;
    if (icon) {
        GameObject& i = uiElement(scene, &b, "Icon", kCentre, {0, size.y * 0.17f}, {iconSize, iconSize});
        i.get<eng::UIRect>()->raycastTarget = false;
        uiImage(i, emojiSprite(icon), Color::white());
    }
    uiLabel(scene, &b, "Label", text, kCentre, {0, icon ? -size.y * 0.27f : 0}, {size.x - 16, size.y * 0.34f},
            icon ? 34 : 44, Color::white());
    return b;
}

eng::SpritePtr emptyPicture() {
    return makeSprite("empty slot", {eng::Shape::box({0, 0}, {16, 9}, Color::hex(0x141820)),
                                     eng::Shape::box({0, 0}, {15.4f, 8.4f}, Color::hex(0x232938))});
}

void buildScreen(eng::Scene& scene, game::slotsScreen& s) {
    eng::Ref<game::slotsScreen> ref(s);
    // Covers the whole view: nothing under it takes the finger while the screen is up.
    GameObject& screen = uiElement(scene, &s.gameObject(), "ScenesScreen", kStretch, {0, 0}, {0, 0});
    uiImage(screen, makeSprite("dim", {eng::Shape::box({0, 0}, {16, 9}, Color::white())}), kDim, false);
    s.screen = screen;
    GameObject& panel = uiElement(scene, &screen, "ScenesPanel", kCentre, {0, 0}, kPanel);
    uiImage(panel, panelSprite(kPanel, 48), kPanelColour);
    uiLabel(scene, &panel, "Title", "Scenes", kTopLeft, {50, -30}, {700, 100}, 64, Color::white(), -1);
    GameObject& x = labelledButton(scene, &panel, "ScenesClose", kTopRight, {-24, -24}, kClose, kBarColour, "",
                                   U'\u2716');
    if (GameObject* icon = x.findChild("Icon")) icon->get<eng::UIRect>()->anchoredPosition = {0, 0};
    onPress(x, ref, [](game::slotsScreen& s) { s.close(); });

    // The six slots, three to a row.
    for (int slot = 1; slot <= game::kSlotCount; ++slot) {
        int col = (slot - 1) % 3, row = (slot - 1) / 3;
        Vec2 at{(float(col) - 1) * (kTile.x + kTileGap), kGridTop - kTile.y / 2 - float(row) * (kTile.y + kTileGap)};
        GameObject& tile = uiElement(scene, &panel, "Slot" + std::to_string(slot) + "Tile", kTop, at, kTile);
        tile.get<eng::UIRect>()->pivot = {0.5f, 0.5f};
        uiImage(tile, panelSprite(kTile), kTileColourQuiet);
        onPress(tile, ref, [slot](game::slotsScreen& s) { s.pick(slot); });
        GameObject& picture = uiElement(scene, &tile, "Picture", kTop, {0, -16}, kPicture);
        picture.get<eng::UIRect>()->raycastTarget = false;
        s.pictures[size_t(slot - 1)] = uiImage(picture, emptyPicture(), Color::white());
        s.labels[size_t(slot - 1)] =
            uiLabel(scene, &tile, "Label", "", kBottom, {0, 6}, {kTile.x - 20, 52}, 36, Color::white());
        s.tiles[size_t(slot - 1)] = tile;
    }
    s.emptyPicture = emptyPicture();
    s.tileColour = kTileColourQuiet;
    s.pickedColour = kTilePicked;

    // The bar: what the picked slot can do.
    struct Row {
        Action action;
        const char* name;
        const char* text;
        char32_t icon;
    };
    const Row rows[] = {
        {Action::Load, "SlotLoad", "Load", U'\U0001F4C2'},     {Action::Save, "SlotSave", "Save", U'\U0001F4BE'},
        {Action::Delete, "SlotDelete", "Delete", U'\U0001F5D1'}, {Action::Share, "SlotShare", "Share", U'\U0001F4E4'},
        {Action::Import, "SlotImport", "Bring in", U'\U0001F4E5'},
    };
    const float width = 5 * kBarButton.x + 4 * kBarGap;
    for (size_t i = 0; i < std::size(rows); ++i) {
        Vec2 at{-width / 2 + kBarButton.x / 2 + float(i) * (kBarButton.x + kBarGap), 40 + kBarButton.y / 2};
        GameObject& b = labelledButton(scene, &panel, rows[i].name, kBottom, at, kBarButton, kBarColour, rows[i].text,
                                       rows[i].icon);
        b.get<eng::UIRect>()->pivot = {0.5f, 0.5f};
        Action a = rows[i].action;
        onPress(b, ref, [a](game::slotsScreen& s) { s.act(a); });
        s.actions[size_t(a)] = b;
    }

    // The confirmation, over the panel.
    GameObject& confirm = uiElement(scene, &panel, "ScenesConfirm", kStretch, {0, 0}, {0, 0});
    uiImage(confirm, panelSprite(kPanel, 48), Color{0.05f, 0.06f, 0.09f, 0.94f});
    s.question = uiLabel(scene, &confirm, "Question", "", kCentre, {0, 120}, {1400, 100}, 56, Color::white());
    GameObject& yes = labelledButton(scene, &confirm, "ScenesYes", kCentre, {-200, -80}, {340, 160}, kYesColour,
                                     "Save over", 0);
    s.yesLabel = yes.findChild("Label")->get<eng::Text>();
    onPress(yes, ref, [](game::slotsScreen& s) { s.answer(true); });
    GameObject& no = labelledButton(scene, &confirm, "ScenesNo", kCentre, {200, -80}, {340, 160}, kBarColour,
                                    "Cancel", 0);
    onPress(no, ref, [](game::slotsScreen& s) { s.answer(false); });
    confirm.setActive(false);
    s.confirm = confirm;
    screen.setActive(false);
}

}  // namespace

void buildNotice(eng::Scene& scene) {
    GameObject& o = uiElement(scene, nullptr, "Notice", kCentre, kNoticeAt, kNoticeSize);
    o.get<eng::UIRect>()->raycastTarget = false;
    auto& n = o.add<game::notice>();
    n.back = uiImage(o, nullptr, Color{0.05f, 0.06f, 0.09f, 0.8f}, false);
    n.text = uiLabel(scene, &o, "Line", "", kStretch, {0, 0}, {-40, 0}, kNoticeFont, Color::white());
    o.setActive(false);
}

void buildScenes(eng::Scene& scene, eng::GameObject* stepButton) {
    GameObject& holder = uiElement(scene, nullptr, "Scenes", kStretch, {0, 0}, {0, 0});
    holder.get<eng::UIRect>()->raycastTarget = false;
    auto& s = holder.add<game::slotsScreen>();
    eng::Ref<game::slotsScreen> ref(s);

    // The scenes button: the step button's twin, beside it.
    if (stepButton)
        if (auto* stepRect = stepButton->get<eng::UIRect>()) {
            GameObject& opener = uiElement(scene, nullptr, "ScenesButton", kTopLeft, {0, 0}, stepRect->sizeDelta);
            auto* r = opener.get<eng::UIRect>();
            r->anchorMin = stepRect->anchorMin;
            r->anchorMax = stepRect->anchorMax;
            r->pivot = stepRect->pivot;
            r->anchoredPosition = stepRect->anchoredPosition + Vec2{stepRect->sizeDelta.x + 12, 0};
            uiImage(opener, tileSprite(), kTileColour);
            GameObject& i = uiElement(scene, &opener, "Icon", kStretch, {0, 0}, {-stepRect->sizeDelta.x * 0.24f,
                                                                                 -stepRect->sizeDelta.y * 0.24f});
            i.get<eng::UIRect>()->raycastTarget = false;
            uiImage(i, emojiSprite(U'\U0001F4BE'), Color::white());
            onPress(opener, ref, [](game::slotsScreen& s) { s.open(); });
            opener.setActive(false);
            s.opener = opener;
        }

    // Undo and redo, at the foot of the view where a thumb rests.
    auto& u = holder.add<game::undoButtons>();
    eng::Ref<game::undoButtons> uref(u);
    GameObject& undo = labelledButton(scene, nullptr, "Undo", kBottom, {-kUndo.x / 2 - 10, 40}, kUndo, kTileColour,
                                      "Undo", U'\u21A9');
    undo.add<eng::Button>().onClick = [uref] {
        if (auto* b = uref.get()) b->onUndoClick();
    };
    GameObject& redo = labelledButton(scene, nullptr, "Redo", kBottom, {kUndo.x / 2 + 10, 40}, kUndo, kTileColour,
                                      "Redo", U'\u21AA');
    redo.add<eng::Button>().onClick = [uref] {
        if (auto* b = uref.get()) b->onRedoClick();
    };
    undo.setActive(false);
    redo.setActive(false);
    u.undo = undo;
    u.redo = redo;

    buildScreen(scene, s);
}

}  // namespace content::sandbox
