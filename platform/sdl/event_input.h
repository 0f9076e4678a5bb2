// Turns SDL mouse, touch and window events into the engine's fingers and wheel. The left
// mouse button is finger 0; each real touch gets its own finger id from 1 up. Positions are
// mapped through the letterbox into the logical view. Mouse events that SDL makes up from
// touches are ignored (the touch itself is already a finger), and losing the window's focus
// cancels every finger that is down, as a phone does when a call comes in.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input.h"
#include "platform/letterbox.h"

namespace platform {

class EventInput {
public:
    // Where the window's coordinates and pixels stand this frame.
    struct View {
        Letterbox box;
        eng::Vec2 pixelsPerPoint{1, 1};  // mouse coordinates to output pixels
        eng::Vec2 outputSize = kLogicalSize;
    };
    // True when the event was a pointer or focus event.
    bool handle(const SDL_Event& e, eng::Input& input, const View& view);

private:
    // A finger is known by its device and its id on that device; the mouse by a device id
    // no touch device has.
    using Key = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Key kMouse{INT64_MIN, 0};
    void down(Key key, eng::Vec2 pos, eng::Input& input);
    void move(Key key, eng::Vec2 pos, eng::Input& input);
    void up(Key key, eng::Vec2 pos, eng::Input& input);
    void cancelAll(eng::Input& input);

    std::map<Key, int> down_;  // the engine finger id of each
    int nextId_ = 1;
};

}  // namespace platform
