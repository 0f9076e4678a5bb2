/*
 * Computes one layout from the screen, the target size and the hand, and writes it into the
 * rectangles of the scene's UI elements. apply() keeps the result in layout_, which placeSearch()
 * and placeActions() read again later, so opening the search or raising the action column moves
 * only what depends on it. update() calls apply() when the screen, target or hand differs from
 * what was last laid out for. A change to the slots a page shows is not watched for, so whoever
 * makes one must call relayout().
 */
#include "world/uiLayout.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/display.h"
#include "world/preferences.h"

namespace game {

namespace {

using layout::Box;

// Null for an empty reference as well as for an object without a rectangle, so place() skips
// elements the scene did not supply.
eng::UIRect* rectOf(const uiLayout::Ref& o) {
    eng::GameObject* g = o.get();
    return g ? g->get<eng::UIRect>() : nullptr;
}

// Puts the element at `b` (dp, y down) within its parent's box `in`.
void place(const uiLayout::Ref& o, Box b, Box in = {}) {
    eng::UIRect* r = rectOf(o);
    if (!r) return;
    // Anchored at the parent's top left, where y grows upward, hence the minus: a box at (30, 50)
    // in a parent at (10, 20) gets the position (20, -30).
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->anchoredPosition = {b.x - in.x, -(b.y - in.y)};
    r->sizeDelta = {b.w, b.h};
    // A button's picture fills its tile but for a border.
    eng::GameObject& g = r->gameObject();
    if (eng::GameObject* icon = g.findChild("Icon"))
        if (auto* ir = icon->get<eng::UIRect>(); ir && ir->anchorMin == eng::Vec2{0, 0} && ir->anchorMax == eng::Vec2{1, 1}) {
            // On a stretched rectangle sizeDelta is relative to the parent, so a 56 by 56 tile
            // gives -14 and a picture of 42, with 7 free on each side. An icon with other anchors
            // is left alone.
            float inset = -0.25f * std::min(b.w, b.h);
            ir->sizeDelta = {inset, inset};
            ir->anchoredPosition = {0, 0};
        }
}

// The same, about its centre (a thing that grows and shrinks there).
void placeCentred(const uiLayout::Ref& o, Box b) {
    place(o, b);
    if (eng::UIRect* r = rectOf(o)) {
        // With the pivot moved, the position has to name the centre: a 40 by 40 box at (100, 200)
        // goes to (120, -220).
        r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {b.x + b.w / 2, -(b.y + b.h / 2)};
    }
}

void font(const uiLayout::Ref& o, float size) {
    eng::GameObject* g = o.get();
    if (auto* t = g ? g->get<eng::Text>() : nullptr) t->fontSize = size;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool overlaps(Box a, Box b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

}  // namespace

uiLayout* uiLayout::of(eng::Scene& scene) { return scene.canvasObject().get<uiLayout>(); }

layout::Inputs uiLayout::inputs() const {
    const eng::Screen& screen = scene().screen();
    layout::Inputs in;
    in.screen = screen.sizeDp();
    in.safe = screen.safe;
    in.target = target;
    in.leftHanded = leftHanded;
    in.figureTop = figureTop;
    in.toolbarButtons = int(toolbar.size());
    for (size_t i = 0; i < toolbar.size(); ++i)
        if (eng::GameObject* b = toolbar[i].get()) {
            // The two buttons with pickers are found by object name, so renaming them in the scene
            // leaves these indices at their defaults.
            if (b->name() == "Rope") in.linkButton = int(i);
            if (b->name() == "Pause") in.speedButton = int(i);
        }
    // A page that picks counts only the slots it shows, so its content height and scrolling fit
    // the list rather than every slot it owns.
    for (size_t p = 0; p < pages.size(); ++p)
        in.slots[p] = int(pages[p].picks ? pages[p].shown.size() : pages[p].slots.size());
    return in;
}

void uiLayout::apply() {
    // These three record what the layout was made for; update() compares against them, and without
    // them it would lay everything out again on each call.
    laidFor_ = scene().screen();
    laidTarget_ = target;
    laidLeft_ = leftHanded;
    const layout::Layout& L = layout_ = layout::compute(inputs());

    for (size_t i = 0; i < toolbar.size() && i < L.toolbar.size(); ++i) place(toolbar[i], L.toolbar[i]);
    place(step, L.step);
    for (size_t i = 0; i < 4; ++i) {
        place(linkPicker[i], L.linkPicker[i]);
        place(speedPicker[i], L.speedPicker[i]);
    }
    placeCentred(bin, L.bin);
    // Uses the present raised_, so a new layout keeps the column at whichever end it stands.
    placeActions();

    place(strip, L.strip);
    // The title sits inside the strip, so the strip's box is passed to turn the layout's
    // coordinates into ones relative to it.
    place(title, L.title, L.strip);
    font(title, L.titleFont);
    if (eng::GameObject* t = title.get()) t->setActive(L.title.w > 0);
    place(line, L.line, L.strip);
    place(arrow, L.arrow, L.strip);
    placeSearch();
    for (size_t i = 0; i < tabs.size(); ++i) {
        place(tabs[i], L.tabs[i], L.strip);
        if (eng::GameObject* t = tabs[i].get())
            if (eng::GameObject* label = t->findChild("Label"))
                if (auto* text = label->get<eng::Text>()) text->fontSize = L.tabFont;
    }
    for (size_t p = 0; p < pages.size(); ++p) {
        const layout::Page& lp = L.pages[p];
        Page& page = pages[p];
        place(page.page, lp.view);
        place(page.content, {0, 0, lp.view.w, lp.contentHeight()});
        if (eng::GameObject* g = page.page.get())
            if (auto* sv = g->get<eng::ScrollView>()) {
                sv->step = lp.pitch();
                // Keeps the scroll within the new content: 900 of content in a view of 600 allows
                // at most 300, and content shorter than the view allows 0.
                sv->contentOffset = std::min(sv->contentOffset, std::max(0.0f, lp.contentHeight() - lp.view.h));
            }
        if (eng::GameObject* t = page.track.get()) t->setActive(lp.scrolls());
        place(page.track, lp.track);
        // A page that picks lays out the slots it shows, in its order, and hides the rest.
        std::vector<int> order;
        for (size_t i = 0; i < page.slots.size(); ++i) {
            if (!page.picks) order.push_back(int(i));
            else if (eng::GameObject* g = page.slots[i].slot.get()) g->setActive(false);
        }
        if (page.picks)
            for (int i : page.shown)
                if (i >= 0 && size_t(i) < page.slots.size()) order.push_back(i);
        // n is the place on the page and i the slot put there: with shown {7, 2}, slot 7 takes the
        // first place and slot 2 the second.
        for (size_t n = 0; n < order.size(); ++n) {
            const size_t i = size_t(order[n]);
            Box s = lp.slot(int(n));
            if (eng::GameObject* g = page.slots[i].slot.get(); g && page.picks) g->setActive(true);
            place(page.slots[i].slot, s);
            // A narrow slot shrinks its icon to leave 4 dp on each side: a slot 60 wide caps it at
            // 52.
            float icon = std::min(L.slotIcon.h, s.w - 8);
            place(page.slots[i].icon, {(s.w - icon) / 2, L.slotIcon.y, icon, icon});
            place(page.slots[i].name, {L.slotName.x, L.slotName.y, s.w - 2 * L.slotName.x, L.slotName.h});
            font(page.slots[i].name, L.slotFont);
        }
    }

    place(promo, L.promo);
    place(promoFrame, L.promoFrame);
    place(promoPicture, L.promoPicture);
    place(promoLabel, L.promoLabel);
    font(promoLabel, L.promoFont);

    place(thingsCard, L.thingsCard);
    place(thingsTitle, L.thingsTitle, L.thingsCard);
    font(thingsTitle, L.thingsTitleFont);
    place(thingsClose, L.thingsClose);
    place(thingsList, L.thingsList);
    // The content's height follows the number of rows, which are stacked below from 0 in steps of
    // thingsRow.
    place(thingsContent, {0, 0, L.thingsList.w, float(thingsRows.size()) * L.thingsRow});
    place(thingsTrack, L.thingsTrack, L.thingsCard);
    place(thingsLine1, L.thingsLine1);
    place(thingsLine2, L.thingsLine2);
    if (eng::GameObject* g = thingsList.get())
        if (auto* sv = g->get<eng::ScrollView>()) sv->step = L.thingsRow;
    for (size_t i = 0; i < thingsRows.size(); ++i) {
        const Row& r = thingsRows[i];
        place(r.row, {0, float(i) * L.thingsRow, L.thingsList.w, L.thingsRow});
        place(r.icon, L.rowIcon);
        place(r.name, L.rowName);
        font(r.name, L.rowNameFont);
        place(r.description, L.rowDescription);
        font(r.description, L.rowDescriptionFont);
    }
}

void uiLayout::placeSearch() {
    const layout::Layout& L = layout_;
    const eng::GameObject* g = search.get();
    const eng::TextField* field = g ? g->get<eng::TextField>() : nullptr;
    // Stays false when the layout does not fold the search, even with text in the field, so the
    // tabs remain visible there.
    searchOpen_ = L.searchFolds() && field && (field->hasKeyboard() || !field->text.empty());
    Box box = searchOpen_ ? L.searchOpen : L.search;
    place(search, box, L.strip);
    // Folded to a button, the field shows only its magnifier; open, the tabs under it go.
    const bool folded = L.searchFolds() && !searchOpen_;
    const float icon = 0.5f * box.h;
    place(searchIcon, folded ? Box{(box.w - icon) / 2, (box.h - icon) / 2, icon, icon}
                             : Box{0.25f * box.h, (box.h - icon) / 2, icon, icon});
    // In an open box 200 by 48 the icon is 24 wide at x 12 and the text starts at 45.6. Its width
    // is 106.4, as a square of 48 at the right end is kept for the clear button.
    const float textX = folded ? 0 : 0.25f * box.h + icon + 0.2f * box.h;
    place(searchText, {textX, 0, std::max(box.w - textX - box.h, 0.0f), box.h});
    font(searchText, L.searchFont);
    if (eng::GameObject* t = searchText.get()) t->setActive(!folded);
    place(searchClear, {box.w - box.h, 0, box.h, box.h});
    for (const Ref& tab : tabs)
        if (eng::GameObject* t = tab.get()) t->setActive(!searchOpen_);
}

void uiLayout::placeActions() {
    // An action whose slot is outside 0 to 2 has no place in the column and is not moved.
    for (const Action& a : actions)
        if (a.slot >= 0 && a.slot < 3) place(a.button, (raised_ ? layout_.actionsHigh : layout_.actionsLow)[size_t(a.slot)]);
}

void uiLayout::readPreferences() {
    // Without settings, target and leftHanded keep the values they already have.
    if (!scene().services().settings) return;
    preferences::Preferences p = preferences::of(scene());
    target = p.target();
    leftHanded = p.leftHanded;
}

void uiLayout::awake() {
    // Read before apply(), so the first layout already uses the player's target size and hand.
    readPreferences();
    apply();
}

void uiLayout::update() {
    readPreferences();
    const eng::Screen& screen = scene().screen();
    if (!(screen == laidFor_) || target != laidTarget_ || leftHanded != laidLeft_) apply();
    // Checked only where the search folds: elsewhere searchOpen_ is false, and a field with text
    // would differ from it on every call.
    if (layout_.searchFolds()) {
        const eng::GameObject* g = search.get();
        const eng::TextField* field = g ? g->get<eng::TextField>() : nullptr;
        if ((field && (field->hasKeyboard() || !field->text.empty())) != searchOpen_) placeSearch();
    }

    // The held thing's box on the screen, in dp: the action column keeps out of its way.
    bool inTheWay = false;
    display* d = display::of(scene());
    eng::Camera* cam = scene().mainCamera();
    if (eng::GameObject* held = d ? d->pressedInst.get() : nullptr; held && cam) {
        // Slot 2 is the top of the column and slot 0 the bottom, so the box runs from one to the
        // other: with slot 2 at y 500 and slot 0 at 620, 56 high, it is 176 high. The low column
        // is tested even while the buttons stand high, so they come back down once the bottom is
        // clear, and their own move cannot change the answer.
        Box column = layout_.actionsLow[2];
        column.h = layout_.actionsLow[0].y + layout_.actionsLow[0].h - column.y;
        for (eng::Collider* c : held->getInHierarchy<eng::Collider>()) {
            eng::Vec2 lo, hi;
            if (!c->worldBounds(lo, hi)) continue;
            eng::Vec2 a = cam->worldToScreen(lo) / screen.pixelsPerDp, b = cam->worldToScreen(hi) / screen.pixelsPerDp;
            // World y and screen y run in opposite directions, so the corners can swap; taking the
            // minimum and the absolute difference gives a proper box either way.
            Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            inTheWay |= overlaps(box, column);
        }
    }
    // The buttons are placed again only when the answer changes; with nothing held it is false,
    // which brings a raised column down.
    if (inTheWay != raised_) {
        raised_ = inTheWay;
        placeActions();
    }
}

}  // namespace game
