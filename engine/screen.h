// The screen the game is shown on, as the layout and the touches need it: the game's view in
// pixels, how large a pixel is, and what the phone's notch and rounded corners take.
//
// A dp (density-independent pixel) is the unit a phone's guidelines measure a finger in: a CSS
// pixel on the page, a point of the window on the desktop (a 160th of an inch on a phone).
// View pixels are what touches, the camera and the UI's screen rectangles are measured in;
// the backend says how many of them make a dp.
#pragma once
#include "engine/math.h"

namespace eng {

// Room kept clear at each edge, in dp.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

struct Screen {
    Vec2 size{1280, 720};     // the game's view, view pixels
    float pixelsPerDp = 1;    // view pixels in one dp
    Insets safe;              // dp at each edge that the phone's own shape takes

    Vec2 sizeDp() const { return size / pixelsPerDp; }
    float toPixels(float dp) const { return dp * pixelsPerDp; }
    bool operator==(const Screen&) const = default;
};

}  // namespace eng
