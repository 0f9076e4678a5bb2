// Pictures of the sandbox's UI: the button tile, toolbar icons, the rope tool's two looks and
// the action buttons' icons. Built once and shared.
#pragma once
#include "engine/render.h"

namespace content {

// A rounded square, white, to be tinted by the image colour.
eng::SpritePtr tileSprite();
// One colour-emoji glyph filling the box.
eng::SpritePtr emojiSprite(char32_t codePoint);
// A glyph with a small second glyph in its lower right corner (the zoom buttons).
eng::SpritePtr emojiWithBadge(char32_t codePoint, char32_t badge);
// Pan off / pan on.
eng::SpritePtr moveSprite(bool panning);
// Tying (index 0) and cutting (index 1): light drawings without a tile, for the rope button's
// icon, which the mode's colour tints.
eng::SpritePtr ropeSprite(int index);
// The link picker's buttons, by link kind: 0 rope (the tying picture), 1 weld, 2 hinge, 3 spring.
eng::SpritePtr linkSprite(int kind);
// A round badge with an arrow pointing along +x: the mark at the screen's edge that points to a
// thing out of view.
eng::SpritePtr edgeMarkSprite();
// An upward chevron; the inventory button mirrors it.
eng::SpritePtr arrowSprite();

}  // namespace content

namespace content {

// The pause button: two bars while the world runs, a play triangle while it is paused.
eng::SpritePtr pauseSprite(bool paused);
// The step button: one frame on.
eng::SpritePtr stepSprite();

}  // namespace content
