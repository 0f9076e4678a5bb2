#include "world/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace game::layout {

namespace {

// The desktop's first layout: a toolbar button was this share of the screen's height.
constexpr float kDesktopShare = 0.093f;
// The design below is drawn for a 48 dp target; everything scales with the real one.
constexpr float kBase = 48;
constexpr float kSlotWidth = 64, kSlotHeight = 58;  // the smallest slot: icon over a two-line name
constexpr float kTabWidth = 56;
constexpr float kSearchMin = 110, kSearchMax = 230;  // the search field's width, at its narrowest and widest
constexpr float kPromoWidth = 150, kPromoHeight = 126;
constexpr float kBanner = 54;  // the strip a phone's banner takes at the bottom, and a little
constexpr float kThingsWidth = 760;

Box mirrored(Box b, float width) { return {width - b.x - b.w, b.y, b.w, b.h}; }

float right(const Box& b) { return b.x + b.w; }
float bottom(const Box& b) { return b.y + b.h; }

}  // namespace

Box Page::slot(int index) const {
    int c = index % std::max(1, columns), r = index / std::max(1, columns);
    return {pad + float(c) * (cell.x + gap), pad + float(r) * pitch(), cell.x, cell.y};
}

float Page::contentHeight() const { return 2 * pad + float(rows) * pitch() - (rows > 0 ? gap : 0); }

Layout compute(const Inputs& in) {
    Layout L;
    const float W = in.screen.x, H = in.screen.y;
    const eng::Insets& safe = in.safe;
    const float T = std::max({in.target, kBase, kDesktopShare * H});
    const float k = T / kBase;
    const float m = 8 * k, g = 6 * k;
    L.unit = T;

    // The bin in the lower corner, the toolbar above it, in as few columns as fit.
    const float left = safe.left + m, top = safe.top + m;
    // Low in the corner, over the ground under the floor in the starting view.
    L.bin = {left, H - safe.bottom - m / 2 - T, T, T};
    const int n = std::max(1, in.toolbarButtons);
    int rowsFit = std::max(1, int(std::floor((L.bin.y - g - top + g) / (T + g))));
    int columns = (n + rowsFit - 1) / rowsFit;
    int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i)
        L.toolbar.push_back({left + float(i / rows) * (T + g), top + float(i % rows) * (T + g), T, T});
    // The step button below the pause button where its column has room, else beside it.
    const Box& last = L.toolbar.back();
    L.step = (n - 1) % rows + 1 < rowsFit ? Box{last.x, last.y + T + g, T, T} : Box{last.x + T + g, last.y, T, T};
    const float toolbarRight = left + float(columns) * (T + g) - g;
    // A row of choices goes out from the toolbar's right edge at its button's height.
    // (Past the step button and the scenes button beside it, where they stand in its row.)
    auto row = [&](std::array<Box, 4>& out, int button) {
        if (button < 0 || button >= n) return;
        const Box& b = L.toolbar[size_t(button)];
        float x = toolbarRight + g;
        if (L.step.y == b.y && L.step.x >= b.x + T) x = std::max(x, L.step.x + 2 * (T + g));
        for (size_t i = 0; i < out.size(); ++i) out[i] = {x + float(i) * (T + g), b.y, T, T};
    };
    row(L.linkPicker, in.linkButton);
    row(L.speedPicker, in.speedButton);

    // The promotion card in the upper corner of the other side; the action column under it.
    L.promo = {W - safe.right - m - kPromoWidth * k, top, kPromoWidth * k, kPromoHeight * k};
    L.promoFrame = {5 * k, 5 * k, 140 * k, 92 * k};
    L.promoPicture = {9 * k, 9 * k, 132 * k, 84 * k};
    L.promoLabel = {6 * k, 100 * k, 138 * k, 22 * k};
    L.promoFont = 12 * k;
    const float columnX = W - safe.right - m - T;
    for (int i = 0; i < 3; ++i) {
        L.actionsLow[size_t(i)] = {columnX, H - safe.bottom - m - T - float(i) * (T + g), T, T};
        L.actionsHigh[size_t(i)] = {columnX, top + float(i) * (T + g), T, T};
    }

    // The inventory between the toolbar and the card, hanging from the top edge.
    const float x0 = toolbarRight + 10 * k, x1 = L.promo.x - 10 * k;
    L.strip = {x0, safe.top, std::max(x1 - x0, 0.0f), T + 4 * k};
    L.arrow = {right(L.strip) - 6 * k - T, L.strip.y + 2 * k, T, T};
    // The search field from the strip's start, the four tabs after it (centred where there is
    // room), the arrow at the end; the title only where a field of its full width leaves room.
    // Where the field would be too narrow to type in, a button as wide as a target stands for it
    // and the field opens over the tabs while it is in use; where not even that fits (a large UI
    // on a small phone), the field takes a row of its own under the strip.
    const float searchX = L.strip.x + 12 * k;
    const float tabsEnd = L.arrow.x - 8 * k;
    float tabW = kTabWidth * k, tabGap = 8 * k;
    auto tabsWidth = [&] { return 4 * tabW + 3 * tabGap; };
    const float before = searchX + kSearchMin * k + 8 * k;
    if (tabsEnd - before < tabsWidth()) {
        // Narrow: the tabs give up their extra width first.
        tabW = T;
        tabGap = 4 * k;
    }
    float tabsX = std::max(L.strip.x + (L.strip.w - tabsWidth()) / 2, before);
    L.titleFont = 18 * k;
    L.title = {searchX, L.strip.y + 2 * k, 0, T};
    if (tabsX + tabsWidth() <= tabsEnd) {
        float searchW = std::min(kSearchMax * k, tabsX - 8 * k - searchX);
        if (float room = tabsX - 8 * k - searchX - kSearchMax * k - 8 * k; room >= 5.5f * L.titleFont) {
            L.title.w = room;
            searchW = kSearchMax * k;
        }
        const float at = L.title.w > 0 ? searchX + L.title.w + 8 * k : searchX;
        L.search = L.searchOpen = {at, L.strip.y + 2 * k, searchW, T};
    } else if (searchX + T + 8 * k + tabsWidth() <= tabsEnd) {
        tabsX = std::max(L.strip.x + (L.strip.w - tabsWidth()) / 2, searchX + T + 8 * k);
        tabsX = std::min(tabsX, tabsEnd - tabsWidth());
        L.search = {searchX, L.strip.y + 2 * k, T, T};
        L.searchOpen = {searchX, L.strip.y + 2 * k, tabsEnd - searchX, T};
    } else {
        tabsX = std::max(L.strip.x + 12 * k, tabsEnd - tabsWidth());
        L.search = L.searchOpen = {searchX, bottom(L.strip), std::max(L.strip.w - 24 * k, 0.0f), T};
        L.strip.h += T + 4 * k;
    }
    L.searchFont = 17 * k;
    for (int i = 0; i < 4; ++i) L.tabs[size_t(i)] = {tabsX + float(i) * (tabW + tabGap), L.strip.y + 2 * k, tabW, T};
    L.tabFont = 22 * k;
    L.line = {L.strip.x + 12 * k, bottom(L.strip) - 2 * k, std::max(L.strip.w - 24 * k, 0.0f), 2 * k};

    const float floor = in.figureTop * H - 4 * k;
    for (int p = 0; p < 4; ++p) {
        Page& page = L.pages[size_t(p)];
        page.gap = 2 * k;
        page.pad = 0;
        const int count = std::max(0, in.slots[size_t(p)]);
        const float side = 6 * k;
        float width = L.strip.w - 2 * side;
        page.columns = std::max(1, int(std::floor((width + page.gap) / (kSlotWidth * k + page.gap))));
        page.rows = (count + page.columns - 1) / page.columns;
        const float pitch = kSlotHeight * k + page.gap;
        int fit = std::max(1, int(std::floor((floor - bottom(L.strip) + page.gap) / pitch)));
        page.visibleRows = std::max(1, std::min(page.rows, fit));
        // A page that scrolls gives up a little width to its scroll bar.
        if (page.rows > page.visibleRows) width -= 8 * k;
        page.cell = {(width - float(page.columns - 1) * page.gap) / float(page.columns), kSlotHeight * k};
        float height = float(page.visibleRows) * pitch - page.gap;
        page.view = {L.strip.x + side, bottom(L.strip), width, height};
        if (page.scrolls()) {
            page.view.w += 8 * k;
            page.track = {page.view.w - 4 * k, 2 * k, 3 * k, height - 4 * k};
        }
    }
    L.slotIcon = {0, 3 * k, 0, 24 * k};  // x and width follow the slot's width: centred
    L.slotName = {2 * k, 28 * k, 0, 28 * k};
    L.slotFont = 12 * k;

    // The things list over the middle, stopping short of the banner's strip.
    float cw = std::min(W - safe.left - safe.right - 2 * m, kThingsWidth * k);
    float cardTop = safe.top + m, cardBottom = H - std::max(safe.bottom + m, kBanner);
    L.thingsCard = {safe.left + (W - safe.left - safe.right - cw) / 2, cardTop, cw, cardBottom - cardTop};
    L.thingsClose = {right(L.thingsCard) - 6 * k - T, cardTop + 4 * k, T, T};
    L.thingsTitle = {L.thingsCard.x + T, cardTop + 4 * k, std::max(cw - 2 * T, 0.0f), T};
    L.thingsTitleFont = 20 * k;
    L.thingsRow = 56 * k;
    float listTop = bottom(L.thingsClose) + 6 * k, listBottom = cardBottom - 8 * k;
    float listHeight = std::max(1.0f, std::floor((listBottom - listTop) / L.thingsRow)) * L.thingsRow;
    L.thingsList = {L.thingsCard.x + 12 * k, listTop, std::max(cw - 36 * k, 0.0f), listHeight};
    L.thingsTrack = {right(L.thingsList) + 8 * k, listTop, 4 * k, listHeight};
    L.thingsLine1 = {L.thingsList.x, listTop - 2 * k, L.thingsList.w, 2 * k};
    L.thingsLine2 = {L.thingsList.x, listTop + listHeight, L.thingsList.w, 2 * k};
    float nameWidth = std::min(170 * k, 0.3f * L.thingsList.w);
    L.rowIcon = {8 * k, 6 * k, 44 * k, 44 * k};
    L.rowName = {60 * k, 0, nameWidth, L.thingsRow};
    L.rowDescription = {68 * k + nameWidth, 0, std::max(L.thingsList.w - 76 * k - nameWidth, 0.0f), L.thingsRow};
    L.rowNameFont = 16 * k;
    L.rowDescriptionFont = 13 * k;

    if (in.leftHanded) {
        for (Box& b : L.toolbar) b = mirrored(b, W);
        for (Box* b : {&L.step, &L.bin, &L.promo, &L.strip, &L.title, &L.line, &L.arrow, &L.search, &L.searchOpen, &L.thingsCard,
                       &L.thingsTitle, &L.thingsClose, &L.thingsList, &L.thingsTrack, &L.thingsLine1, &L.thingsLine2})
            *b = mirrored(*b, W);
        for (auto* set : {&L.linkPicker, &L.speedPicker})
            for (Box& b : *set) b = mirrored(b, W);
        for (auto* set : {&L.actionsLow, &L.actionsHigh})
            for (Box& b : *set) b = mirrored(b, W);
        // The tabs move across as one row and still read 1, 2, 3, star from the left.
        std::array<Box, 4> tabs = L.tabs;
        for (size_t i = 0; i < tabs.size(); ++i) L.tabs[i] = mirrored(tabs[tabs.size() - 1 - i], W);
        for (Page& p : L.pages) p.view = mirrored(p.view, W);
    }
    return L;
}

}  // namespace game::layout
