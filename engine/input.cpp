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

void Input::fingerDown(int finger, Vec2 pos) {
    if (!isFinite(pos)) return;
    auto it = findDown(fingers_, finger);
    if (it != fingers_.rend()) {  // a repeated down is a move
        if (!(it->pos == pos)) it->moved = true;
        it->pos = pos;
        return;
    }
    fingers_.push_back(Finger{finger, pos});
}

void Input::fingerMove(int finger, Vec2 pos) {
    if (!isFinite(pos)) return;
    auto it = findDown(fingers_, finger);
    if (it == fingers_.rend()) return;
    if (!(it->pos == pos)) it->moved = true;
    it->pos = pos;
}

void Input::fingerUp(int finger, Vec2 pos) {
    auto it = findDown(fingers_, finger);
    if (it == fingers_.rend()) return;
    if (isFinite(pos)) {
        if (!(it->pos == pos)) it->moved = true;
        it->pos = pos;
    }
    it->down = false;
}

void Input::fingerCancel(int finger) {
    auto it = findDown(fingers_, finger);
    if (it == fingers_.rend()) return;
    it->down = false;
    it->cancelled = true;
}

void Input::wheel(Vec2 pos, float notches) {
    if (!isFinite(pos) || !std::isfinite(notches)) return;
    wheelPending_ += notches;
    wheelPos_ = pos;
}

void Input::newFrame() {
    wheel_ = wheelPending_;
    wheelPending_ = 0;
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Touch t{it->id, TouchPhase::Began, it->pos};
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
