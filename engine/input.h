// Touch input. Backends report raw finger events as they arrive; once per frame the game
// turns them into touches with a phase, as phone engines do:
//   began (first frame down) -> moved / stationary -> ended or cancelled (last frame, still
//   counted), then the touch is gone.
// A finger that goes down and up between two frames is seen as began, then ended on the next
// frame. Positions are screen pixels, origin top left, y down.
//
// Every touch also carries what a gesture needs to tell a tap, a drag and a long press apart:
// how long it has been down, how far it has strayed from where it went down, and two sticky
// flags, `dragging` (it went further than kDragSlop: whatever it started is a drag now, and it
// can never become a tap or a long press) and `longPress` (it stayed within the slop for
// kLongPressSeconds). Whoever acts on a long press reads `longPressBegan`, true on exactly one
// frame, and a drag that has begun never becomes one.
//
// Every finger presses the UI; the world listens to one finger at a time: the first touch, in
// the order fingers went down, that did not go down on the UI (worldTouch(0)). A second finger
// on the world (worldTouch(1)) makes a two-finger gesture with it (engine/gesture.h).
#pragma once
#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/screen.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One raw finger event as a backend (or a script) reports it.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Context };
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 pos;
    float notches = 0;  // Wheel: the turn
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;                   // where the finger went down
    float heldFor = 0;            // seconds of wall-clock time since it went down
    float travel = 0;             // the farthest it has been from `start`, dp
    bool dragging = false;        // has gone further than kDragSlop from `start`
    bool longPress = false;       // was held within the slop for kLongPressSeconds
    bool longPressBegan = false;  // this is the frame it became a long press
    bool onUi = false;            // went down on the UI: it presses buttons, the world never hears it

    bool down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

class Input {
public:
    // A finger that strays no further than this from where it went down is still a tap (or,
    // held, a long press), dp: the slop a phone allows a resting finger.
    static constexpr float kDragSlop = 8;
    static constexpr float kLongPressSeconds = 0.5f;

    // Backend side: raw events between frames.
    void fingerDown(int finger, Vec2 pos);
    void fingerMove(int finger, Vec2 pos);
    void fingerUp(int finger, Vec2 pos);
    void fingerCancel(int finger);
    // A mouse wheel turned by `notches` (positive: away from the player, which scrolls up)
    // with the pointer at pos; turns between two frames add up.
    void wheel(Vec2 pos, float notches);
    // The desktop's way to ask for a thing's menu (a right click) at pos; it is no touch.
    void contextClick(Vec2 pos);
    // Called once at the start of each frame, with the frame's wall-clock length: resolves the
    // phases for this frame and how long each touch has been held.
    void newFrame(float unscaledDt = 0);

    // Game side.
    int touchCount() const { return int(touches_.size()); }
    // Touch by index in the order fingers went down; index 0 is the first finger.
    const Touch& touch(int index) const { return touches_.at(size_t(index)); }
    // The touch of that finger this frame, or null.
    const Touch* findTouch(int fingerId) const;
    // The n-th touch (0 first) that did not go down on the UI, or null: the world's finger and
    // its partner in a two-finger gesture.
    const Touch* worldTouch(int n = 0) const;

    // The wheel's turn in this frame and where the pointer was; 0 when it did not turn.
    float wheelNotches() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelPos_; }
    // The scene sets this when a scroll view took this frame's turn; then nothing else should.
    bool wheelTaken() const { return wheelTaken_; }
    void takeWheel() { wheelTaken_ = true; }

    // A right click in this frame, and where; at most one a frame (the last counts).
    bool contextClicked() const { return context_; }
    Vec2 contextPosition() const { return contextPos_; }

    const Screen& screen() const { return screen_; }
    void setScreen(const Screen& s);
    // The display the game is on, as a backend or a script knows it (Screen::fit).
    void setDisplay(Vec2 dp, float density, Insets safe = {}) { setScreen(Screen::fit(dp, density, safe, widestAspect_)); }
    // The widest shape the game's view widens to on a display that wide (16:9 by default).
    void setWidestAspect(float aspect) { widestAspect_ = aspect; }
    float widestAspect() const { return widestAspect_; }
    Vec2 screenSize() const { return screen_.size; }
    // A view of exactly this many pixels, at the density the screen has.
    void setScreenSize(Vec2 s);

    // Scene side: the touch of this finger went down on the UI (said on its first frame).
    void setOnUi(int fingerId);

    // Offered every finger that goes down before the game sees it; a finger it takes never
    // reaches the game, nor do its moves and its lifting (the ads overlay takes its taps).
    // Scripts and backends go through the same test, so a replay is taken the same way.
    std::function<bool(Vec2)> takeTouch;
    // Told of every event that counts (a finger down, and the moves, ups and cancels of a
    // finger that is down, taken ones included) before the test above: replaying these calls
    // in the same order between the same frames gives the same touches.
    std::function<void(const FingerEvent&)> observer;
    // Told whenever the screen changes (a window resized, a phone turned): a recording keeps
    // it, since where the UI sits and what a touch lands on follow from it.
    std::function<void(const Screen&)> screenObserver;
    // Forgets every finger at once, as if none had ever touched: a fresh start of the world.
    void clear();

private:
    struct Finger {
        int id = 0;
        Vec2 pos;
        bool down = true;        // still pressed
        bool cancelled = false;
        bool reported = false;   // has been seen as began
        bool moved = false;      // moved since the last frame
        Vec2 start;
        float heldFor = 0, travel = 0;
        bool dragging = false, longPress = false, onUi = false;
    };
    void tell(FingerEvent::Kind kind, int finger, Vec2 pos);
    void track(Finger& f, float dt);
    std::vector<Finger> fingers_;
    std::vector<int> taken_;  // fingers the overlay took, until they lift
    std::vector<Touch> touches_;
    float wheelPending_ = 0, wheel_ = 0;
    bool contextPending_ = false, context_ = false;
    Vec2 contextPendingPos_, contextPos_;
    bool wheelTaken_ = false;
    Vec2 wheelPos_;
    Screen screen_;
    float widestAspect_ = Screen::kBaseAspect;
};

}  // namespace eng
