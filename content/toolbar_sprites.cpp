/*
 * Draws the toolbar's pictures from emoji and simple shapes, roughly within a unit square around
 * the origin. Each picture is built on first request and kept in a function-local static or a map,
 * so later requests share the same sprite. A change made through a returned pointer would
 * therefore show wherever that picture is used. linkSprite falls back on ropeSprite for kinds it
 * doesn't draw itself.
 */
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
    // Indexing inserts a null pointer for a new code point, and the reference lets the next line
    // fill that entry in place. Entries are never dropped, so the map grows with the number of
    // different emoji asked for.
    auto& s = cache[codePoint];
    if (!s) s = makeSprite("emoji", {eng::Shape::emoji(codePoint, {0, 0}, 1)});
    return s;
}

eng::SpritePtr emojiWithBadge(char32_t codePoint, char32_t badge) {
    static std::map<std::pair<char32_t, char32_t>, eng::SpritePtr> cache;
    // The order of the pair matters: swapping emoji and badge makes a separate entry.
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

// Drawn in light greys with no tile of their own: on the button's dark tile the untinted
// picture reads as an idle tool like its neighbours, and the mode's tint turns the whole
// rope green or red.
eng::SpritePtr ropeSprite(int index) {
    const eng::Color rope = eng::Color::hex(0xf5f5f5), edge = eng::Color::hex(0x9aa5ad);
    // The lambda runs at once, and only on the first call, so capturing the local colours by
    // reference is fine.
    static const eng::SpritePtr tie = [&] {
        const std::vector<eng::Vec2> path{{-0.4f, -0.38f}, {-0.15f, -0.06f}, {0.12f, 0.06f}, {0.4f, 0.38f}};
        // The same path is stroked twice, wide then narrow, which leaves an edge 0.04 wide along
        // both sides of the rope.
        std::vector<eng::Shape> shapes{eng::Shape::line(path, 0.2f, edge), eng::Shape::line(path, 0.12f, rope)};
        // A knot at each end, added after the strokes so that it covers the line's tips.
        for (eng::Vec2 end : {path.front(), path.back()}) {
            shapes.push_back(eng::Shape::circle(end, 0.15f, edge));
            shapes.push_back(eng::Shape::circle(end, 0.1f, rope));
        }
        return makeSprite("rope tie", std::move(shapes));
    }();
    static const eng::SpritePtr cut = [&] {
        std::vector<eng::Shape> shapes;
        // Two strands that stop short of the centre; the scissors added last sit over the gap.
        for (auto [a, b] : {std::pair{eng::Vec2{-0.42f, -0.3f}, eng::Vec2{-0.1f, -0.04f}},
                            std::pair{eng::Vec2{0.1f, 0.04f}, eng::Vec2{0.42f, 0.3f}}}) {
            shapes.push_back(eng::Shape::line({a, b}, 0.2f, edge));
            shapes.push_back(eng::Shape::line({a, b}, 0.12f, rope));
        }
        shapes.push_back(eng::Shape::emoji(U'\u2702', {0.05f, 0.05f}, 0.7f));
        return makeSprite("rope cut", std::move(shapes));
    }();
    // Any index other than 1 gives the tie picture, which linkSprite's default case relies on.
    return index == 1 ? cut : tie;
}

eng::SpritePtr linkSprite(int kind) {
    const eng::Color edge = eng::Color::hex(0x263238);
    // Shared by the three links: a dot at each of two opposite corners, then the body on top. A
    // body must run between (-0.34, -0.3) and (0.34, 0.3) to meet the dots.
    auto make = [&](const char* name, eng::Color c, std::vector<eng::Shape> body) {
        std::vector<eng::Shape> shapes{eng::Shape::circle({-0.34f, -0.3f}, 0.14f, c), eng::Shape::circle({0.34f, 0.3f}, 0.14f, c)};
        for (eng::Shape& s : body) shapes.push_back(std::move(s));
        return makeSprite(name, std::move(shapes));
    };
    static const eng::SpritePtr weld = [&] {
        const eng::Color steel = eng::Color::hex(0x90a4ae);
        return make("link weld", steel,
                    {eng::Shape::line({{-0.34f, -0.3f}, {0.34f, 0.3f}}, 0.16f, steel),
                     eng::Shape::box({0, 0}, {0.3f, 0.3f}, edge, 45), eng::Shape::box({0, 0}, {0.2f, 0.2f}, steel, 45)});
    }();
    static const eng::SpritePtr hinge = [&] {
        const eng::Color amber = eng::Color::hex(0xffb74d);
        return make("link hinge", amber,
                    {eng::Shape::line({{-0.34f, -0.3f}, {0.34f, 0.3f}}, 0.1f, amber), eng::Shape::circle({0, 0}, 0.2f, amber),
                     eng::Shape::circle({0, 0}, 0.1f, edge)});
    }();
    static const eng::SpritePtr spring = [&] {
        const eng::Color yellow = eng::Color::hex(0xffd54f);
        std::vector<eng::Vec2> zig{{-0.34f, -0.3f}};
        for (int k = 1; k < 8; ++k) {
            float t = float(k) / 8;
            // A point k eighths of the way along the straight line between the dots.
            eng::Vec2 on{-0.34f + 0.68f * t, -0.3f + 0.6f * t};
            // At right angles to that line, whose direction is (0.68, 0.6): the products -0.408
            // and 0.408 cancel.
            eng::Vec2 across{-0.6f, 0.68f};
            // Dividing by the length of `across`, about 0.907, makes each swing exactly 0.16, with
            // odd points to one side and even ones to the other. For k = 1 the point (-0.255,
            // -0.225) moves to about (-0.361, -0.105).
            float side = (k % 2 ? 0.16f : -0.16f) / std::sqrt(0.6f * 0.6f + 0.68f * 0.68f);
            zig.push_back(on + across * side);
        }
        zig.push_back({0.34f, 0.3f});
        return make("link spring", yellow, {eng::Shape::line(zig, 0.07f, yellow)});
    }();
    // All three link sprites exist by now, whichever kind was asked for first.
    switch (kind) {
        case 1: return weld;
        case 2: return hinge;
        case 3: return spring;
        default: return ropeSprite(0);
    }
}

eng::SpritePtr edgeMarkSprite() {
    // The pointer's tip lies towards +x, so turning the sprite by a direction's angle aims it that
    // way. The point at (-0.02, 0) notches the back, which makes the polygon concave.
    static const eng::SpritePtr s = makeSprite(
        "edge mark", {eng::Shape::circle({0, 0}, 0.5f, eng::Color(1, 1, 1, 0.85f)),
                      eng::Shape::circle({0, 0}, 0.42f, eng::Color(0.15f, 0.2f, 0.26f, 0.85f)),
                      eng::Shape::polygon({{0.3f, 0}, {-0.12f, 0.24f}, {-0.02f, 0}, {-0.12f, -0.24f}}, eng::Color::white())});
    return s;
}

eng::SpritePtr arrowSprite() {
    // An open chevron with its tip towards +y, unlike the edge mark's +x.
    static const eng::SpritePtr s = makeSprite(
        "arrow", {eng::Shape::line({{-0.3f, -0.12f}, {0, 0.18f}, {0.3f, -0.12f}}, 0.14f, eng::Color::white())});
    return s;
}

}  // namespace content
