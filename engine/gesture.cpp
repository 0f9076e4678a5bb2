#include "engine/gesture.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kDegrees = 57.29578f;

// Screen y points down; the player's counter-clockwise is the angle with y turned up.
float screenAngle(Vec2 from, Vec2 to) { return std::atan2(-(to.y - from.y), to.x - from.x) * kDegrees; }
}  // namespace

bool FingerPair::follow(const Touch* a, const Touch* b) {
    bool both = a && b && a->down() && b->down();
    bool same = both && a->fingerId == idA_ && b->fingerId == idB_;
    began_ = false;
    ended_ = false;
    if (active_ && !same) {
        // Either finger lifted, or the pair is no longer the same two: the gesture is over, and
        // a new one may only start on a later frame, so the end never jumps.
        active_ = false;
        ended_ = true;
        idA_ = idB_ = -1;
        return false;
    }
    if (!both) return false;
    if (!active_) {
        active_ = began_ = true;
        idA_ = a->fingerId;
        idB_ = b->fingerId;
        a0_ = a_ = a->position;
        b0_ = b_ = b->position;
        turned_ = 0;
        return true;
    }
    // Fingers on the same point have no line between them: no turn is read across such a frame.
    bool hadLine = !(a_ == b_);
    float before = screenAngle(a_, b_);
    a_ = a->position;
    b_ = b->position;
    if (hadLine && !(a_ == b_)) turned_ += std::remainder(screenAngle(a_, b_) - before, 360.0f);
    return true;
}

float FingerPair::scale() const {
    float d0 = distance(a0_, b0_);
    return d0 > 0 ? distance(a_, b_) / d0 : 1.0f;
}

}  // namespace eng
