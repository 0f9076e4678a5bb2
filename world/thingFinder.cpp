/*
 * Chooses what the inventory's fourth page lists and which page is in view, from the search
 * field's text, the lit tab and the saved settings. update() splits the text into folded words,
 * matches them against those add() stored, and has the layout redone only when the resulting
 * indices differ from the last ones. The same indices serve as slot numbers in uiLayout, so things
 * must be added in the order of the fourth page's slots.
 */
#include "world/thingFinder.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/favourites.h"
#include "world/thing_search.h"
#include "world/uiLayout.h"

namespace game {

thingFinder* thingFinder::of(eng::Scene& scene) { return scene.canvasObject().get<thingFinder>(); }

void thingFinder::add(std::string name, std::string_view title, std::string_view description) {
    std::vector<std::string> words = search::words(title);
    for (std::string& w : search::words(description)) words.push_back(std::move(w));
    things.push_back({std::move(name), std::move(words)});
}

bool thingFinder::searching() const {
    const eng::TextField* f = field.get();
    // Text holding only spaces or signs yields no words and so is no search, though update() still
    // shows the clear button for it.
    return f && !search::words(f->text).empty();
}

void thingFinder::clear() {
    if (eng::TextField* f = field.get()) {
        if (f->hasKeyboard()) scene().focusField(nullptr);
        f->setText({});
    }
    // Run at once, so the pages and labels match the emptied field without waiting for the next
    // frame.
    update();
}

int thingFinder::indexOf(std::string_view name) const {
    for (size_t i = 0; i < things.size(); ++i)
        if (things[i].name == name) return int(i);
    return -1;
}

void thingFinder::update() {
    eng::Settings* settings = scene().services().settings;
    display* d = display::of(scene());
    const eng::TextField* f = field.get();
    std::vector<std::string> query = f ? search::words(f->text) : std::vector<std::string>{};
    const bool finding = !query.empty();
    if (finding && d && !d->inventoryIsEnabled)
        if (cameraButton* arrow = opener.get()) arrow->onEnableInventoryClick();

    // The page in view: the search's while there is one, else the lit tab's.
    if (d && d->inventoryIsEnabled) {
        // Pages count from 1 here: invPage 2 shows pages[1], and a search shows pages[3].
        int want = finding ? 4 : d->invPage;
        for (size_t i = 0; i < pages.size(); ++i)
            if (eng::GameObject* p = pages[i].get()) p->setActive(int(i) + 1 == want);
    }

    eng::SettingList stars = favourites::starred(settings);
    std::vector<int> pick;
    if (finding) {
        for (size_t i = 0; i < things.size(); ++i)
            if (search::matches(query, things[i].words)) pick.push_back(int(i));
    } else {
        for (const eng::SettingList& list : {stars, favourites::recent(settings)})
            for (const std::string& name : list) {
                // A saved name that matches no thing gives -1 and is passed over.
                int i = indexOf(name);
                // A thing both starred and recent shows once, among the starred.
                if (i >= 0 && std::find(pick.begin(), pick.end(), i) == pick.end()) pick.push_back(i);
            }
    }
    // An empty first pick equals the initial shown_, so firstPick_ forces one pass that hands the
    // layout its list.
    if (pick != shown_ || firstPick_) {
        shown_ = std::move(pick);
        firstPick_ = false;
        if (uiLayout* ui = uiLayout::of(scene())) {
            ui->pages[3].shown = shown_;
            ui->relayout();
        }
        if (eng::GameObject* p = pages[3].get())
            if (auto* sv = p->get<eng::ScrollView>()) sv->contentOffset = 0;
    }
    if (eng::Text* empty = emptyLabel.get()) {
        empty->gameObject().setActive(shown_.empty());
        empty->text = finding ? "Nothing by that name" : "Hold a slot down to star it";
    }
    if (eng::GameObject* c = clearButton.get()) c->setActive(f && !f->text.empty());

    // marked_ does the same for the stars: with nothing starred at the start, the lists are equal
    // but the marks still have to be hidden once.
    if (stars != starred_ || !marked_) {
        starred_ = std::move(stars);
        marked_ = true;
        for (const Mark& m : marks)
            if (eng::GameObject* star = m.star.get())
                star->setActive(std::find(starred_.begin(), starred_.end(), m.name) != starred_.end());
    }
}

void thingFinder::inspect(eng::Inspector& out) const {
    const eng::TextField* f = field.get();
    out.field("query", f ? std::string_view(f->text) : std::string_view());
    out.field("shown", int(shown_.size()));
}

}  // namespace game
