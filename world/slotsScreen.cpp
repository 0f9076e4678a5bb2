/*
 * Runs the slots screen from two fields: picked, the slot in hand, and asking, the question that
 * waits for an answer. A press goes to act, which does the work at once or, where a saved scene
 * would be lost, calls ask and leaves the work to answer. The slot functions do the storing, say
 * reports how it went, and refresh redraws tiles, buttons and confirmation from the storage and
 * those two fields. Placement is separate: layOut runs on opening and whenever update sees the
 * unit or the screen size change.
 */
#include "world/slotsScreen.h"

#include <algorithm>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "world/notice.h"
#include "world/rounded_panel.h"
#include "world/scenes_layout.h"
#include "world/uiLayout.h"
#include "world/scene_file.h"
#include "world/sceneKeeper.h"

namespace game {

namespace {

// A press's look: a button that cannot act now is dimmed and takes no press.
void enable(eng::GameObject* button, bool on) {
    // Only the alpha is set, so icons and labels keep their own colours through both looks.
    if (!button) return;
    if (auto* b = button->get<eng::Button>()) b->interactable = on;
    for (eng::Image* img : button->getInHierarchy<eng::Image>()) img->color.a = on ? 1.0f : 0.35f;
    for (eng::Text* t : button->getInHierarchy<eng::Text>()) t->color.a = on ? 1.0f : 0.35f;
}

std::string slotWord(int slot) { return "slot " + std::to_string(slot); }

}  // namespace

slotsScreen* slotsScreen::of(eng::Scene& scene) {
    for (slotsScreen* s : scene.canvasObject().getInHierarchy<slotsScreen>()) return s;
    return nullptr;
}

bool slotsScreen::isOpen() const {
    eng::GameObject* s = screen.get();
    return s && s->activeSelf();
}

void slotsScreen::open() {
    // A question left over is dropped, and refresh comes last because the slots may have changed
    // while the screen was closed.
    asking = Asking::Nothing;
    layOut();
    if (eng::GameObject* s = screen.get()) s->setActive(true);
    refresh();
}

void slotsScreen::close() {
    asking = Asking::Nothing;
    if (eng::GameObject* s = screen.get()) s->setActive(false);
}

void slotsScreen::update() {
    // The values compared are those layOut recorded last. laidUnit_ starts at 0, so the first
    // update with a real unit places everything, the opener included, before the screen has been
    // opened.
    if (uiLayout* ui = uiLayout::of(scene()))
        if (ui->current().unit != laidUnit_ || !(scene().screen().sizeDp() == laidScreen_)) layOut();
    if (eng::GameObject* o = opener.get()) o->setActive(clock().paused() && !isOpen());
}

void slotsScreen::layOut() {
    uiLayout* ui = uiLayout::of(scene());
    if (!ui) return;
    using scenesLayout::place;
    const eng::Screen& screen = scene().screen();
    // Recorded for update's comparison; without these two lines it would lay everything out again
    // every frame.
    laidUnit_ = ui->current().unit;
    laidScreen_ = screen.sizeDp();
    const scenesLayout::Layout L = scenesLayout::compute(ui->current(), screen.sizeDp(), screen.safe);
    const float u = L.unit;
    auto iconAndLabel = [&](eng::GameObject* button, scenesLayout::Box icon, scenesLayout::Box label, float size) {
        if (!button) return;
        place(button->findChild("Icon"), icon);
        eng::GameObject* l = button->findChild("Label");
        place(l, label);
        if (auto* t = l ? l->get<eng::Text>() : nullptr) t->fontSize = size;
    };
    place(opener.get(), L.scenes);
    // 0.18 + 0.64 + 0.18 = 1, so the icon is centred across one unit. The empty label box and the
    // size 0 are for a button that shows only its icon.
    if (eng::GameObject* o = opener.get()) iconAndLabel(o, {u * 0.18f, u * 0.18f, u * 0.64f, u * 0.64f}, {}, 0);
    for (auto [ref, box] : {std::pair{undo, L.undo}, std::pair{redo, L.redo}}) {
        place(ref.get(), box);
        // The icon is centred by halving the width left over: with u = 48 and a box 72 wide, (72 -
        // 24) / 2 = 24 on each side. It ends at 0.06 + 0.5 = 0.56 units, just where the label
        // begins.
        iconAndLabel(ref.get(), {(box.w - 0.5f * u) / 2, 0.06f * u, 0.5f * u, 0.5f * u},
                     {0, 0.56f * u, box.w, 0.4f * u}, L.barFont);
    }
    if (eng::GameObject* n = notice.get()) {
        // L.notice.x is the middle of the notice, so half the width comes off to get the left
        // edge.
        place(n, {L.notice.x - L.notice.w / 2, L.notice.y, L.notice.w, L.notice.h});
        // With the pivot at half the width, x is the centre itself, and a change of width would
        // spread evenly to both sides.
        if (auto* rect = n->get<eng::UIRect>()) rect->pivot = {0.5f, 1}, rect->anchoredPosition.x = L.notice.x;
        if (auto* line = n->get<game::notice>()) line->widest = L.notice.w;
        if (auto* line = n->findChild("Line"))
            if (auto* t = line->get<eng::Text>()) t->fontSize = L.noticeFont;
    }

    place(card.get(), L.card);
    place(title.get(), L.title);
    if (auto* t = title ? title->get<eng::Text>() : nullptr) t->fontSize = L.titleFont;
    place(closer.get(), L.close);
    iconAndLabel(closer.get(), {u * 0.22f, u * 0.22f, u * 0.56f, u * 0.56f}, {}, 0);
    for (size_t i = 0; i < tiles.size(); ++i) {
        place(tiles[i].get(), L.tiles[i]);
        if (eng::Image* p = pictures[i].get()) place(&p->gameObject(), L.picture);
        if (eng::Text* t = labels[i].get()) {
            place(&t->gameObject(), L.label);
            t->fontSize = L.labelFont;
        }
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        place(actions[i].get(), L.bar[i]);
        iconAndLabel(actions[i].get(), L.barIcon, L.barLabel, L.barFont);
    }
    if (eng::Text* q = question.get()) {
        place(&q->gameObject(), L.question);
        q->fontSize = L.questionFont;
    }
    for (auto [ref, box] : {std::pair{yes, L.yes}, std::pair{no, L.no}}) {
        place(ref.get(), box);
        iconAndLabel(ref.get(), {}, {0, 0, box.w, box.h}, L.questionFont);
    }
    // Rounded corners made for the sizes they have now, so that they stay round.
    for (eng::GameObject* o : {card.get(), confirm.get()})
        if (auto* img = o ? o->get<eng::Image>() : nullptr) img->sprite = roundedPanel(L.card.w, L.card.h, 14 * u / 48);
    // The radius grows with the unit: 10 at a unit of 48, 15 at 72.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (auto* img = tiles[i] ? tiles[i]->get<eng::Image>() : nullptr)
            img->sprite = roundedPanel(L.tiles[i].w, L.tiles[i].h, 10 * u / 48);
    for (size_t i = 0; i < actions.size(); ++i)
        if (auto* img = actions[i] ? actions[i]->get<eng::Image>() : nullptr)
            img->sprite = roundedPanel(L.bar[i].w, L.bar[i].h, 10 * u / 48);
    for (auto [ref, box] : {std::pair{yes, L.yes}, std::pair{no, L.no}, std::pair{undo, L.undo}, std::pair{redo, L.redo},
                            std::pair{closer, L.close}, std::pair{opener, L.scenes}})
        if (auto* img = ref ? ref->get<eng::Image>() : nullptr) img->sprite = roundedPanel(box.w, box.h, 10 * u / 48);
}

void slotsScreen::pick(int slot) {
    // The automatic slot 0 has no tile on this screen and cannot be picked.
    if (slot < 1 || slot > kSlotCount) return;
    picked = slot;
    // The pending question was about the slot picked before; left standing, a yes would act on the
    // new one.
    asking = Asking::Nothing;
    refresh();
}

void slotsScreen::refresh() {
    eng::Services& services = scene().services();
    // Slots count from 1 and the arrays from 0, so slot 3 is drawn by the parts at index 2.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        size_t i = size_t(slot - 1);
        bool used = slotUsed(services, slot);
        if (eng::Text* label = labels[i].get()) label->text = used ? "Slot " + std::to_string(slot) : std::to_string(slot) + ": empty";
        if (eng::Image* picture = pictures[i].get()) {
            std::string png;
            std::shared_ptr<eng::Texture> texture;
            // The picture is read only for a used slot, so one left without its scene is not
            // shown. A failed read or decode leaves texture null, which ends at the empty picture
            // below.
            if (used && services.images && slotPictureBytes(services, slot, png))
                texture = services.images->decode(std::vector<unsigned char>(png.begin(), png.end()), nullptr);
            if (texture && texture->width > 0 && texture->height > 0) {
                auto sprite = std::make_shared<eng::Sprite>();
                sprite->name = "slot picture";
                // The size is taken before the texture is moved into the shape below; afterwards
                // the pointer is empty.
                float w = float(texture->width), h = float(texture->height);
                sprite->shapes.push_back(eng::Shape::image(std::move(texture), {w / 2, h / 2}, {w, h}));
                picture->sprite = std::move(sprite);
            } else {
                picture->sprite = emptyPicture;
            }
            picture->color = eng::Color::white();
            picture->color.a = used ? 1.0f : 0.5f;
        }
        if (eng::GameObject* tile = tiles[i].get())
            if (auto* img = tile->get<eng::Image>()) img->color = slot == picked ? pickedColour : tileColour;
    }
    bool used = slotUsed(services, picked);
    bool sharing = services.sharing != nullptr;
    // Save and Import can fill an empty slot, so they do not ask for a used one; the other three
    // need a scene to work on. The array is indexed by Action's values, so buttons must be set in
    // the enum's order.
    enable(actions[size_t(Action::Load)].get(), used);
    enable(actions[size_t(Action::Save)].get(), services.storage != nullptr);
    enable(actions[size_t(Action::Delete)].get(), used);
    enable(actions[size_t(Action::Share)].get(), used && sharing);
    enable(actions[size_t(Action::Import)].get(), sharing && services.storage);
    // Only this line shows or hides the confirmation, so a new value of asking is not seen until
    // refresh runs.
    if (eng::GameObject* c = confirm.get()) c->setActive(asking != Asking::Nothing);
}

// Anything but SaveOver and Delete gets the import wording, so this must not be called with
// Nothing.
void slotsScreen::ask(Asking what) {
    asking = what;
    std::string q = what == Asking::SaveOver   ? "Save over " + slotWord(picked) + "?"
                    : what == Asking::Delete   ? "Delete " + slotWord(picked) + "?"
                                               : "Bring a file into " + slotWord(picked) + ", over what is there?";
    std::string yes = what == Asking::SaveOver ? "Save over" : what == Asking::Delete ? "Delete" : "Bring in";
    if (eng::Text* t = question.get()) t->text = q;
    if (eng::Text* t = yesLabel.get()) t->text = yes;
    refresh();
}

void slotsScreen::act(Action action) {
    if (asking != Asking::Nothing) return;  // the confirmation is answered first
    eng::Services& services = scene().services();
    bool used = slotUsed(services, picked);
    std::string why;
    switch (action) {
    case Action::Load:
        // A refused load keeps the screen open, with the reason in the notice, so that another
        // slot can be tried.
        if (!loadSlot(scene(), picked, &why)) return say(slotWord(picked) + " was not loaded: " + why);
        say("loaded " + slotWord(picked));
        return close();
    case Action::Save:
        // An empty slot has nothing to lose and is saved into at once; the question only stands
        // before an overwrite.
        return used ? ask(Asking::SaveOver) : save();
    case Action::Delete:
        if (used) ask(Asking::Delete);
        return;
    case Action::Share:
        return share();
    case Action::Import:
        return used ? ask(Asking::ImportOver) : import();
    case Action::Count:
        return;
    }
}

void slotsScreen::answer(bool yes) {
    Asking what = asking;
    // Cleared before the work starts, so that the refresh inside save or remove already hides the
    // confirmation. A no, or an answer when nothing was asked, falls through to the last refresh
    // alone.
    asking = Asking::Nothing;
    if (yes && what == Asking::SaveOver) return save();
    if (yes && what == Asking::Delete) return remove();
    if (yes && what == Asking::ImportOver) return import();
    refresh();
}

void slotsScreen::save() {
    std::string why;
    if (saveSlot(scene(), picked, &why))
        say("saved in " + slotWord(picked));
    else
        say(slotWord(picked) + " was not saved: " + why);
    refresh();
}

void slotsScreen::remove() {
    std::string why;
    if (deleteSlot(scene().services(), picked, &why))
        say(slotWord(picked) + " deleted");
    else
        say(slotWord(picked) + " was not deleted: " + why);
    // Needed after a failure too: the answered confirmation is still up, and deleteSlot tries to
    // remove the picture even when the scene stays.
    refresh();
}

void slotsScreen::share() {
    eng::Services& services = scene().services();
    std::string text, where;
    if (!services.sharing || !slotText(services, picked, text)) return say(slotWord(picked) + " is empty");
    std::string name = "stick-sandbox-slot" + std::to_string(picked) + ".json";
    // The text in where ends both messages, so send is expected to fill it whether it succeeds or
    // not.
    if (services.sharing->send(name, text, &where))
        say(slotWord(picked) + " shared: " + where);
    else
        say(slotWord(picked) + " was not shared: " + where);
}

void slotsScreen::import() {
    eng::Services& services = scene().services();
    if (!services.sharing) return;
    // Where no file can be picked, the player is told of the other way in. The refresh still
    // matters, as answer may have just cleared a question that is on the screen.
    if (!services.sharing->canPick()) {
        say("drop a scene file on the window to open it");
        return refresh();
    }
    // Copied now, because the player may pick another slot before the file arrives; it still goes
    // where the import was asked for.
    int into = picked;
    services.sharing->pick(SceneLimits{}.maxBytes,
                           [self = eng::Ref<slotsScreen>(this), into](const std::string& name, const std::string& bytes,
                                                                      const std::string& why) {
                               // The screen may be gone when the file comes; the reference then
                               // gives null and the file is dropped.
                               slotsScreen* s = self.get();
                               if (!s) return;
                               // bringIn works on picked, so the slot remembered at the start is
                               // made the picked one first.
                               s->picked = into;
                               if (!why.empty()) return s->say(name + " was not brought in: " + why);
                               s->bringIn(name, bytes);
                           });
    refresh();
}

void slotsScreen::bringIn(const std::string& name, const std::string& bytes) {
    std::string why;
    // The bytes arrive as they were picked; importSlot does the reading and checking, and a
    // refusal leaves the slot alone.
    if (importSlot(scene(), picked, bytes, &why))
        say(name + " is in " + slotWord(picked));
    else
        say(name + " was not brought in: " + why);
    refresh();
}

void slotsScreen::say(const std::string& line) { notice::say(scene(), line); }

void slotsScreen::inspect(eng::Inspector& out) const {
    out.field("picked", picked);
    // Written as the enum's number: 0 nothing, 1 save over, 2 delete, 3 import over. Reordering
    // Asking changes what the dump says.
    out.field("asking", int(asking));
}

}  // namespace game
