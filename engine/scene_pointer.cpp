// Fingers on the UI and the world's finger. Every finger that goes down on the UI may press the
// button it went down on and drag the scroll view it went down in, each on its own; the world
// hears one finger (Input::worldTouch(0)): pointer events go to what is under it, the UI first,
// then the world collider nearest the camera, or, for a thing a finger reaches for, the
// nearest one within a fingertip.
#include <cmath>

#include "engine/physics.h"
#include "engine/private/scene_impl.h"

namespace eng {

namespace {

// A touch this close to a thing a finger reaches for still lands on it, dp: half a thumb-sized
// target, about 4 mm; the one under the point itself is always taken first.
constexpr float kFingertip = 24;
// A fling slows down with this time constant, seconds; slower than this it is no fling, dp per
// second.
constexpr float kFlingTime = 0.325f;
constexpr float kFlingFloor = 150;
constexpr float kFlingCrawl = 100;   // the slowest a fling moves before it comes to rest, dp/s
constexpr double kSpeedWindow = 0.1; // the finger's speed at letting go is over this long, s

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

UiHit uiHit(const std::vector<Canvas*>& canvases, Vec2 pos) {
    UiHit hit;
    for (Canvas* cv : canvases)
        if (cv->alive() && cv->isLive()) hitTest(cv->gameObject(), pos, false, {}, hit);
    return hit;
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

bool reachedByFinger(const GameObject* o) {
    if (!o || !o->alive()) return false;
    for (const auto& c : o->components()) {
        auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (b && b->isLive() && b->reachedByFinger()) return true;
    }
    return false;
}

bool reachedByFinger(const Collider& c) {
    if (reachedByFinger(&c.gameObject())) return true;
    RigidBody* rb = c.attachedRigidbody();
    return rb && &rb->gameObject() != &c.gameObject() && reachedByFinger(&rb->gameObject());
}

float canvasScale(const Component& c, const Screen& screen) {
    const Canvas* cv = c.gameObject().getInParent<Canvas>();
    float sf = cv ? cv->scaleFactor(screen) : 1.0f;
    return sf > 0 ? sf : 1.0f;
}

// How much of the content shows (the view's height) and how tall it is, in canvas units.
struct ScrollSpan {
    float view = 0, content = 0;
    float maxOffset() const { return std::max(0.0f, content - view); }
};

ScrollSpan spanOf(const ScrollView& sv, const Screen& screen) {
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

void scrollTo(ScrollView& sv, float offset, const Screen& screen) {
    sv.contentOffset = clamp(offset, 0, spanOf(sv, screen).maxOffset());
}

// The whole step nearest to the offset, within the content.
float nearestStep(const ScrollView& sv, float offset, const ScrollSpan& span) {
    return clamp(std::round(offset / sv.step) * sv.step, 0, span.maxOffset());
}

constexpr float kSettle = 0.3f;  // of the way to the nearest step, per frame

// A flung view glides on towards where its fling comes to rest (a whole step where it has
// steps); a view left between two steps glides onto the nearer one; the thumb follows the view.
void settle(ScrollView& sv, bool dragged, const Screen& screen, float dt) {
    ScrollSpan span = spanOf(sv, screen);
    if (dragged) {
        sv.flingSpeed = 0;
    } else if (sv.flingSpeed != 0) {
        // Slowing down as it nears where it comes to rest, never slower than a crawl.
        float target = clamp(sv.flingTarget, 0, span.maxOffset());
        float gap = target - sv.contentOffset;
        float k = dt > 0 ? 1 - std::exp(-dt / kFlingTime) : 0;
        float crawl = screen.toPixels(kFlingCrawl) / canvasScale(sv, screen) * dt;
        float move = std::min(std::fabs(gap), std::max(std::fabs(gap) * k, crawl));
        sv.contentOffset += gap < 0 ? -move : move;
        sv.flingSpeed = std::fabs(gap) - move < 0.01f ? 0 : gap / kFlingTime;
        if (sv.flingSpeed == 0) sv.contentOffset = target;
    } else if (sv.step > 0) {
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

// A finger that lets go of a view it was dragging quickly flings it: it comes to rest where a
// glide at that speed, slowing down, would take it (on a whole step where it has steps).
void fling(ScrollView& sv, float speed, const Screen& screen) {
    if (std::fabs(speed) * canvasScale(sv, screen) < screen.toPixels(kFlingFloor)) return;
    ScrollSpan span = spanOf(sv, screen);
    float rest = sv.contentOffset + speed * kFlingTime;
    sv.flingTarget = sv.step > 0 ? nearestStep(sv, rest, span) : clamp(rest, 0, span.maxOffset());
    sv.flingSpeed = speed;
}

// A wheel turn over a scroll view scrolls it: a whole step per notch, or a fixed distance.
void wheelScroll(const std::vector<Canvas*>& canvases, Input& in) {
    float notches = in.wheelNotches();
    if (notches == 0) return;
    ScrollView* sv = uiHit(canvases, in.wheelPosition()).scroll;
    if (!sv) return;
    in.takeWheel();
    sv->flingSpeed = 0;
    const Screen& screen = in.screen();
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

void Scene::Impl::UiFinger::sample(double time, float offset) {
    if (sampleCount == int(std::size(samples))) {
        for (int i = 1; i < sampleCount; ++i) samples[i - 1] = samples[i];
        --sampleCount;
    }
    samples[sampleCount++] = {time, offset};
}

float Scene::Impl::UiFinger::speed(double now) const {
    int first = sampleCount - 1;
    while (first > 0 && now - samples[first - 1].time <= kSpeedWindow) --first;
    if (first < 0 || first == sampleCount - 1) return 0;
    double span = samples[sampleCount - 1].time - samples[first].time;
    return span > 0 ? float((samples[sampleCount - 1].offset - samples[first].offset) / span) : 0;
}

// The world object under the point: the collider nearest the camera under it among things a
// finger reaches for, else the nearest of those within a fingertip, else whatever collider is
// under it. `body` is the body's object when the collider sits on a child.
GameObject* Scene::Impl::worldPick(Vec2 screenPos, GameObject*& body) {
    body = nullptr;
    Camera* cam = scene.mainCamera();
    if (!cam) return nullptr;
    const Screen& screen = scene.screen();
    Vec2 at = cam->screenToWorld(screenPos);
    float reach = distance(cam->screenToWorld(screenPos + Vec2{screen.toPixels(kFingertip), 0}), at);
    struct Best {
        Collider* c = nullptr;
        float d = 0, z = 0;
        void offer(Collider* x, float dist) {
            float xz = x->gameObject().position().z;
            bool better = !c || dist < d || (dist == d && (xz < z || (xz == z && x->id() > c->id())));
            if (better) c = x, d = dist, z = xz;
        }
    } reached, under;
    for (Collider* c : scene.physics_->overlapCircle(at, reach)) {
        if (!c->alive() || !c->isLive()) continue;
        float d = c->distanceTo(at);
        if (reachedByFinger(*c)) reached.offer(c, d);
        else if (d == 0) under.offer(c, 0);
    }
    Collider* best = reached.c ? reached.c : under.c;
    if (!best) return nullptr;
    GameObject* picked = &best->gameObject();
    if (RigidBody* rb = best->attachedRigidbody(); rb && &rb->gameObject() != picked) body = &rb->gameObject();
    return picked;
}

void Scene::cancelPress(int fingerId) {
    for (Impl::UiFinger& f : impl_->uiFingers)
        if (f.finger == fingerId) f.button.reset();
}

void Scene::Impl::pointer() {
    Input& in = scene.input_;
    const Screen& screen = in.screen();
    float dt = scene.clock().unscaledDeltaTime();
    double now = scene.clock().unscaledTime();

    // Every finger on the UI: a new one takes the button and the scroll view it went down on.
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.touch(i);
        if (t.phase != TouchPhase::Began) continue;
        scene.focused_.reset();
        UiHit hit = uiHit(canvases, t.position);
        if (!hit.target && !hit.scroll) continue;
        in.setOnUi(t.fingerId);
        UiFinger f;
        f.finger = t.fingerId;
        Button* b = hit.target ? liveOn<Button>(*hit.target) : nullptr;
        if (b && b->interactable) f.button = b;
        if (hit.scroll) {
            f.scroll = hit.scroll;
            f.startOffset = hit.scroll->contentOffset;
            hit.scroll->flingSpeed = 0;  // a finger stops a fling
        }
        f.start = t.position;
        uiFingers.push_back(f);
    }
    for (auto it = uiFingers.begin(); it != uiFingers.end();) {
        const Touch* t = in.findTouch(it->finger);
        if (!t || t->phase == TouchPhase::Cancelled) {
            it = uiFingers.erase(it);
            continue;
        }
        if (ScrollView* sv = it->scroll.get(); sv && t->phase != TouchPhase::Began) {
            // A finger that has strayed past the slop scrolls instead of pressing.
            if (!it->scrolling && t->dragging) {
                it->scrolling = true;
                it->button.reset();
            }
            if (it->scrolling) {
                scrollTo(*sv, it->startOffset + (it->start.y - t->position.y) / canvasScale(*sv, screen), screen);
            }
            it->sample(now, sv->contentOffset);
        }
        if (Button* b = it->button.get(); b && b->onLongPress && t->longPressBegan && b->isLive() && b->interactable) {
            UiHit hit = uiHit(canvases, t->position);
            if (hit.target && liveOn<Button>(*hit.target) == b) {
                it->button.reset();
                b->onLongPress();
            }
        }
        if (t->phase == TouchPhase::Ended) {
            Button* b = it->button.get();
            if (ScrollView* sv = it->scroll.get(); sv && it->scrolling) fling(*sv, it->speed(now), screen);
            it = uiFingers.erase(it);
            if (b && b->isLive()) {
                UiHit hit = uiHit(canvases, t->position);
                if (hit.target && liveOn<Button>(*hit.target) == b) b->press();
            }
            continue;
        }
        ++it;
    }

    wheelScroll(canvases, in);
    for (ScrollView* sv : scrollViews) {
        if (!sv->alive() || !sv->isLive()) continue;
        bool dragged = false;
        for (const UiFinger& f : uiFingers) dragged |= f.scrolling && f.scroll.get() == sv;
        settle(*sv, dragged, screen, dt);
    }

    // The world's finger, or the first finger when none is on the world: what is under it hears.
    const Touch* pt = in.worldTouch(0);
    if (!pt && in.touchCount() > 0) pt = &in.touch(0);
    GameObject* picked = nullptr;
    GameObject* second = nullptr;
    if (pt) {
        UiHit hit = uiHit(canvases, pt->position);
        picked = hit.target ? hit.target : worldPick(pt->position, second);
    }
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
