#include "engine/input.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
template <class V>
auto findDown(V& fingers, int id) {
    // The newest pressed finger with that id: an id may come back while its previous touch
    // is still waiting to be reported as ended.
    return std::find_if(fingers.rbegin(), fingers.rend(), [id](auto& f) { return f.id == id && f.down; });
}
}  // namespace

void Input::tell(FingerEvent::Kind kind, int finger, Vec2 pos) {
    if (observer) observer(FingerEvent{kind, finger, pos});
}

void Input::fingerDown(int finger, Vec2 pos) {
    if (!isFinite(pos)) return;
    if (std::find(taken_.begin(), taken_.end(), finger) != taken_.end()) return fingerMove(finger, pos);
    auto it = findDown(fingers_, finger);
    if (it != fingers_.rend()) return fingerMove(finger, pos);  // a repeated down is a move
    tell(FingerEvent::Kind::Down, finger, pos);
    if (takeTouch && takeTouch(pos)) {
        taken_.push_back(finger);
        return;
    }
    Finger f;
    f.id = finger;
    f.pos = f.start = pos;
    fingers_.push_back(f);
}

void Input::fingerMove(int finger, Vec2 pos) {
    if (!isFinite(pos)) return;
    if (std::find(taken_.begin(), taken_.end(), finger) != taken_.end()) return tell(FingerEvent::Kind::Move, finger, pos);
    auto it = findDown(fingers_, finger);
    if (it == fingers_.rend()) return;
    tell(FingerEvent::Kind::Move, finger, pos);
    if (!(it->pos == pos)) it->moved = true;
    it->pos = pos;
}

void Input::fingerUp(int finger, Vec2 pos) {
    auto taken = std::find(taken_.begin(), taken_.end(), finger);
    if (taken != taken_.end()) {
        tell(FingerEvent::Kind::Up, finger, isFinite(pos) ? pos : Vec2());
        taken_.erase(taken);
        return;
    }
    auto it = findDown(fingers_, finger);
    if (it == fingers_.rend()) return;
    // A lift without a usable position is a lift where the finger last was.
    if (!isFinite(pos)) pos = it->pos;
    tell(FingerEvent::Kind::Up, finger, pos);
    if (!(it->pos == pos)) it->moved = true;
    it->pos = pos;
    it->down = false;
}

void Input::fingerCancel(int finger) {
    auto taken = std::find(taken_.begin(), taken_.end(), finger);
    if (taken != taken_.end()) {
        tell(FingerEvent::Kind::Cancel, finger, Vec2());
        taken_.erase(taken);
        return;
    }
    auto it = findDown(fingers_, finger);
    if (it == fingers_.rend()) return;
    tell(FingerEvent::Kind::Cancel, finger, it->pos);
    it->down = false;
    it->cancelled = true;
}

void Input::clear() {
    fingers_.clear();
    taken_.clear();
    touches_.clear();
    wheelPending_ = 0;
    contextPending_ = context_ = false;
}

const Touch* Input::findTouch(int fingerId) const {
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it)
        if (it->fingerId == fingerId) return &*it;
    return nullptr;
}

const Touch* Input::worldTouch(int n) const {
    for (const Touch& t : touches_)
        if (!t.onUi && n-- == 0) return &t;
    return nullptr;
}

void Input::setOnUi(int fingerId) {
    auto it = findDown(fingers_, fingerId);
    if (it == fingers_.rend()) return;
    it->onUi = true;
    for (auto t = touches_.rbegin(); t != touches_.rend(); ++t)
        if (t->fingerId == fingerId) {
            t->onUi = true;
            return;
        }
}

void Input::setScreen(const Screen& s) {
    if (!isFinite(s.size) || s.size.x <= 0 || s.size.y <= 0 || !(s.pixelsPerDp > 0) || !std::isfinite(s.pixelsPerDp))
        return;
    if (s == screen_) return;
    screen_ = s;
    if (screenObserver) screenObserver(screen_);
}

void Input::setScreenSize(Vec2 size) {
    Screen s = screen_;
    s.size = size;
    s.dp = size / s.pixelsPerDp;
    setScreen(s);
}

// How long it has been held and how far it strayed; a touch on its first frame has done
// neither yet.
void Input::track(Finger& f, float dt) {
    if (f.reported && std::isfinite(dt) && dt > 0) f.heldFor += dt;
    f.travel = std::max(f.travel, distance(f.pos, f.start) / screen_.pixelsPerDp);
    if (f.travel > kDragSlop) f.dragging = true;
}

void Input::wheel(Vec2 pos, float notches) {
    if (!isFinite(pos) || !std::isfinite(notches)) return;
    if (observer) observer(FingerEvent{FingerEvent::Kind::Wheel, 0, pos, notches});
    wheelPending_ += notches;
    wheelPos_ = pos;
}

void Input::contextClick(Vec2 pos) {
    if (!isFinite(pos)) return;
    if (observer) observer(FingerEvent{FingerEvent::Kind::Context, 0, pos});
    // What the ads overlay takes never reaches the game, whatever the button.
    if (takeTouch && takeTouch(pos)) return;
    contextPending_ = true;
    contextPendingPos_ = pos;
}

void Input::newFrame(float unscaledDt) {
    context_ = contextPending_;
    contextPos_ = contextPendingPos_;
    contextPending_ = false;
    wheel_ = wheelPending_;
    wheelPending_ = 0;
    wheelTaken_ = false;
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        track(*it, unscaledDt);
        Touch t;
        t.fingerId = it->id;
        t.position = it->pos;
        t.start = it->start;
        t.heldFor = it->heldFor;
        t.travel = it->travel;
        t.dragging = it->dragging;
        t.onUi = it->onUi;
        // A long press is a finger held still; once it has moved off, it never becomes one.
        if (!it->longPress && !it->dragging && it->down && it->heldFor >= kLongPressSeconds) {
            it->longPress = true;
            t.longPressBegan = true;
        }
        t.longPress = it->longPress;
        bool finished = false;
        if (!it->reported) {
            it->reported = true;  // a quick tap still gets its began frame; ended comes next
        } else if (!it->down) {
            t.phase = it->cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            finished = true;
        } else {
            t.phase = it->moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        it->moved = false;
        touches_.push_back(t);
        // The last frame of a touch is reported from the copy; the finger itself goes now.
        it = finished ? fingers_.erase(it) : it + 1;
    }
}

}  // namespace eng
