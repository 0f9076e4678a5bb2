#include "engine/ui.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace eng {

// Blending in log space keeps a screen twice as wide and half as tall at scale 1 for 0.5.
float Canvas::scaleFactor(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerp(lw, lh, clamp(matchWidthOrHeight, 0, 1)));
}

namespace {
// Rect in canvas units, y up, origin at the bottom left of the screen.
Rect canvasRect(const UIRect& r, float sf, Vec2 screen) {
    const GameObject& o = r.gameObject();
    const GameObject* p = o.parent();
    const UIRect* pr = p ? p->get<UIRect>() : nullptr;
    Rect parent = pr ? canvasRect(*pr, sf, screen) : Rect{0, 0, screen.x / sf, screen.y / sf};
    float scrolled = 0;
    // The first child of a scroll view is its content: it moves up as the view scrolls down.
    if (p && pr) {
        if (const auto* sv = p->get<ScrollView>()) {
            for (const GameObject* c : p->children())
                if (c->get<UIRect>()) {
                    if (c == &o) scrolled = sv->contentOffset;
                    break;
                }
        }
    }
    return r.canvasRectWithin(parent, scrolled);
}
}  // namespace

Rect UIRect::canvasRectWithin(Rect parent, float scrolled) const {
    Vec2 pos = anchoredPosition;
    pos.y += scrolled;
    Vec2 amin{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
    Vec2 amax{parent.x + parent.w * anchorMax.x, parent.y + parent.h * anchorMax.y};
    Vec2 scale = gameObject().localScale();
    Vec2 size{(amax.x - amin.x + sizeDelta.x) * std::fabs(scale.x), (amax.y - amin.y + sizeDelta.y) * std::fabs(scale.y)};
    Vec2 pivotPos{lerp(amin.x, amax.x, pivot.x) + pos.x, lerp(amin.y, amax.y, pivot.y) + pos.y};
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

Rect UIRect::toScreen(Rect c, float sf, Vec2 screen) {
    return {c.x * sf, screen.y - (c.y + c.h) * sf, c.w * sf, c.h * sf};
}

Rect UIRect::screenRect() const {
    Scene& s = scene();
    Vec2 screen = s.screenSize();
    const Canvas* cv = gameObject().getInParent<Canvas>();
    float sf = cv ? cv->scaleFactor(s.screen()) : 1.0f;
    if (!(sf > 0)) sf = 1;
    return toScreen(canvasRect(*this, sf, screen), sf, screen);
}

}  // namespace eng
