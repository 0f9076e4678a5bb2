// User-interface widgets on the scene's canvas. UI elements are ordinary GameObjects under the
// canvas object, each with a UIRect; they draw over the world in hierarchy order (later on
// top) and take the touch before any world object behind them.
//
// Layout follows the usual anchored model: a rect sits in its parent's rect (the canvas rect
// for the top level) between anchorMin and anchorMax (0..1 of the parent, y up), offset by
// anchoredPosition (canvas units, y up) from the anchor point, with sizeDelta added to the
// anchored area's size and pivot marking the point that anchoredPosition places. The canvas
// is scaled from its reference resolution to the screen. A negative local scale mirrors.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/screen.h"

namespace eng {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    // 0 scales with the screen width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    // One canvas unit is one dp (engine/screen.h) instead: the UI keeps its size in the hand
    // whatever the screen, and its layout is worked out from the screen's size in dp.
    bool dpUnits = false;
    // View pixels per canvas unit on this screen.
    float scaleFactor(const Screen& screen) const { return dpUnits ? screen.pixelsPerDp : scaleFactor(screen.size); }
    float scaleFactor(Vec2 screenSize) const;  // from the reference resolution
    // Tab, the arrows and Enter move between the buttons and press them (Scene::key): a menu
    // wants that; a scene whose arrows mean something else leaves it off.
    bool keyboardFocus = false;
};

class UIRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Where the element is on the screen, in pixels (top-left origin, y down), ignoring scale
    // sign; for the current screen size.
    Rect screenRect() const;
    // The same worked out from its parent's rect in canvas units (y up, origin at the screen's
    // bottom left: the whole screen over the canvas's scale factor for an element under no
    // other), with the scroll offset when it is a scroll view's content; for walking a canvas
    // from the top without working every parent out again.
    Rect canvasRectWithin(Rect parent, float scrolled) const;
    static Rect toScreen(Rect canvasRect, float scaleFactor, Vec2 screen);
    // Whether it takes touches (an Image or Button on it makes it a target by default).
    bool raycastTarget = true;
    // Children are clipped to this rect (scroll views).
    bool clipChildren = false;
    // While it is active, Tab and the arrows keep to the buttons inside it (a sheet over a
    // menu); the last active one in the hierarchy wins.
    bool modal = false;
};

class Image : public Component {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool preserveAspect = true;
};

class Text : public Component {
public:
    std::string text;
    float fontSize = 32;  // canvas units
    Color color = Color::white();
    int align = 0;        // -1 left, 0 centre, 1 right
};

// Pressed when a touch that began on the button ends on it (or by a script's press, or Enter
// while it has the keyboard's focus). Where it has a long press, a finger held still on it for
// Input::kLongPressSeconds does that instead, there and then, and its lifting presses nothing.
class Button : public Component {
public:
    std::function<void()> onClick;
    std::function<void()> onLongPress;
    bool interactable = true;
    void press() {
        if (interactable && onClick) onClick();
    }
};

// A line the player types into. A press on its button gives it the keyboard
// (Scene::focusField); what is typed then goes into `text` (Scene::type), Backspace takes back
// a character, Enter leaves it as it is and Escape clears it; either way the field lets the
// keyboard go. Only printable text is taken, whole characters, up to maxBytes.
//
// The field shows itself through `label`: the text with a caret while it has the keyboard,
// `placeholder` in placeholderColor when it is empty and has not.
class TextField : public Component {
public:
    std::string text;
    std::string placeholder;
    size_t maxBytes = 40;
    Ref<Text> label;
    Color textColor = Color::white(), placeholderColor{1, 1, 1, 0.55f};
    std::function<void()> onChange;  // the text changed
    std::function<void()> onSubmit;  // Enter

    bool hasKeyboard() const;
    // Shows the text as it is now; done by the scene on every change.
    void refresh();
    // Replaces the whole text (a page's own input box, a clear button), as typing would.
    void setText(std::string value);
};

// Takes `utf8` as a field takes typed text: printable characters only, whole characters, at
// most maxBytes in all. Malformed bytes are dropped.
std::string printableText(std::string_view utf8, size_t maxBytes);
// The text without its last character (UTF-8).
std::string withoutLastCharacter(std::string_view utf8);

// Scrolls its first child vertically by dragging and by the mouse wheel over it. Let go of in
// a quick drag, it flings: it goes on moving and slows down, as a phone's list does.
class ScrollView : public Component {
public:
    float contentOffset = 0;  // canvas units, 0 = top
    // Above 0, the content comes to rest on whole steps (rows of a list): a wheel notch
    // scrolls one step and a drag or a fling, once the finger lifts, comes to rest on one.
    // Otherwise a notch scrolls kWheelScroll canvas units.
    float step = 0;
    static constexpr float kWheelScroll = 100;
    // Engine side: the speed of a fling under way, canvas units per second (0: none).
    float flingSpeed = 0;
    float flingTarget = 0;  // where a fling on a view with steps comes to rest
    // A UI element (a child of a track) whose vertical anchors the view sets each frame so that
    // it covers the part of its parent that the visible part of the content is of the whole.
    Ref<UIRect> thumb;
};

}  // namespace eng
