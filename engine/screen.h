// The screen the game is shown on, as the layout and the touches need it: the game's view in
// pixels, how large a pixel is, and what the phone's notch and rounded corners take.
//
// A dp (density-independent pixel) is the unit a phone's guidelines measure a finger in: a CSS
// pixel on the page, a point of the window on the desktop (about a 160th of an inch on a phone).
// View pixels are what touches, the camera and the UI's screen rectangles are measured in. The
// view is drawn for 16:9, kViewHeight of them high; a display of another shape keeps all of
// that and adds what its shape adds: a wider phone widens the view (kViewHeight high, up to the
// widest shape the game is built for), a taller tablet heightens it (kBaseAspect * kViewHeight
// wide, down to 4:3). Only a display outside those shapes shows the view as large as fits, with
// bars on the free sides.
#pragma once
#include "engine/math.h"

namespace eng {

// Room kept clear at each edge, in dp.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

struct Screen {
    static constexpr float kViewHeight = 720;
    static constexpr float kBaseAspect = 16.0f / 9;     // the shape the view is drawn for
    static constexpr float kNarrowestAspect = 4.0f / 3; // the tallest shape filled edge to edge

    Vec2 size{1280, 720};  // the game's view, view pixels
    float pixelsPerDp = 1; // view pixels in one dp
    Insets safe;           // dp at each edge of the view that the phone's own shape takes
    // What it was made from: the display's size in dp, its device pixels per dp (how sharp a
    // picture of it is, not how large anything is on it) and the insets of the display itself.
    Vec2 dp{1280, 720};
    float density = 1;
    Insets displaySafe;

    Vec2 sizeDp() const { return size / pixelsPerDp; }
    float toPixels(float dp) const { return dp * pixelsPerDp; }
    bool operator==(const Screen&) const = default;

    // The screen of a display `dp` in size with `density` device pixels per dp, whose edges
    // lose `safe` to its own shape (insets that fall in the bars are lost to them).
    static Screen fit(Vec2 dp, float density, Insets safe, float widestAspect);
};

}  // namespace eng
