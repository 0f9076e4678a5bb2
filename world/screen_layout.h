// Where every piece of the sandbox's UI goes, worked out from the screen alone: its size in dp,
// the insets its notch takes, and how large a target must be. Nothing here knows the scene; the
// uiLayout behaviour puts the scene's elements where this says (world/uiLayout.h).
//
//   the toolbar      down the left edge (the right one for a left hand), in as many columns as
//                    its buttons need; the step button below or beside the pause button
//   the bin          the corner under the toolbar, out of the fight
//   the action column at the other edge: three slots from the bottom up (the held thing's
//                    button, the two crackers'), or from the top down (over the promotion
//                    card) while the held thing is in the way
//   the inventory    the strip (search field, page tabs, arrow; the title where there is room)
//                    across the top between the toolbar and the promotion card, its pages
//                    under it (the fourth: starred and recent, or what a search found), as
//                    many rows of slots as fit
//                    above the bar of a figure standing where things are spawned, the rest
//                    scrolled to
//   the things list  a card over the middle, clear of the banner's strip at the bottom
//
// Sizes grow with the target: every target is at least `target` dp, and at least as big a
// share of the screen's height as the game was first laid out with on the desktop, so a
// desktop window or a tablet keeps its proportions and a phone gets thumb-sized targets.
#pragma once
#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/screen.h"

namespace game::layout {

struct Inputs {
    eng::Vec2 screen{1280, 720};  // the view, dp
    eng::Insets safe;             // dp at each edge the phone's shape takes
    float target = 48;            // the smallest a target may be, dp
    bool leftHanded = false;      // the toolbar on the right, the action column on the left
    // The open panel stays above this share of the height from the top: the top of the
    // highest figure standing at the spawn point in the starting view (its health bar).
    float figureTop = 0.5f;
    int toolbarButtons = 8;
    // The toolbar buttons a row of choices opens beside: the rope tool's links, pause's speeds
    // (-1: none).
    int linkButton = -1, speedButton = -1;
    std::array<int, 4> slots{};  // on each page
};

// Rectangles in dp, from the top left of the view (or of what they sit in), y down.
using Box = eng::Rect;

struct Page {
    Box view;                 // under the strip
    int columns = 1, rows = 0, visibleRows = 0;
    eng::Vec2 cell;           // a slot's size
    float gap = 0, pad = 0;   // between slots, and around them in the view
    float pitch() const { return cell.y + gap; }  // a row and the gap under it
    bool scrolls() const { return rows > visibleRows; }
    Box slot(int index) const;                    // within the page's content
    float contentHeight() const;
    Box track;                // the scroll bar within the view (empty when it does not scroll)
};

struct Layout {
    float unit = 48;  // a target's size here, dp
    std::vector<Box> toolbar;
    Box step;
    Box bin;
    // The rows of choices out from the toolbar beside the rope button (rope, weld, hinge,
    // spring) and beside pause (the speeds, slowest first), clear of the step and scenes buttons.
    std::array<Box, 4> linkPicker, speedPicker;
    // The action column's three slots (0 the held thing's button, 1 and 2 the crackers'), up
    // from the bottom corner, and down from the top one.
    std::array<Box, 3> actionsLow, actionsHigh;
    // The inventory's strip and what is on it.
    Box strip, title, line, arrow;
    // The search field on the strip (or under it); `searchOpen` is where it goes while in use,
    // over the tabs where the strip has room only for a button in its place.
    Box search, searchOpen;
    bool searchFolds() const { return searchOpen.w > search.w; }
    std::array<Box, 4> tabs;
    float titleFont = 0, tabFont = 0, searchFont = 0;
    std::array<Page, 4> pages;
    Box slotIcon, slotName;  // within a slot
    float slotFont = 12;
    // The promotion card and what is on it (within the card).
    Box promo, promoFrame, promoPicture, promoLabel;
    float promoFont = 12;
    // The things list.
    Box thingsCard, thingsTitle, thingsClose, thingsList, thingsTrack, thingsLine1, thingsLine2;
    float thingsRow = 56, thingsTitleFont = 22;
    Box rowIcon, rowName, rowDescription;  // within a row
    float rowNameFont = 16, rowDescriptionFont = 13;
};

Layout compute(const Inputs& in);

}  // namespace game::layout
