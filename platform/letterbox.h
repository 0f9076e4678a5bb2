// The game draws in a logical view of at least 1280x720 (eng::Screen): a wider output widens
// the view, up to the widest shape the game is built for, so a phone's long screen is filled
// edge to edge, and a taller one (a tablet, down to 4:3) heightens it. Outside that range the
// view is shown as large as fits, centred, with bars on the two free sides.
#pragma once
#include "engine/math.h"

namespace platform {

constexpr eng::Vec2 kLogicalSize{1280, 720};

struct Letterbox {
    eng::Vec2 logical = kLogicalSize;
    float scale = 1;    // output pixels per logical pixel
    eng::Vec2 offset;   // top-left of the view in output pixels

    // The view `logical` as large as fits in the output, centred.
    static Letterbox fit(eng::Vec2 output, eng::Vec2 logical = kLogicalSize);
    // The view for `output`: of its shape, between 4:3 and `widestAspect`.
    static Letterbox fill(eng::Vec2 output, float widestAspect);
    eng::Vec2 toOutput(eng::Vec2 logicalPoint) const { return offset + logicalPoint * scale; }
    eng::Vec2 toLogical(eng::Vec2 outputPoint) const { return (outputPoint - offset) / scale; }
    // The view's rectangle in output pixels.
    eng::Rect viewport() const { return {offset.x, offset.y, logical.x * scale, logical.y * scale}; }
};

}  // namespace platform
