// Pointer events from touch 0: the UI takes the touch first, then the world collider nearest
// the camera. Button presses and scroll-view drags are resolved here too.
#include <cmath>

#include "engine/physics.h"
#include "engine/private/scene_impl.h"

namespace eng {

namespace {
// A drag longer than this inside a scroll view scrolls instead of pressing.
constexpr float kScrollSlop = 12.0f;

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T>
T* liveOn(const GameObject& o) {
    T* c = o.get<T>();
    return c && c->isLive() ? c : nullptr;
}

struct UiHit {
    GameObject* target = nullptr;
    ScrollView* scroll = nullptr;
};

// Later in the hierarchy draws on top, so the last hit in depth-first order wins.
void hitTest(GameObject& o, Vec2 pos, bool clipped, Rect clip, UiHit& hit) {
    if (!o.alive() || !o.activeSelf()) return;
    if (UIRect* r = liveOn<UIRect>(o)) {
        Rect sr = r->screenRect();
        bool inside = sr.contains(pos) && (!clipped || clip.contains(pos));
        if (inside && r->raycastTarget && (liveOn<Image>(o) || liveOn<Button>(o))) hit.target = &o;
        ScrollView* sv = liveOn<ScrollView>(o);
        if (inside && sv) hit.scroll = sv;
        if (r->clipChildren || sv) {
            clip = clipped ? intersect(clip, sr) : sr;
            clipped = true;
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) hitTest(*o.child(i), pos, clipped, clip, hit);
}

template <class Hook>
void deliver(GameObject* o, Hook hook) {
    if (!o) return;
    for (size_t j = 0; j < o->components().size(); ++j) {
        if (!o->alive()) return;
        auto* b = dynamic_cast<Behaviour*>(o->components()[j].get());
        if (b && b->isLive()) (b->*hook)();
    }
}

float canvasScale(const Component& c, Vec2 screen) {
    const Canvas* cv = c.gameObject().getInParent<Canvas>();
    float sf = cv ? cv->scaleFactor(screen) : 1.0f;
    return sf > 0 ? sf : 1.0f;
}

// How much of the content shows (the view's height) and how tall it is, in canvas units.
struct ScrollSpan {
    float view = 0, content = 0;
    float maxOffset() const { return std::max(0.0f, content - view); }
};

ScrollSpan spanOf(const ScrollView& sv, Vec2 screen) {
    float sf = canvasScale(sv, screen);
    ScrollSpan s;
    if (auto* r = sv.gameObject().get<UIRect>()) s.view = r->screenRect().h / sf;
    for (GameObject* c : sv.gameObject().children())
        if (auto* r = c->get<UIRect>()) {
            s.content = r->screenRect().h / sf;
            break;
        }
    return s;
}

void scrollTo(ScrollView& sv, float offset, Vec2 screen) {
    sv.contentOffset = clamp(offset, 0, spanOf(sv, screen).maxOffset());
}

// The whole step nearest to the offset, within the content.
float nearestStep(const ScrollView& sv, float offset, const ScrollSpan& span) {
    return clamp(std::round(offset / sv.step) * sv.step, 0, span.maxOffset());
}

constexpr float kSettle = 0.3f;  // of the way to the nearest step, per frame

// A view left between two steps glides onto the nearer one; the thumb follows the view.
void settle(ScrollView& sv, bool dragged, Vec2 screen) {
    ScrollSpan span = spanOf(sv, screen);
    if (sv.step > 0 && !dragged) {
        float target = nearestStep(sv, sv.contentOffset, span);
        float gap = target - sv.contentOffset;
        sv.contentOffset = std::fabs(gap) < 0.5f ? target : sv.contentOffset + gap * kSettle;
    }
    if (UIRect* t = sv.thumb.get(); t && span.content > 0) {
        float top = clamp(sv.contentOffset / span.content, 0, 1);
        float bottom = clamp((sv.contentOffset + span.view) / span.content, top, 1);
        t->anchorMin.y = 1 - bottom;
        t->anchorMax.y = 1 - top;
        t->sizeDelta.y = 0;
        t->anchoredPosition.y = 0;
    }
}

// A wheel turn over a scroll view scrolls it: a whole step per notch, or a fixed distance.
void wheelScroll(const std::vector<Canvas*>& canvases, Input& in) {
    float notches = in.wheelNotches();
    if (notches == 0) return;
    UiHit hit;
    for (Canvas* cv : canvases)
        if (cv->alive() && cv->isLive()) hitTest(cv->gameObject(), in.wheelPosition(), false, {}, hit);
    ScrollView* sv = hit.scroll;
    if (!sv) return;
    Vec2 screen = in.screenSize();
    if (sv->step > 0) {
        ScrollSpan span = spanOf(*sv, screen);
        // Any turn moves at least one step, so a touchpad's small turns scroll too.
        float steps = notches > 0 ? std::ceil(notches) : std::floor(notches);
        sv->contentOffset = nearestStep(*sv, nearestStep(*sv, sv->contentOffset, span) - steps * sv->step, span);
    } else {
        scrollTo(*sv, sv->contentOffset - notches * ScrollView::kWheelScroll, screen);
    }
}
}  // namespace

void Scene::Impl::pointer() {
    Input& in = scene.input_;
    GameObject* picked = nullptr;
    GameObject* second = nullptr;  // the body's object when the collider sits on a child
    bool touching = in.touchCount() > 0;

    if (touching) {
        const Touch& t = in.touch(0);
        UiHit hit;
        for (Canvas* cv : canvases)
            if (cv->alive() && cv->isLive()) hitTest(cv->gameObject(), t.position, false, {}, hit);
        if (hit.target) {
            picked = hit.target;
        } else if (Camera* cam = scene.mainCamera()) {
            Collider* best = nullptr;
            float bestZ = 0;
            for (Collider* c : scene.physics_->overlapPoint(cam->screenToWorld(t.position))) {
                if (!c->alive() || !c->isLive()) continue;
                float z = c->gameObject().position().z;
                if (!best || z < bestZ || (z == bestZ && c->id() > best->id())) best = c, bestZ = z;
            }
            if (best) {
                picked = &best->gameObject();
                if (RigidBody* rb = best->attachedRigidbody(); rb && &rb->gameObject() != picked) second = &rb->gameObject();
            }
        }

        if (t.phase == TouchPhase::Began) {
            Button* b = picked && hit.target ? liveOn<Button>(*picked) : nullptr;
            pressButton = b && b->interactable ? Ref<Button>(b) : Ref<Button>();
            pressFinger = t.fingerId;
            scroll = hit.scroll ? Ref<ScrollView>(hit.scroll) : Ref<ScrollView>();
            scrollStart = t.position;
            scrollStartOffset = hit.scroll ? hit.scroll->contentOffset : 0;
            scrolling = false;
        } else if (t.fingerId != pressFinger) {
            pressButton.reset();
            scroll.reset();
        }
        if (ScrollView* sv = scroll.get(); sv && t.phase != TouchPhase::Began) {
            if (!scrolling && distance(t.position, scrollStart) > kScrollSlop) {
                scrolling = true;
                pressButton.reset();
            }
            if (scrolling) scrollTo(*sv, scrollStartOffset + (scrollStart.y - t.position.y) / canvasScale(*sv, in.screenSize()), in.screenSize());
        }
        if (t.phase == TouchPhase::Ended) {
            Button* b = pressButton.get();
            pressButton.reset();
            scroll.reset();
            if (b && b->isLive() && hit.target && liveOn<Button>(*hit.target) == b) b->press();
        } else if (t.phase == TouchPhase::Cancelled) {
            pressButton.reset();
            scroll.reset();
        }
    } else {
        pressButton.reset();
        scroll.reset();
    }

    wheelScroll(canvases, in);
    for (ScrollView* sv : scrollViews)
        if (sv->alive() && sv->isLive()) settle(*sv, sv == scroll.get() && scrolling, in.screenSize());

    // A press may have destroyed what was picked.
    if (picked && !picked->alive()) picked = second = nullptr;
    if (second && !second->alive()) second = nullptr;

    if (picked != pointerTarget.get() || (!picked && !pointerTargets.empty())) {
        for (auto& r : pointerTargets) deliver(r.get(), &Behaviour::onPointerExit);
        pointerTargets.clear();
        pointerTarget = picked;
        if (picked) {
            pointerTargets.emplace_back(picked);
            if (second) pointerTargets.emplace_back(second);
        }
        for (auto& r : pointerTargets) deliver(r.get(), &Behaviour::onPointerEnter);
    }
    for (size_t i = 0; i < pointerTargets.size(); ++i) deliver(pointerTargets[i].get(), &Behaviour::onPointerOver);
}

}  // namespace eng
