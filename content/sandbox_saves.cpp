// What the sandbox shows for its saved scenes: the scenes button beside the step button while
// the world is paused, the scenes screen it opens (six slots with their pictures, the bar that
// loads, saves, deletes, shares and brings in, the confirmation), the undo and redo buttons
// that show after an act, and the notice line that says what became of a save, a load or a
// file. Where each goes is worked out from the screen (world/scenes_layout.h); here they are
// made, with their looks.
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

// Sizes until the layout places everything (world/scenes_layout.h).
constexpr Vec2 kSome{48, 48};
const Color kDim{0, 0, 0, 0.55f};
const Color kPanelColour{0.1f, 0.12f, 0.17f, 0.96f};
const Color kTileColourQuiet{0.2f, 0.23f, 0.3f, 1};
const Color kTilePicked = Color::hex(0x2f7fd8);
const Color kBarColour = Color::hex(0x2f3a4d);
const Color kYesColour = Color::hex(0xd9534f);

// A press on a behaviour, through a Ref: the press may come after the scene let it go.
template <class B, class F>
void onPress(GameObject& o, eng::Ref<B> ref, F f) {
    o.add<eng::Button>().onClick = [ref, f] {
        if (B* b = ref.get()) f(*b);
    };
}

// A button: its tile, an icon (none when 0) and a label, placed by the layout.
GameObject& button(eng::Scene& scene, GameObject* parent, std::string name, Color colour, const std::string& text,
                   char32_t icon) {
    GameObject& b = uiElement(scene, parent, std::move(name), kTopLeft, {0, 0}, kSome);
    uiImage(b, tileSprite(), colour, false);
    if (icon) {
        GameObject& i = uiElement(scene, &b, "Icon", kTopLeft, {0, 0}, kSome);
        i.get<eng::UIRect>()->raycastTarget = false;
        uiImage(i, emojiSprite(icon), Color::white());
    }
    if (!text.empty()) uiLabel(scene, &b, "Label", text, kTopLeft, {0, 0}, kSome, 14, Color::white());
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
    GameObject& card = uiElement(scene, &screen, "ScenesPanel", kTopLeft, {0, 0}, kSome);
    uiImage(card, tileSprite(), kPanelColour, false);
    s.card = card;
    s.title = uiLabel(scene, &card, "Title", "Scenes", kTopLeft, {0, 0}, kSome, 22, Color::white(), -1).gameObject();
    GameObject& x = button(scene, &card, "ScenesClose", kBarColour, "", U'\u2716');
    onPress(x, ref, [](game::slotsScreen& s) { s.close(); });
    s.closer = x;

    for (int slot = 1; slot <= game::kSlotCount; ++slot) {
        GameObject& tile = uiElement(scene, &card, "Slot" + std::to_string(slot) + "Tile", kTopLeft, {0, 0}, kSome);
        uiImage(tile, tileSprite(), kTileColourQuiet, false);
        onPress(tile, ref, [slot](game::slotsScreen& s) { s.pick(slot); });
        GameObject& picture = uiElement(scene, &tile, "Picture", kTopLeft, {0, 0}, kSome);
        picture.get<eng::UIRect>()->raycastTarget = false;
        s.pictures[size_t(slot - 1)] = uiImage(picture, emptyPicture(), Color::white(), false);
        s.labels[size_t(slot - 1)] = uiLabel(scene, &tile, "Label", "", kTopLeft, {0, 0}, kSome, 14, Color::white());
        s.tiles[size_t(slot - 1)] = tile;
    }
    s.emptyPicture = emptyPicture();
    s.tileColour = kTileColourQuiet;
    s.pickedColour = kTilePicked;

    struct Row {
        Action action;
        const char* name;
        const char* text;
        char32_t icon;
    };
    const Row rows[] = {
        {Action::Load, "SlotLoad", "Load", U'\U0001F4C2'},       {Action::Save, "SlotSave", "Save", U'\U0001F4BE'},
        {Action::Delete, "SlotDelete", "Delete", U'\U0001F5D1'}, {Action::Share, "SlotShare", "Share", U'\U0001F4E4'},
        {Action::Import, "SlotImport", "Bring in", U'\U0001F4E5'},
    };
    for (const Row& r : rows) {
        GameObject& b = button(scene, &card, r.name, kBarColour, r.text, r.icon);
        Action a = r.action;
        onPress(b, ref, [a](game::slotsScreen& s) { s.act(a); });
        s.actions[size_t(a)] = b;
    }

    // The confirmation covers the card until it is answered.
    GameObject& confirm = uiElement(scene, &card, "ScenesConfirm", kStretch, {0, 0}, {0, 0});
    uiImage(confirm, tileSprite(), Color{0.05f, 0.06f, 0.09f, 0.94f}, false);
    s.question = uiLabel(scene, &confirm, "Question", "", kTopLeft, {0, 0}, kSome, 20, Color::white());
    GameObject& yes = button(scene, &confirm, "ScenesYes", kYesColour, "Save over", 0);
    s.yesLabel = yes.findChild("Label")->get<eng::Text>();
    onPress(yes, ref, [](game::slotsScreen& s) { s.answer(true); });
    GameObject& no = button(scene, &confirm, "ScenesNo", kBarColour, "Cancel", 0);
    onPress(no, ref, [](game::slotsScreen& s) { s.answer(false); });
    s.yes = yes;
    s.no = no;
    confirm.setActive(false);
    s.confirm = confirm;
    screen.setActive(false);
}

}  // namespace

void buildScenes(eng::Scene& scene) {
    GameObject& holder = uiElement(scene, nullptr, "Scenes", kStretch, {0, 0}, {0, 0});
    holder.get<eng::UIRect>()->raycastTarget = false;
    auto& s = holder.add<game::slotsScreen>();
    eng::Ref<game::slotsScreen> ref(s);

    // The scenes button, the step button's twin beside it while the world is paused.
    GameObject& opener = button(scene, nullptr, "ScenesButton", kTileColour, "", U'\U0001F4BE');
    onPress(opener, ref, [](game::slotsScreen& s) { s.open(); });
    opener.setActive(false);
    s.opener = opener;

    // Undo and redo at the foot of the view, where a thumb rests.
    auto& u = holder.add<game::undoButtons>();
    eng::Ref<game::undoButtons> uref(u);
    GameObject& undo = button(scene, nullptr, "Undo", kTileColour, "Undo", U'\u21A9');
    onPress(undo, uref, [](game::undoButtons& b) { b.onUndoClick(); });
    GameObject& redo = button(scene, nullptr, "Redo", kTileColour, "Redo", U'\u21AA');
    onPress(redo, uref, [](game::undoButtons& b) { b.onRedoClick(); });
    undo.setActive(false);
    redo.setActive(false);
    u.undo = s.undo = undo;
    u.redo = s.redo = redo;
    u.screen = s;

    buildScreen(scene, s);
}

void buildNotice(eng::Scene& scene) {
    GameObject& o = uiElement(scene, nullptr, "Notice", kTop, {0, 0}, kSome);
    o.get<eng::UIRect>()->raycastTarget = false;
    auto& n = o.add<game::notice>();
    n.back = uiImage(o, nullptr, Color{0.05f, 0.06f, 0.09f, 0.8f}, false);
    n.text = uiLabel(scene, &o, "Line", "", kStretch, {0, 0}, {-16, 0}, 16, Color::white());
    o.setActive(false);
    if (game::slotsScreen* s = game::slotsScreen::of(scene)) s->notice = o;
}

}  // namespace content::sandbox
