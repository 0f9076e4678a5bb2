#include "content/toolbar_sprites.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "content/sprite_kit.h"

namespace content {

namespace {

}  // namespace

eng::SpritePtr tileSprite() {
    static const eng::SpritePtr s = makeSprite("tile", {eng::Shape::polygon(roundedRect({0, 0}, 1, 1, 0.2f, 6), eng::Color::white())});
    return s;
}

eng::SpritePtr emojiSprite(char32_t codePoint) {
    static std::map<char32_t, eng::SpritePtr> cache;
    auto& s = cache[codePoint];
    if (!s) s = makeSprite("emoji", {eng::Shape::emoji(codePoint, {0, 0}, 1)});
    return s;
}

eng::SpritePtr emojiWithBadge(char32_t codePoint, char32_t badge) {
    static std::map<std::pair<char32_t, char32_t>, eng::SpritePtr> cache;
    auto& s = cache[{codePoint, badge}];
    if (!s)
        s = makeSprite("emoji", {eng::Shape::emoji(codePoint, {-0.08f, 0.08f}, 0.84f),
                           eng::Shape::circle({0.3f, -0.3f}, 0.22f, eng::Color::hex(0x263238)),
                           eng::Shape::emoji(badge, {0.3f, -0.3f}, 0.36f)});
    return s;
}

eng::SpritePtr moveSprite(bool panning) {
    static const eng::SpritePtr off = makeSprite("move off", {eng::Shape::emoji(U'\u270B', {0, 0}, 0.9f)});
    static const eng::SpritePtr on = makeSprite("move on", {eng::Shape::circle({0, 0}, 0.5f, eng::Color::hex(0x43a047)),
                                                      eng::Shape::emoji(U'\u270A', {0, 0}, 0.75f)});
    return panning ? on : off;
}

eng::SpritePtr ropeSprite(int index) {
    static const eng::SpritePtr tie = [] {
        const eng::Color rope = eng::Color::hex(0xd7b98e), dark = eng::Color::hex(0x5d4630);
        std::vector<eng::Shape> shapes{eng::Shape::polygon(roundedRect({0, 0}, 1, 1, 0.2f, 6), eng::Color::white())};
        shapes.push_back(eng::Shape::line({{-0.32f, -0.3f}, {-0.12f, -0.05f}, {0.1f, 0.05f}, {0.32f, 0.3f}}, 0.09f, dark));
        shapes.push_back(eng::Shape::line({{-0.32f, -0.3f}, {-0.12f, -0.05f}, {0.1f, 0.05f}, {0.32f, 0.3f}}, 0.05f, rope));
        shapes.push_back(eng::Shape::circle({-0.32f, -0.3f}, 0.1f, dark));
        shapes.push_back(eng::Shape::circle({0.32f, 0.3f}, 0.1f, dark));
        return makeSprite("rope tie", std::move(shapes));
    }();
    static const eng::SpritePtr cut = [] {
        const eng::Color rope = eng::Color::hex(0xd7b98e);
        std::vector<eng::Shape> shapes{eng::Shape::polygon(roundedRect({0, 0}, 1, 1, 0.2f, 6), eng::Color::white())};
        shapes.push_back(eng::Shape::line({{-0.35f, -0.25f}, {-0.08f, -0.02f}}, 0.06f, rope));
        shapes.push_back(eng::Shape::line({{0.08f, 0.02f}, {0.35f, 0.25f}}, 0.06f, rope));
        shapes.push_back(eng::Shape::emoji(U'\u2702', {0.05f, 0.05f}, 0.6f));
        return makeSprite("rope cut", std::move(shapes));
    }();
    return index == 1 ? cut : tie;
}

eng::SpritePtr arrowSprite() {
    static const eng::SpritePtr s = makeSprite(
        "arrow", {eng::Shape::line({{-0.3f, -0.12f}, {0, 0.18f}, {0.3f, -0.12f}}, 0.14f, eng::Color::white())});
    return s;
}

}  // namespace content
