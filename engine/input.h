// Touch input. Backends report raw finger events as they arrive; once per frame the game
// turns them into touches with a phase, as phone engines do:
//   began (first frame down) -> moved / stationary -> ended or cancelled (last frame, still
//   counted), then the touch is gone.
// A finger that goes down and up between two frames is seen as began, then ended on the next
// frame. Positions are screen pixels, origin top left, y down.
#pragma once
#include <functional>
#include <vector>

#include "engine/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One raw finger event as a backend (or a script) reports it.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 pos;
    float notches = 0;  // Wheel: the turn
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

class Input {
public:
    // Backend side: raw events between frames.
    void fingerDown(int finger, Vec2 pos);
    void fingerMove(int finger, Vec2 pos);
    void fingerUp(int finger, Vec2 pos);
    void fingerCancel(int finger);
    // A mouse wheel turned by `notches` (positive: away from the player, which scrolls up)
    // with the pointer at pos; turns between two frames add up.
    void wheel(Vec2 pos, float notches);
    // Called once at the start of each frame: resolves the phases for this frame.
    void newFrame();

    // Game side.
    int touchCount() const { return int(touches_.size()); }
    // Touch by index in the order fingers went down; index 0 is the first finger.
    const Touch& touch(int index) const { return touches_.at(size_t(index)); }

    // The wheel's turn in this frame and where the pointer was; 0 when it did not turn.
    float wheelNotches() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelPos_; }

    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 s) { screen_ = s; }

    // Offered every finger that goes down before the game sees it; a finger it takes never
    // reaches the game, nor do its moves and its lifting (the ads overlay takes its taps).
    // Scripts and backends go through the same test, so a replay is taken the same way.
    std::function<bool(Vec2)> takeTouch;
    // Told of every event that counts (a finger down, and the moves, ups and cancels of a
    // finger that is down, taken ones included) before the test above: replaying these calls
    // in the same order between the same frames gives the same touches.
    std::function<void(const FingerEvent&)> observer;
    // Forgets every finger at once, as if none had ever touched: a fresh start of the world.
    void clear();

private:
    struct Finger {
        int id;
        Vec2 pos;
        bool down = true;        // still pressed
        bool cancelled = false;
        bool reported = false;   // has been seen as began
        bool moved = false;      // moved since the last frame
    };
    void tell(FingerEvent::Kind kind, int finger, Vec2 pos);
    std::vector<Finger> fingers_;
    std::vector<int> taken_;  // fingers the overlay took, until they lift
    std::vector<Touch> touches_;
    float wheelPending_ = 0, wheel_ = 0;
    Vec2 wheelPos_;
    Vec2 screen_{1280, 720};
};

}  // namespace eng
