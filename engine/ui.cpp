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

    Vec2 pos = r.anchoredPosition;
    // The first child of a scroll view is its content: it moves up as the view scrolls down.
    if (p && pr) {
        if (const auto* sv = p->get<ScrollView>()) {
            for (const GameObject* c : p->children())
                if (c->get<UIRect>()) {
                    if (c == &o) pos.y += sv->contentOffset;
                    break;
                }
        }
    }
    Vec2 amin{parent.x + parent.w * r.anchorMin.x, parent.y + parent.h * r.anchorMin.y};
    Vec2 amax{parent.x + parent.w * r.anchorMax.x, parent.y + parent.h * r.anchorMax.y};
    Vec2 scale = o.localScale();
    Vec2 size{(amax.x - amin.x + r.sizeDelta.x) * std::fabs(scale.x), (amax.y - amin.y + r.sizeDelta.y) * std::fabs(scale.y)};
    Vec2 pivotPos{lerp(amin.x, amax.x, r.pivot.x) + pos.x, lerp(amin.y, amax.y, r.pivot.y) + pos.y};
    return {pivotPos.x - size.x * r.pivot.x, pivotPos.y - size.y * r.pivot.y, size.x, size.y};
}
}  // namespace

Rect UIRect::screenRect() const {
    Scene& s = scene();
    Vec2 screen = s.screenSize();
    const Canvas* cv = gameObject().getInParent<Canvas>();
    float sf = cv ? cv->scaleFactor(s.screen()) : 1.0f;
    if (!(sf > 0)) sf = 1;
    Rect c = canvasRect(*this, sf, screen);
    return {c.x * sf, screen.y - (c.y + c.h) * sf, c.w * sf, c.h * sf};
}

}  // namespace eng
