// The draw list: world sprites and lines in sorting order, then the UI in hierarchy order.
#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/private/scene_impl.h"

namespace eng {

namespace {
Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The sprite's own shape keeps its proportions inside the element's rect.
Rect fitted(Rect r, const Sprite& s) {
    Rect b = s.bounds();
    if (b.w <= 0 || b.h <= 0 || r.w <= 0 || r.h <= 0) return r;
    float k = std::min(r.w / b.w, r.h / b.h);
    float w = b.w * k, h = b.h * k;
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

struct UiWalk {
    DrawList& out;
    const Screen& screen;
};

void drawUi(const GameObject& o, UiWalk& w, bool clipped, Rect clip, bool mx, bool my) {
    if (!o.alive() || !o.activeSelf()) return;
    mx ^= o.localScale().x < 0;
    my ^= o.localScale().y < 0;
    const UIRect* r = o.get<UIRect>();
    if (r && r->isLive()) {
        Rect sr = r->screenRect();
        Rect c = clipped ? clip : Rect{};
        if (const Image* img = o.get<Image>(); img && img->isLive()) {
            UIDraw d;
            d.rect = img->sprite && img->preserveAspect ? fitted(sr, *img->sprite) : sr;
            d.mirrorX = mx, d.mirrorY = my;
            d.sprite = img->sprite.get();
            d.color = img->color;
            d.clip = c;
            w.out.ui.push_back(std::move(d));
        }
        if (const Text* t = o.get<Text>(); t && t->isLive() && !t->text.empty()) {
            const Canvas* cv = o.getInParent<Canvas>();
            float sf = cv ? cv->scaleFactor(w.screen) : 1.0f;
            UIDraw d;
            d.rect = sr;
            d.mirrorX = mx, d.mirrorY = my;
            d.color = t->color;
            d.text = t->text;
            d.fontSize = t->fontSize * sf;
            d.align = t->align;
            d.clip = c;
            w.out.ui.push_back(std::move(d));
        }
        const ScrollView* sv = o.get<ScrollView>();
        if (r->clipChildren || (sv && sv->isLive())) {
            clip = clipped ? intersect(clip, sr) : sr;
            clipped = true;
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) drawUi(*o.child(i), w, clipped, clip, mx, my);
}
}  // namespace

void Scene::buildDrawList(DrawList& out) const {
    drawView(out);
    gatherSprites();
    sortSprites(out);
    drawLines(out);
    drawCanvases(out);
}

// A fresh list: what the camera looks at, and the colour behind everything.
void Scene::drawView(DrawList& out) const {
    out.background = Color::black();
    out.sprites.clear();
    out.ui.clear();
    out.screenSize = screenSize();
    out.viewCenter = {};
    out.viewHalfHeight = 5;
    if (Camera* cam = mainCamera()) {
        out.background = cam->background;
        out.viewCenter = cam->gameObject().position().xy();
        out.viewHalfHeight = cam->halfHeight;
    }
}

// Every sprite that shows, at its interpolated pose, into the scratch list with its drawer.
void Scene::gatherSprites() const {
    auto& all = impl_->spriteScratch;
    auto& who = impl_->spriteOwners;
    all.clear();
    who.clear();
    const float alpha = clock_.interpolation();
    const unsigned epoch = sortingLayerEpoch();
    for (const SpriteRenderer* s : impl_->sprites) {
        if (!s->alive() || !s->isLive() || !s->visible || !s->sprite) continue;
        const GameObject& o = s->gameObject();
        SpriteDraw d;
        d.sprite = s->sprite.get();
        d.z = o.position().z;
        physics_->interpolatedPose(o, alpha, d.position, d.rotation);
        if (const GameObject* with = s->drawnWith.get()) {
            Vec2 at;
            float turn;
            physics_->interpolatedPose(*with, alpha, at, turn);
            d.position += at - with->position().xy();
        }
        d.scale = o.lossyScale();
        if (s->flipX) d.scale.x = -d.scale.x;
        d.tint = s->color;
        if (s->layerEpoch_ != epoch || s->layerSeen_ != s->sortingLayer) {
            s->layerSeen_ = s->sortingLayer;
            s->layerValue_ = sortingLayerValue(s->sortingLayer);
            s->layerEpoch_ = epoch;
        }
        d.layer = s->layerValue_;
        d.order = s->sortingOrder;
        all.push_back(d);
        who.push_back(s);
    }
}

// The gathered sprites put in last frame's order (new drawers after) and sorted from there:
// between two frames the order hardly changes, so this is close to a single pass. Equal keys
// keep creation order.
void Scene::sortSprites(DrawList& out) const {
    auto& all = impl_->spriteScratch;
    auto& who = impl_->spriteOwners;
    auto& idx = impl_->sortScratch;
    const uint32_t count = uint32_t(all.size());
    // Last frame's places first (ranks are unique), then the new.
    idx.assign(std::max<size_t>(count, impl_->lastDrawn), UINT32_MAX);
    size_t fresh = 0;
    for (uint32_t i = 0; i < count; ++i) {
        int r = who[i]->drawRank_;
        if (r >= 0 && size_t(r) < idx.size() && idx[size_t(r)] == UINT32_MAX) idx[size_t(r)] = i;
        else who[i]->drawRank_ = -1, ++fresh;
    }
    std::erase(idx, UINT32_MAX);
    for (uint32_t i = 0; i < count; ++i)
        if (who[i]->drawRank_ < 0) idx.push_back(i);
    auto before = [&](uint32_t i, uint32_t j) {
        const SpriteDraw &a = all[i], &b = all[j];
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return who[i]->id() < who[j]->id();
    };
    if (fresh > 16 + count / 8) {
        std::sort(idx.begin(), idx.end(), before);
    } else {
        for (size_t k = 1; k < idx.size(); ++k) {
            uint32_t v = idx[k];
            size_t m = k;
            for (; m > 0 && before(v, idx[m - 1]); --m) idx[m] = idx[m - 1];
            idx[m] = v;
        }
    }
    for (size_t k = 0; k < idx.size(); ++k) {
        who[idx[k]]->drawRank_ = int(k);
        out.sprites.push_back(all[idx[k]]);
    }
    impl_->lastDrawn = idx.size();
}

// The lines, reusing last frame's entries (and their point buffers), in sorting order.
void Scene::drawLines(DrawList& out) const {
    size_t n = 0;
    for (const LineRenderer* l : impl_->lines) {
        if (!l->alive() || !l->isLive() || l->points.empty()) continue;
        if (n == out.lines.size()) out.lines.emplace_back();
        LineDraw& d = out.lines[n++];
        d.points.clear();
        for (const Vec3& p : l->points) d.points.push_back(p.xy());
        Color m = l->material ? l->material->color : Color::white();
        d.startWidth = l->startWidth, d.endWidth = l->endWidth;
        d.startColor = l->startColor * m, d.endColor = l->endColor * m;
        d.layer = sortingLayerValue(l->sortingLayer);
        d.order = l->sortingOrder;
    }
    out.lines.resize(n);
    // Ropes are few: an in-place insertion keeps equal keys in creation order and allocates
    // nothing.
    auto lineLess = [](const LineDraw& a, const LineDraw& b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; };
    for (auto it = out.lines.begin(); it != out.lines.end(); ++it)
        std::rotate(std::upper_bound(out.lines.begin(), it, *it, lineLess), it, it + 1);
}

// The UI on top, canvas by canvas in hierarchy order.
void Scene::drawCanvases(DrawList& out) const {
    UiWalk w{out, screen()};
    for (const Canvas* cv : impl_->canvases)
        if (cv->alive() && cv->isLive()) drawUi(cv->gameObject(), w, false, {}, false, false);
}

}  // namespace eng
