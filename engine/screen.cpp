#include "engine/screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

Screen Screen::fit(Vec2 dp, float density, Insets safe, float widestAspect) {
    Screen s;
    if (!(dp.x > 0 && dp.y > 0 && std::isfinite(dp.x) && std::isfinite(dp.y))) return s;
    s.dp = dp;
    s.density = density > 0 && std::isfinite(density) ? density : 1;
    float aspect = std::clamp(dp.x / dp.y, kNarrowestAspect, std::max(kBaseAspect, widestAspect));
    // Never less than the 16:9 view: wider by the width, taller by the height.
    s.size = aspect >= kBaseAspect ? Vec2{kViewHeight * aspect, kViewHeight}
                                   : Vec2{kViewHeight * kBaseAspect, kViewHeight * kBaseAspect / aspect};
    // As large as fits: by the height unless the display is narrower than the view.
    s.pixelsPerDp = std::max(s.size.x / dp.x, s.size.y / dp.y);
    Vec2 bars = (dp - s.size / s.pixelsPerDp) * 0.5f;
    auto clear = [](float inset, float bar) { return std::isfinite(inset) ? std::max(0.0f, inset - bar) : 0.0f; };
    s.displaySafe = safe;
    s.safe = {clear(safe.left, bars.x), clear(safe.top, bars.y), clear(safe.right, bars.x), clear(safe.bottom, bars.y)};
    return s;
}

}  // namespace eng
