// The pause and step buttons' pictures: two bars (pause), a triangle (play on), and a bar
// behind a triangle (one frame on). Drawn light, for the toolbar tile under them.
#include "content/sprite_kit.h"
#include "content/toolbar_sprites.h"

namespace content {

namespace {
const eng::Color kInk = eng::Color::hex(0xf5f7fa);
const std::vector<eng::Vec2> kTriangle = {{-0.2f, -0.3f}, {0.32f, 0}, {-0.2f, 0.3f}};
}  // namespace

eng::SpritePtr pauseSprite(bool paused) {
    static const eng::SpritePtr running = makeSprite(
        "pause", {eng::Shape::box({-0.15f, 0}, {0.16f, 0.62f}, kInk), eng::Shape::box({0.15f, 0}, {0.16f, 0.62f}, kInk)});
    static const eng::SpritePtr stopped = makeSprite(
        "play", {eng::Shape::circle({0, 0}, 0.46f, eng::Color::hex(0xe53935)), eng::Shape::polygon(kTriangle, kInk)});
    return paused ? stopped : running;
}

eng::SpritePtr stepSprite() {
    static const eng::SpritePtr s = [] {
        std::vector<eng::Vec2> tri;
        for (eng::Vec2 p : kTriangle) tri.push_back({p.x * 0.8f + 0.1f, p.y * 0.8f});
        return makeSprite("step", {eng::Shape::box({-0.26f, 0}, {0.12f, 0.5f}, kInk), eng::Shape::polygon(tri, kInk)});
    }();
    return s;
}

}  // namespace content
