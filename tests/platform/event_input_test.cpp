// Mouse, touch and focus events become the game's fingers.
#include <gtest/gtest.h>

#include "platform/sdl/event_input.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

// With its defaults this is the left button of an ordinary mouse; `which` set to SDL_TOUCH_MOUSEID
// marks a mouse event SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, while the mouse helpers above
// take window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

class EventInputTest : public ::testing::Test {
protected:
    // The tests feed events first and call frame() before they look, since touches and the wheel
    // are read per frame.
    void feed(const SDL_Event& e) { events.handle(e, input, view); }
    void frame() { input.newFrame(); }

    platform::EventInput events;
    eng::Input input;
    platform::EventInput::View view;
};

TEST_F(EventInputTest, LeftButtonIsFingerZeroThroughItsPhases) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    // No event came between the two frames, so a finger still held down turns from Began to
    // Stationary by itself.
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    feed(mouseMotion(150, 210));
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, Vec2(150, 210));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 150, 210));
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    // Ended lasts a single frame, so the finger is still listed above and gone here.
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(EventInputTest, OtherButtonsHoverAndMadeUpMiceAreIgnored) {
    feed(mouseMotion(10, 10));                                          // hovering
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(EventInputTest, TouchesAreFingersInTheLetterboxedView) {
    // A 1280 x 1024 window: the view sits 152 pixels down.
    view.outputSize = {1280, 1024};
    view.box = platform::Letterbox::fit(view.outputSize);
    // Half of the 1024 pixel height is 512; less the 152 pixel bar that is 360 in the view. The
    // mouse press below adds the bar itself and must land on the same point.
    feed(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 152 + 360));
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_NE(input.touch(0).fingerId, input.touch(1).fingerId);
    EXPECT_NEAR(input.touch(0).position.x, 640, 0.01f);
    EXPECT_NEAR(input.touch(0).position.y, 360, 0.01f);
    EXPECT_EQ(input.touch(1).position, Vec2(640, 360));
    feed(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(EventInputTest, HighDpiMouseCoordinatesAreScaledToPixels) {
    view.outputSize = {2560, 1440};
    view.box = platform::Letterbox::fit(view.outputSize);
    view.pixelsPerPoint = {2, 2};
    // 640 points times 2 is pixel 1280, and the view's scale of 2 brings it back to 640; without
    // pixelsPerPoint the press would land at 320.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));  // window points: the centre
    frame();
    EXPECT_EQ(input.touch(0).position, Vec2(640, 360));
}

TEST_F(EventInputTest, TheWheelTurnsWhereThePointerIs) {
    auto wheel = [](float y, int x, int yPos, bool flipped) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        e.wheel.y = int(y);
        e.wheel.mouseX = x;
        e.wheel.mouseY = yPos;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        return e;
    };
    feed(wheel(1, 300, 200, false));
    // 1 and 2 notches make 3, while the position is not summed: the later event's (310, 220) wins.
    feed(wheel(2, 310, 220, false));
    frame();
    EXPECT_FLOAT_EQ(input.wheelNotches(), 3) << "turns between two frames add up";
    EXPECT_EQ(input.wheelPosition(), Vec2(310, 220));
    frame();
    EXPECT_FLOAT_EQ(input.wheelNotches(), 0) << "and last one frame";
    feed(wheel(1, 300, 200, true));
    frame();
    EXPECT_FLOAT_EQ(input.wheelNotches(), -1) << "a flipped wheel (natural scrolling) turns the other way";
    EXPECT_EQ(input.touchCount(), 0) << "the wheel is no finger";
}

TEST_F(EventInputTest, LosingFocusCancelsWhatIsDown) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    feed(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    frame();
    feed(focusLost());
    frame();
    // Cancelled fingers stay listed for one frame, so the game can see both endings before they
    // go.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Cancelled);
    // The release that comes after is not a second ending.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(EventInputTest, TouchTakenByTheOverlayNeverReachesTheGame) {
    // The press at y 700 is past 600 and is taken. The move and release at y 300 belong to that
    // press, so they are kept from the game too, though they lie outside the banner. Only a new
    // press at 300 gets through.
    input.takeTouch = [](Vec2 p) { return p.y > 600; };  // a banner along the bottom
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 700));
    feed(mouseMotion(640, 300));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 640, 300));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 300));
    frame();
    EXPECT_EQ(input.touchCount(), 1);
}

}  // namespace
