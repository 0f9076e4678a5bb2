// Where the saved scenes' UI goes, in dp from the top left of the view, worked out from the
// sandbox's layout (world/screen_layout.h): its target size and where the step button and the
// things card are. The scenes button stands beside the step button; the undo and redo buttons
// beside the bin in its corner over the ground; the scenes screen is a card over the middle
// (as wide as the view allows) with its title, the six slots in two rows of three, and the bar
// of what a slot can do under them.
#pragma once
#include <array>

#include "engine/math.h"
#include "engine/screen.h"
#include "world/screen_layout.h"

namespace eng { class GameObject; }

namespace game::scenesLayout {

using layout::Box;

struct Layout {
    float unit = 48;  // a target, dp
    Box scenes, undo, redo, notice;
    Box card, title, close;             // the close button and the title within the card
    std::array<Box, 6> tiles;           // within the card
    Box picture, label;                 // within a tile
    std::array<Box, 5> bar;             // within the card
    Box barIcon, barLabel;              // within a bar button
    Box question, yes, no;              // within the card (the confirmation covers it)
    float titleFont = 20, labelFont = 14, barFont = 13, questionFont = 20, noticeFont = 16;
};

Layout compute(const layout::Layout& ui, eng::Vec2 screen, const eng::Insets& safe);

// Puts the element's rectangle at `b` (dp, y down), given in the same frame as `in`, the box of
// the element's parent (none: the view).
void place(eng::GameObject* o, Box b, Box in = {});

}  // namespace game::scenesLayout
