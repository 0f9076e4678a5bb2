// Two fingers read as one gesture: how much further apart they are than when the gesture
// began (a pinch), how far the line from the first to the second has turned (a twist), and
// where the point between them is. The world's two fingers are Input::worldTouch(0) and (1);
// the game decides what a pinch or a twist does.
//
//   FingerPair pair;
//   pair.follow(in.worldTouch(0), in.worldTouch(1));   // each frame
//   if (pair.active()) zoom(pair.scale()), turn(pair.turned());
//
// The gesture begins on the first frame both fingers are down and ends on the frame either
// lifts or a finger of the pair changes: a pair never jumps from one finger to another.
#pragma once
#include "engine/input.h"
#include "engine/math.h"

namespace eng {

class FingerPair {
public:
    // Follows the two touches this frame (either may be null). Returns active().
    bool follow(const Touch* first, const Touch* second);
    bool active() const { return active_; }
    // True on the frame the gesture began, and on the frame it ended.
    bool began() const { return began_; }
    bool ended() const { return ended_; }

    // Distance now over the distance at the start (1 when the fingers started together).
    float scale() const;
    // Degrees the line from the first finger to the second has turned since the start,
    // counter-clockwise as the player sees the screen; whole turns add up.
    float turned() const { return turned_; }
    Vec2 startMidpoint() const { return (a0_ + b0_) * 0.5f; }
    Vec2 midpoint() const { return (a_ + b_) * 0.5f; }
    Vec2 first() const { return a_; }
    Vec2 second() const { return b_; }

private:
    bool active_ = false, began_ = false, ended_ = false;
    int idA_ = -1, idB_ = -1;
    Vec2 a0_, b0_, a_, b_;
    float turned_ = 0;
};

}  // namespace eng
