// Flips the sprite of its object through a few pictures in turn: the bat's beating wings, the
// ghost's waving tail.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/render.h"

namespace game {

// frames: the pictures in order; frameTime: seconds each one shows; shown: time into the
// current picture; frame: the picture showing.
#define FLIPBOOK_FIELDS(X) \
    X(std::vector<eng::SpritePtr>, frames) \
    X(float, frameTime, 0.1f) \
    X(float, shown, 0) \
    X(int, frame, 0)

class flipbook : public eng::Behaviour {
public:
    FLIPBOOK_FIELDS(ENG_FIELD)

    void update() override;

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
