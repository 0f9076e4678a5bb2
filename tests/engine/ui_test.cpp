#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

TEST(Canvas, ScaleFactorBlendsWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match, want;
    } cases[] = {
        {{1280, 720}, 0.5f, 2.0f / 3}, {{3840, 540}, 0.5f, 1}, {{3840, 540}, 0, 2}, {{3840, 540}, 1, 0.5f},
        {{0, 0}, 0.5f, 1},  // a window not shown yet
    };
    for (auto c : cases) {
        Canvas cv;
        cv.matchWidthOrHeight = c.match;
        EXPECT_NEAR(cv.scaleFactor(c.screen), c.want, 1e-5) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UILayout, AnchoredRectsInPixels) {
    World w;
    w.input.setScreenSize({1280, 720});  // canvas scale 2/3 from 1920x1080
    GameObject& canvas = w.scene->canvasObject();

    GameObject& centred = w.scene->create("centred", &canvas);
    auto& r1 = centred.add<UIRect>();
    r1.sizeDelta = {300, 150};
    r1.anchoredPosition = {100, 50};
    expectRect(r1.screenRect(), {606.667f, 276.667f, 200, 100});

    // Stretched along the bottom edge, 20 units up, 20 in from each side.
    GameObject& strip = w.scene->create("strip", &canvas);
    auto& r2 = strip.add<UIRect>();
    r2.anchorMin = {0, 0};
    r2.anchorMax = {1, 0};
    r2.pivot = {0.5f, 0};
    r2.sizeDelta = {-40, 90};
    r2.anchoredPosition = {0, 20};
    expectRect(r2.screenRect(), {13.333f, 646.667f, 1253.333f, 60});

    // Nested: top-right corner of the strip, pivot at its own top right.
    GameObject& badge = w.scene->create("badge", &strip);
    auto& r3 = badge.add<UIRect>();
    r3.anchorMin = r3.anchorMax = r3.pivot = {1, 1};
    r3.sizeDelta = {30, 30};
    expectRect(r3.screenRect(), {1246.667f, 646.667f, 20, 20});

    // A negative scale mirrors the drawing but not the rect.
    badge.setLocalScale({-1, 1});
    expectRect(r3.screenRect(), {1246.667f, 646.667f, 20, 20});
    badge.add<Image>();
    w.scene->finishLoad();
    DrawList dl;
    w.scene->buildDrawList(dl);
    ASSERT_EQ(dl.ui.size(), 1u);
    EXPECT_TRUE(dl.ui[0].mirrorX);
    EXPECT_FALSE(dl.ui[0].mirrorY);
}

TEST(CameraTest, ScreenAndWorldRoundTrip) {
    World w;
    w.input.setScreenSize({1280, 720});
    GameObject& camObj = w.scene->create("Main Camera");
    camObj.setPosition(Vec3{3, -2, -10});
    auto& cam = camObj.add<Camera>();
    cam.halfHeight = 5;
    w.scene->finishLoad();
    EXPECT_EQ(w.scene->mainCamera(), &cam);
    EXPECT_NEAR(cam.aspect(), 16.0f / 9, 1e-6);
    Vec2 tl = cam.screenToWorld({0, 0});
    EXPECT_NEAR(tl.x, 3 - 5 * 16.0f / 9, 1e-4);
    EXPECT_NEAR(tl.y, 3, 1e-4);
    Vec2 mid = cam.screenToWorld({640, 360});
    EXPECT_NEAR(mid.x, 3, 1e-4);
    EXPECT_NEAR(mid.y, -2, 1e-4);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{100.5f, 600}}) {
        Vec2 back = cam.worldToScreen(cam.screenToWorld(p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }
}

// A full-screen test canvas with one button in the top-left quarter.
struct ButtonWorld : World {
    int presses = 0;
    GameObject* button = nullptr;
    ButtonWorld() {
        input.setScreenSize({1920, 1080});
        button = &scene->create("button", &scene->canvasObject());
        auto& r = button->add<UIRect>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 1};
        r.sizeDelta = {960, 540};
        button->add<Image>();
        button->add<Button>().onClick = [this] { ++presses; };
        scene->finishLoad();
    }
};

TEST(Buttons, PressOnReleaseOnTheSameButtonOnly) {
    const Vec2 on{100, 100}, off{1500, 900};
    struct Case {
        const char* what;
        Vec2 down, up;
        bool cancel;
        int presses;
    } cases[] = {
        {"tap on the button", on, on, false, 1},
        {"slide off before release", on, off, false, 0},
        {"slide on from outside", off, on, false, 0},
        {"cancelled touch", on, on, true, 0},
    };
    for (auto c : cases) {
        ButtonWorld w;
        w.input.fingerDown(0, c.down);
        w.frames(1);
        EXPECT_EQ(w.presses, 0) << c.what << ": not on the way down";
        w.input.fingerMove(0, c.up);
        w.frames(1);
        if (c.cancel)
            w.input.fingerCancel(0);
        else
            w.input.fingerUp(0, c.up);
        w.frames(2);
        EXPECT_EQ(w.presses, c.presses) << c.what;
    }
}

// Every finger presses the button it went down on, on its own: two at once, or one while
// another finger rests on the world; a finger that went down elsewhere presses nothing.
TEST(Buttons, EveryFingerPressesTheButtonItWentDownOn) {
    ButtonWorld w;
    GameObject& other = w.scene->create("other", &w.scene->canvasObject());
    auto& r = other.add<UIRect>();
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};
    r.sizeDelta = {400, 400};
    other.add<Image>();
    int otherPresses = 0;
    other.add<Button>().onClick = [&] { ++otherPresses; };

    w.input.fingerDown(0, {1500, 900});  // on no button: the world's finger
    w.input.fingerDown(1, {100, 100});
    w.input.fingerDown(2, {1800, 100});
    w.frames(1);
    EXPECT_FALSE(w.input.touch(0).onUi);
    EXPECT_TRUE(w.input.touch(1).onUi);
    w.input.fingerUp(1, {100, 100});
    w.frames(1);
    EXPECT_EQ(w.presses, 1);
    w.input.fingerMove(0, {100, 100});  // the world's finger slides onto the button
    w.input.fingerUp(2, {1800, 100});
    w.frames(1);
    EXPECT_EQ(otherPresses, 1);
    w.input.fingerUp(0, {100, 100});
    w.frames(2);
    EXPECT_EQ(w.presses, 1) << "a finger that went down off the button presses nothing";
}

// A long press that did something else of its own takes back the press its lifting would make.
TEST(Buttons, ACancelledPressPressesNothing) {
    ButtonWorld w;
    w.input.fingerDown(3, {100, 100});
    w.frames(30);  // 0.6 s
    ASSERT_TRUE(w.input.touch(0).longPress);
    w.scene->cancelPress(3);
    w.input.fingerUp(3, {100, 100});
    w.frames(2);
    EXPECT_EQ(w.presses, 0);
}

// A button with a long press: a finger held still on it for the long press does that at once,
// and its lifting presses nothing; a finger that slid, or a button without one, presses.
TEST(Buttons, AFingerHeldStillOnAButtonWithALongPressDoesThatInstead) {
    struct Case {
        const char* what;
        bool hasLongPress;
        Vec2 slideTo;
        int frames;
        int presses, longPresses;
    } cases[] = {
        {"held still", true, {100, 100}, 30, 0, 1},
        {"a quick tap", true, {100, 100}, 5, 1, 0},
        {"slid past the slop first", true, {140, 100}, 30, 1, 0},
        {"no long press to do", false, {100, 100}, 30, 1, 0},
    };
    for (const Case& c : cases) {
        ButtonWorld w;
        int longPresses = 0;
        if (c.hasLongPress) w.button->get<Button>()->onLongPress = [&] { ++longPresses; };
        w.input.fingerDown(0, {100, 100});
        w.frames(1);
        w.input.fingerMove(0, c.slideTo);
        w.frames(c.frames);
        EXPECT_EQ(longPresses, c.longPresses) << c.what << ": while still down";
        w.input.fingerUp(0, c.slideTo);
        w.frames(2);
        EXPECT_EQ(w.presses, c.presses) << c.what;
        EXPECT_EQ(longPresses, c.longPresses) << c.what;
    }
}

TEST(Buttons, DisabledOrNotInteractableIsNeverPressed) {
    for (int variant = 0; variant < 2; ++variant) {
        ButtonWorld w;
        if (variant == 0) w.button->get<Button>()->interactable = false;
        if (variant == 1) w.button->setActive(false);
        w.input.fingerDown(0, {10, 10});
        w.frames(1);
        w.input.fingerUp(0, {10, 10});
        w.frames(1);
        EXPECT_EQ(w.presses, 0) << "variant " << variant;
    }
}

TEST(ScrollViews, DragScrollsAndPressesNothing) {
    World w;
    w.input.setScreenSize({1920, 1080});
    GameObject& view = w.scene->create("list", &w.scene->canvasObject());
    auto& vr = view.add<UIRect>();
    vr.sizeDelta = {400, 400};
    auto& sv = view.add<ScrollView>();
    GameObject& content = w.scene->create("content", &view);
    auto& cr = content.add<UIRect>();
    cr.anchorMin = cr.anchorMax = cr.pivot = {0.5f, 1};
    cr.sizeDelta = {400, 1000};
    int presses = 0;
    GameObject& row = w.scene->create("row", &content);
    auto& rr = row.add<UIRect>();
    rr.anchorMin = {0, 0};
    rr.anchorMax = {1, 1};
    rr.sizeDelta = {0, 0};
    row.add<Image>();
    row.add<Button>().onClick = [&] { ++presses; };
    w.scene->finishLoad();

    Rect before = cr.screenRect();
    w.input.fingerDown(0, {960, 600});
    w.frames(1);
    w.input.fingerMove(0, {960, 500});  // finger up by 100 px: the content follows it
    w.frames(1);
    EXPECT_NEAR(sv.contentOffset, 100, 1e-3);
    EXPECT_NEAR(cr.screenRect().y, before.y - 100, 1e-3);
    w.input.fingerMove(0, {960, -2000});
    w.frames(1);
    EXPECT_NEAR(sv.contentOffset, 600, 1e-3) << "clamped to the content's height";
    w.input.fingerUp(0, {960, 600});
    w.frames(1);
    EXPECT_EQ(presses, 0);

    // A tap without a drag still presses.
    w.input.fingerDown(0, {960, 540});
    w.frames(1);
    w.input.fingerUp(0, {963, 540});
    w.frames(1);
    EXPECT_EQ(presses, 1);
}

// A list of ten 100-unit rows seen through a 400-unit window: the wheel and drags scroll it,
// it comes to rest on whole rows, and its thumb shows which part of the list is in view.
TEST(ScrollViews, RowsByWheelAndDragAndAThumbThatShowsWhere) {
    World w;
    w.input.setScreenSize({1920, 1080});
    GameObject& view = w.scene->create("list", &w.scene->canvasObject());
    view.add<UIRect>().sizeDelta = {400, 400};
    auto& sv = view.add<ScrollView>();
    sv.step = 100;
    GameObject& content = w.scene->create("content", &view);
    auto& cr = content.add<UIRect>();
    cr.anchorMin = cr.anchorMax = cr.pivot = {0.5f, 1};
    cr.sizeDelta = {400, 1000};
    GameObject& track = w.scene->create("track", &w.scene->canvasObject());
    track.add<UIRect>().sizeDelta = {10, 400};
    GameObject& thumbObject = w.scene->create("thumb", &track);
    auto& thumb = thumbObject.add<UIRect>();
    sv.thumb = &thumb;
    w.scene->finishLoad();
    w.frames(1);
    EXPECT_NEAR(thumb.anchorMax.y, 1, 1e-4);
    EXPECT_NEAR(thumb.anchorMin.y, 0.6f, 1e-4);

    struct Turn {
        Vec2 at;
        float notches;
        float offset;  // after it
    };
    const Turn turns[] = {
        {{960, 540}, -1, 100},   // towards the player: down the list by a row
        {{960, 540}, -2, 300},
        {{960, 540}, 0.4f, 200}, // a touchpad's small turn still moves a row
        {{960, 540}, -9, 600},   // no further than the last row
        {{100, 100}, 3, 600},    // not over the list: nothing
    };
    for (const Turn& t : turns) {
        w.input.wheel(t.at, t.notches);
        w.frames(1);
        EXPECT_NEAR(sv.contentOffset, t.offset, 1e-3) << t.notches;
    }
    EXPECT_NEAR(thumb.anchorMin.y, 0, 1e-4);
    EXPECT_NEAR(thumb.anchorMax.y, 0.4f, 1e-4);

    // A drag that stops between rows, the finger resting before it lifts, glides onto the
    // nearer one; a quick one flings on past where the finger let go and still comes to rest
    // on a whole row.
    struct Drag {
        float by;
        int rest;      // frames the finger rests before lifting
        float offset;  // where the view comes to rest
    };
    sv.contentOffset = 0;
    for (Drag d : {Drag{130, 10, 100}, Drag{60, 10, 200}, Drag{-150, 0, 0}, Drag{120, 0, 600}}) {
        w.input.fingerDown(0, {960, 600});
        w.frames(1);
        float from = sv.contentOffset;
        for (int i = 1; i <= 3; ++i) {
            w.input.fingerMove(0, {960, 600 - d.by * float(i) / 3});
            w.frames(1);
        }
        w.frames(d.rest);
        float dragged = sv.contentOffset;
        EXPECT_NEAR(dragged, std::clamp(from + d.by, 0.0f, 600.0f), 1e-3);
        w.input.fingerUp(0, {960, 600 - d.by});
        w.frames(3);
        if (d.rest == 0 && dragged > 0 && dragged < 600) {
            EXPECT_GT(std::fabs(sv.contentOffset - dragged), 5) << "a quick drag flings";
        }
        w.frames(120);
        EXPECT_NEAR(sv.contentOffset, d.offset, 1e-3) << "from " << dragged;
    }
}

TEST(Pointer, UiElementTakesTheTouchBeforeTheWorld) {
    World w;
    Log log;
    w.input.setScreenSize({1920, 1080});
    GameObject& camObj = w.scene->create("Main Camera");
    camObj.add<Camera>().halfHeight = 5;
    GameObject& crate = w.scene->create("crate");
    crate.add<BoxCollider>(Vec2{2, 2});
    crate.add<Probe>(log, "crate");
    GameObject& panel = w.scene->create("panel", &w.scene->canvasObject());
    auto& r = panel.add<UIRect>();
    r.sizeDelta = {200, 200};
    panel.add<Image>();
    panel.add<Probe>(log, "panel");
    w.scene->finishLoad();
    w.frames(1);

    w.input.fingerDown(0, {960, 540});  // the screen centre: over the panel and the crate
    w.frames(2);
    EXPECT_EQ(w.scene->pointerTarget(), &panel);
    EXPECT_EQ(of(log, "panel"), (std::vector<std::string>{"awake", "onEnable", "start", "fixedUpdate", "update",
                                                          "fixedUpdate", "enter", "over", "update",
                                                          "fixedUpdate", "over", "update"}));
    auto crateLog = of(log, "crate");
    EXPECT_EQ(std::count(crateLog.begin(), crateLog.end(), "enter"), 0);

    panel.setActive(false);  // nothing in front now
    w.frames(1);
    EXPECT_EQ(w.scene->pointerTarget(), &crate);
    EXPECT_EQ(of(log, "crate").back(), "update");
    crateLog = of(log, "crate");
    EXPECT_EQ(std::count(crateLog.begin(), crateLog.end(), "enter"), 1);

    w.input.fingerUp(0, {960, 540});
    w.frames(2);
    EXPECT_EQ(w.scene->pointerTarget(), nullptr);
    crateLog = of(log, "crate");
    EXPECT_EQ(std::count(crateLog.begin(), crateLog.end(), "exit"), 1);
}

}  // namespace

namespace {

TEST(Pointer, NearestColliderWinsAndItsBodyHearsToo) {
    World w;
    Log log;
    w.input.setScreenSize({1920, 1080});
    w.scene->create("Main Camera").add<Camera>();
    GameObject& back = w.scene->create("back");
    back.setPosition(Vec3{0, 0, 2});
    back.add<BoxCollider>(Vec2{4, 4});
    back.add<Probe>(log, "back");
    // A ragdoll-like pair: the body on the root, the collider on a part.
    GameObject& body = w.scene->create("body");
    body.setPosition(Vec3{0, 0, 1});
    body.add<RigidBody>().setBodyType(BodyType::Kinematic);
    body.add<Probe>(log, "body");
    GameObject& part = w.scene->create("part", &body);
    part.add<BoxCollider>(Vec2{1, 1}).setTrigger(true);
    part.add<Probe>(log, "part");
    w.scene->finishLoad();

    w.input.fingerDown(0, {960, 540});
    w.frames(1);
    EXPECT_EQ(w.scene->pointerTarget(), &part);
    for (const char* who : {"part", "body"}) {
        auto l = of(log, who);
        EXPECT_EQ(std::count(l.begin(), l.end(), "enter"), 1) << who;
    }
    auto backLog = of(log, "back");
    EXPECT_EQ(std::count(backLog.begin(), backLog.end(), "enter"), 0) << "the box behind is not picked";

    body.setPosition(Vec3{0, 0, 5});  // now behind the big box
    w.input.fingerMove(0, {961, 540});
    w.frames(1);
    EXPECT_EQ(w.scene->pointerTarget(), &back);
    EXPECT_EQ(of(log, "body").back(), "update");
    auto bl = of(log, "body");
    EXPECT_EQ(std::count(bl.begin(), bl.end(), "exit"), 1);
}

}  // namespace

namespace {

struct Reachable : Probe {
    using Probe::Probe;
    bool reachedByFinger() const override { return true; }
};

// A touch just beside a thing a finger reaches for lands on it, the nearest of two such
// things first, the one under the point before both; a touch further off than a fingertip, or
// beside a collider nobody reaches for, lands on nothing.
TEST(Pointer, AFingertipBesideAThingLandsOnIt) {
    World w;
    Log log;
    w.input.setScreenSize({1920, 1080});
    w.scene->create("Main Camera").add<Camera>().halfHeight = 5.4f;  // 100 pixels a unit
    auto box = [&](const char* name, Vec2 at, bool reached) -> GameObject& {
        GameObject& o = w.scene->create(name);
        o.setPosition(Vec3{at.x, at.y, 0});
        o.add<BoxCollider>(Vec2{1, 1});
        if (reached) o.add<Reachable>(log, name);
        else o.add<Probe>(log, name);
        return o;
    };
    GameObject& near = box("near", {0, 0}, true);
    GameObject& far = box("far", {1.4f, 0}, true);
    GameObject& wall = box("wall", {-3, 0}, false);
    GameObject& under = box("under", {0, 3}, true);
    GameObject& big = box("big", {0.8f, 3.05f}, true);
    big.get<BoxCollider>()->setSize({0.6f, 0.2f});
    w.scene->finishLoad();
    struct Case {
        const char* what;
        Vec2 screen;
        GameObject* picked;
    } cases[] = {
        {"on it", {960, 540}, &near},
        {"15 px beside it", {960 + 65, 540}, &near},
        {"between two, nearer the second", {960 + 72, 540}, &far},  // 22 and 18 px off
        {"30 px off", {960, 540 + 80}, nullptr},
        {"beside a collider nobody reaches for", {960 - 365, 540}, nullptr},
        {"on a collider nobody reaches for", {960 - 300, 540}, &wall},
        {"under the point beats one a fingertip off", {960 + 45, 540 - 300}, &under},
    };
    for (const Case& c : cases) {
        w.input.fingerDown(0, c.screen);
        w.frames(1);
        EXPECT_EQ(w.scene->pointerTarget(), c.picked) << c.what;
        w.input.fingerUp(0, c.screen);
        w.frames(2);
    }
}

}  // namespace
