/*
 * Scales a logical view evenly into the output and centres it. An output or view without area
 * keeps the default scale of 1.
 */
#include "platform/letterbox.h"

#include <algorithm>

#include "engine/screen.h"

namespace platform {

Letterbox Letterbox::fit(eng::Vec2 output, eng::Vec2 logical) {
    Letterbox b;
    b.logical = logical;
    if (output.x <= 0 || output.y <= 0 || logical.x <= 0 || logical.y <= 0) return b;
    // 1920x1200 for a 1280x720 view: min(1.5, 1.67) = 1.5, offset (0, 60).
    b.scale = std::min(output.x / logical.x, output.y / logical.y);
    b.offset = {(output.x - logical.x * b.scale) * 0.5f, (output.y - logical.y * b.scale) * 0.5f};
    return b;
}

Letterbox Letterbox::fill(eng::Vec2 output, float widestAspect) {
    if (output.x <= 0 || output.y <= 0) return fit(output);
    return fit(output, eng::Screen::fit(output, 1, {}, widestAspect).size);
}

}  // namespace platform
