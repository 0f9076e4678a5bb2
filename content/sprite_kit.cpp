/*
 * Builds sprites from lists of shapes, and samples curved outlines into point lists that can be
 * handed to polygon shapes.
 */
#include "content/sprite_kit.h"

#include <cmath>
#include <memory>

namespace content {

eng::SpritePtr makeSprite(std::string name, std::vector<eng::Shape> shapes) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = std::move(name);
    s->shapes = std::move(shapes);
    return s;
}

eng::SpritePtr emojiThing(std::string name, char32_t codePoint, float size) {
    return makeSprite(std::move(name), {eng::Shape::emoji(codePoint, {0, 0}, size)});
}

std::vector<eng::Vec2> ellipse(eng::Vec2 c, float rx, float ry, int n) {
    std::vector<eng::Vec2> pts;
    pts.reserve(size_t(n));
    // Stops short of n, so the first point isn't repeated at the end; n = 20 puts the points 18
    // degrees apart.
    for (int i = 0; i < n; ++i) {
        float a = 2 * eng::kPi * float(i) / float(n);
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

std::vector<eng::Vec2> roundedRect(eng::Vec2 c, float w, float h, float r, int steps) {
    std::vector<eng::Vec2> pts;
    const eng::Vec2 centres[4] = {{w / 2 - r, h / 2 - r}, {-w / 2 + r, h / 2 - r}, {-w / 2 + r, -h / 2 + r},
                                  {w / 2 - r, -h / 2 + r}};
    // Each corner sweeps its own quarter turn with both ends included, so the straight sides are
    // just the joins between one arc and the next. Needs steps of at least 1, since it divides.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= steps; ++i) {
            float a = (90.0f * float(k) + 90.0f * float(i) / float(steps)) * eng::kDeg2Rad;
            pts.push_back(c + centres[k] + eng::Vec2(std::cos(a), std::sin(a)) * r);
        }
    return pts;
}

}  // namespace content
