// Marks the inventory's current page on its tab: the page button of display.invPage is lit,
// the others look like every other button, and none is lit while a search shows what it found. It reads the page each frame, so every way of
// changing the page (the page buttons, a saved game, a script) shows at once.
#pragma once
#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng { class Image; }

namespace game {

class pageTabs : public eng::Behaviour {
public:
    std::array<eng::Ref<eng::Image>, 4> tabs;  // the page buttons' tiles, pages 1 to 4
    eng::Color normal, marked;

    void start() override { update(); }
    void update() override;
};

}  // namespace game
