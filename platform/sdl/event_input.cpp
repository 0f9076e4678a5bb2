/*
 * handle converts each event's position to logical coordinates and passes it to down, move or up.
 * These share down_, which maps a device's key to the engine's finger id, so the engine hears of
 * moves and releases only for fingers it was told are down. cancelAll empties the map, so a
 * release that arrives after the focus was lost is ignored.
 */
#include "platform/sdl/event_input.h"

namespace platform {

// A repeated press of a key already down is dropped, so a finger is not put down twice. Touch ids
// are not reused: after finger 1 lifts, the next touch is 2.
void EventInput::down(Key key, eng::Vec2 pos, eng::Input& input) {
    if (down_.count(key)) return;
    int id = key == kMouse ? 0 : nextId_++;
    down_[key] = id;
    input.fingerDown(id, pos);
}

void EventInput::move(Key key, eng::Vec2 pos, eng::Input& input) {
    auto it = down_.find(key);
    if (it != down_.end()) input.fingerMove(it->second, pos);
}

void EventInput::up(Key key, eng::Vec2 pos, eng::Input& input) {
    auto it = down_.find(key);
    if (it == down_.end()) return;
    input.fingerUp(it->second, pos);
    down_.erase(it);
}

void EventInput::cancelAll(eng::Input& input) {
    for (auto& [key, id] : down_) input.fingerCancel(id);
    down_.clear();
}

bool EventInput::handle(const SDL_Event& e, eng::Input& input, const View& view) {
    // Mouse positions come in window points: x = 100 at 2 pixels per point is output pixel 200.
    auto fromMouse = [&](int x, int y) {
        return view.box.toLogical({float(x) * view.pixelsPerPoint.x, float(y) * view.pixelsPerPoint.y});
    };
    // SDL gives touches as fractions of the window, so 0.5 across an output 1000 wide is 500.
    auto fromTouch = [&](float x, float y) {
        return view.box.toLogical({x * view.outputSize.x, y * view.outputSize.y});
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        // The right button asks for the menu of what is under the pointer, on its press.
        if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN)
            input.contextClick(fromMouse(e.button.x, e.button.y));
        // Other buttons count as handled but make no finger.
        if (e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN) down(kMouse, fromMouse(e.button.x, e.button.y), input);
        else up(kMouse, fromMouse(e.button.x, e.button.y), input);
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        move(kMouse, fromMouse(e.motion.x, e.motion.y), input);
        return true;
    case SDL_MOUSEWHEEL: {
        float notches = e.wheel.preciseY;
        // SDL reports reversed values when the direction is flipped; negating them gives one sign
        // convention.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input.wheel(fromMouse(e.wheel.mouseX, e.wheel.mouseY), notches);
        return true;
    }
    case SDL_FINGERDOWN:
        down(Key{e.tfinger.touchId, e.tfinger.fingerId}, fromTouch(e.tfinger.x, e.tfinger.y), input);
        return true;
    case SDL_FINGERMOTION:
        move(Key{e.tfinger.touchId, e.tfinger.fingerId}, fromTouch(e.tfinger.x, e.tfinger.y), input);
        return true;
    case SDL_FINGERUP:
        up(Key{e.tfinger.touchId, e.tfinger.fingerId}, fromTouch(e.tfinger.x, e.tfinger.y), input);
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            cancelAll(input);
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace platform
