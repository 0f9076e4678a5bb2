// The draw list: world sprites and lines in sorting order, then the UI in hierarchy order.
#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/private/scene_impl.h"

namespace eng {

namespace {
// World units around the camera's view that still count as in view.
constexpr float kViewMargin = 1.0f;

bool overlaps(Rect a, Rect b) {
    return !(a.x + a.w < b.x || a.x > b.x + b.w || a.y + a.h < b.y || a.y > b.y + b.h);
}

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
    Vec2 size;  // the screen in pixels
    const GameObject* focused;  // the button with the keyboard's focus: a ring around it
};

constexpr float kRingDp = 3;
constexpr Color kRing{1, 0.84f, 0.2f, 1};

// Four bars around the rect, just outside it.
void ring(DrawList& out, Rect r, float t) {
    const Rect bars[] = {{r.x - t, r.y - t, r.w + 2 * t, t}, {r.x - t, r.y + r.h, r.w + 2 * t, t},
                         {r.x - t, r.y, t, r.h}, {r.x + r.w, r.y, t, r.h}};
    for (const Rect& b : bars) {
        UIDraw d;
        d.rect = b;
        d.color = kRing;
        out.ui.push_back(std::move(d));
    }
}

// The canvas is walked from the top, each element laid out in its parent's rect as the walk
// passes it (`parent`, in canvas units; `scrolled` when it is a scroll view's content), so no
// element works out its parents again.
void drawUi(const GameObject& o, UiWalk& w, bool clipped, Rect clip, bool mx, bool my, Rect parent, float sf,
            float textScale, float scrolled) {
    if (!o.alive() || !o.activeSelf()) return;
    mx ^= o.localScale().x < 0;
    my ^= o.localScale().y < 0;
    if (const Canvas* cv = o.get<Canvas>()) {
        textScale = cv->scaleFactor(w.screen);
        sf = textScale > 0 ? textScale : 1.0f;
        if (!o.parent() || !o.parent()->get<UIRect>()) parent = {0, 0, w.size.x / sf, w.size.y / sf};
    }
    const UIRect* r = o.get<UIRect>();
    // What its children lay out in: its own rect, or the whole screen when it has none.
    Rect mine{0, 0, w.size.x / sf, w.size.y / sf};
    const ScrollView* sv = nullptr;
    if (r) {
        mine = r->canvasRectWithin(parent, scrolled);
        sv = o.get<ScrollView>();
    }
    if (r && r->isLive()) {
        Rect sr = UIRect::toScreen(mine, sf, w.size);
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
            UIDraw d;
            d.rect = sr;
            d.mirrorX = mx, d.mirrorY = my;
            d.color = t->color;
            d.text = t->text;
            d.fontSize = t->fontSize * textScale;
            d.align = t->align;
            d.clip = c;
            w.out.ui.push_back(std::move(d));
        }
        if (r->clipChildren || (sv && sv->isLive())) {
            clip = clipped ? intersect(clip, sr) : sr;
            clipped = true;
        }
    }
    // The first child of a scroll view with a rect is its content: it moves up as the view
    // scrolls down.
    bool content = sv != nullptr;
    for (size_t i = 0; i < o.childCount(); ++i) {
        const GameObject& child = *o.child(i);
        float offset = 0;
        if (content && child.get<UIRect>()) {
            offset = sv->contentOffset;
            content = false;
        }
        drawUi(child, w, clipped, clip, mx, my, mine, sf, textScale, offset);
    }
    if (&o == w.focused && r && r->isLive()) ring(w.out, UIRect::toScreen(mine, sf, w.size), w.screen.toPixels(kRingDp));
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
        out.viewHalfHeight = cam->shownHalfHeight();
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
    // What the camera shows, with a margin for a window a little wider than the screen; nothing
    // is left out without a camera.
    Rect view{};
    const Camera* cam = mainCamera();
    if (cam) {
        view = cam->worldView();
        view = {view.x - kViewMargin, view.y - kViewMargin, view.w + 2 * kViewMargin, view.h + 2 * kViewMargin};
    }
    impl_->bringBackForFrame(cam ? &view : nullptr);
    // Kept in place as the walk goes; a drawer set aside drops out of the list.
    auto& list = impl_->sprites;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        SpriteRenderer* s = list[i];
        list[kept++] = s;
        if (!s->alive() || !s->isLive() || !s->visible || !s->sprite) continue;
        const GameObject& o = s->gameObject();
        // The pose is worked out again only when something up the chain moved or is drawn
        // between two physics steps.
        uint64_t version = 0;
        bool between = false;
        for (const GameObject* p = &o; p; p = p->parent_) {
            version += p->poseVersion_;
            between = between || p->drawnBetween_;
        }
        const GameObject* with = s->drawnWith.get();
        const bool moved = between || with || version != s->poseSeen_;
        if (moved) {
            s->drawnZ_ = o.position().z;
            physics_->interpolatedPose(o, alpha, s->drawnAt_, s->drawnTurn_);
            if (with) {
                Vec2 at;
                float turn;
                physics_->interpolatedPose(*with, alpha, at, turn);
                s->drawnAt_ += at - with->position().xy();
            }
            s->drawnScale_ = o.lossyScale();
            s->poseSeen_ = between || with ? ~0ull : version;
        }
        SpriteDraw d;
        d.sprite = s->sprite.get();
        d.position = s->drawnAt_;
        d.rotation = s->drawnTurn_;
        d.z = s->drawnZ_;
        d.scale = s->drawnScale_;
        if (s->flipX) d.scale.x = -d.scale.x;
        if (cam) {
            // A circle about the drawer's own point that holds its sprite however it is turned.
            if (s->reachOf_ != d.sprite) {
                Rect b = d.sprite->bounds();
                Vec2 centre{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
                s->reachOf_ = d.sprite;
                s->reach_ = 0.5f * std::sqrt(b.w * b.w + b.h * b.h) + std::sqrt(centre.x * centre.x + centre.y * centre.y);
            }
            const float r = s->reach_ * std::max(std::fabs(d.scale.x), std::fabs(d.scale.y));
            const Rect box{d.position.x - r, d.position.y - r, 2 * r, 2 * r};
            if (!overlaps(box, view)) {
                s->drawRank_ = -1;
                // Still since the last frame: set aside until it moves or the view reaches it.
                if (!moved) {
                    --kept;
                    s->setAsideAt_ = int(impl_->setAside.size());
                    ++o.spritesAside_;
                    impl_->setAside.push_back({s, box});
                }
                continue;
            }
        }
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
    list.resize(kept);
}

void Scene::Impl::bringBack(size_t i) {
    SpriteRenderer* s = setAside[i].sprite;
    s->setAsideAt_ = -1;
    --s->gameObject().spritesAside_;
    sprites.push_back(s);
    setAside[i] = setAside.back();
    setAside.pop_back();
    if (i < setAside.size()) setAside[i].sprite->setAsideAt_ = int(i);
}

void Scene::Impl::bringBackBelow(const GameObject& o) {
    if (o.spritesAside_)
        for (const auto& c : o.components_)
            if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->setAsideAt_ >= 0) bringBack(size_t(s->setAsideAt_));
    for (const GameObject* child : o.children_) bringBackBelow(*child);
}

void Scene::Impl::bringBackAll() {
    while (!setAside.empty()) bringBack(setAside.size() - 1);
}

void Scene::Impl::bringBackForFrame(const Rect* view) {
    if (!setAside.empty()) {
        if (!view || posedTooMany) {
            bringBackAll();
        } else {
            if (!(view->x == setAsideView.x && view->y == setAsideView.y && view->w == setAsideView.w &&
                  view->h == setAsideView.h))
                for (size_t i = setAside.size(); i-- > 0;)
                    if (overlaps(setAside[i].box, *view)) bringBack(i);
            // Only objects' ids are kept there, and an id is never given twice.
            for (ObjectId id : posedSince)
                if (const Object* o = Object::find(id)) bringBackBelow(*static_cast<const GameObject*>(o));
        }
    }
    posedSince.clear();
    posedTooMany = false;
    if (view) setAsideView = *view;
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
    const Button* focus = focusedButton();
    UiWalk w{out, screen(), screenSize(), focus ? &focus->gameObject() : nullptr};
    for (const Canvas* cv : impl_->canvases)
        if (cv->alive() && cv->isLive()) drawUi(cv->gameObject(), w, false, {}, false, false, {}, 1, 1, 0);
}

}  // namespace eng
