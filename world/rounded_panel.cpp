/*
 * Traces a rectangle's four corner arcs into one polygon and returns it as a sprite.
 */
#include "world/rounded_panel.h"

#include <algorithm>
#include <vector>

#include "engine/math.h"

namespace game {

eng::SpritePtr roundedPanel(float w, float h, float r, std::string name) {
    r = std::min({r, w / 2, h / 2});
    std::vector<eng::Vec2> outline;
    const eng::Vec2 corners[] = {{w / 2 - r, h / 2 - r}, {-w / 2 + r, h / 2 - r}, {-w / 2 + r, -h / 2 + r}, {w / 2 - r, -h / 2 + r}};
    // Corner c covers c * 90 to c * 90 + 90 degrees in seven points; the edges between arcs form
    // the straight sides.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) outline.push_back(corners[c] + eng::rotated({r, 0}, float(c) * 90 + float(i) * 15));
    auto s = std::make_shared<eng::Sprite>();
    s->name = std::move(name);
    s->shapes.push_back(eng::Shape::polygon(std::move(outline), eng::Color::white()));
    return s;
}

}  // namespace game
