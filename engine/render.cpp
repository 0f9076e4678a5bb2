/*
 * Builds the vector shapes sprites are made of, measures them, and converts between screen pixels
 * and world units for the camera. The shape factories fill only the fields their kind uses, and
 * the bounds code reads those same fields back, so a new kind has to be handled in both. Camera
 * conversions all go through the world view rectangle, which is worked out afresh from the
 * object's position, the zoom and the scene's screen size. Sorting layer names live in one shared
 * table, with a counter that tells holders of a looked-up value when to look again.
 */
#include "engine/render.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace eng {

// Ids start at 1, so a texture left at the default id 0 never shares one with a numbered texture.
uint64_t Texture::nextId() {
    // Decoding may happen off the main thread.
    static std::atomic<uint64_t> next{1};
    return next++;
}

uint64_t Sprite::nextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

Shape Shape::polygon(std::vector<Vec2> pts, Color c) {
    Shape s;
    s.kind = Kind::Polygon;
    s.points = std::move(pts);
    s.color = c;
    return s;
}

Shape Shape::box(Vec2 center, Vec2 size, Color c, float rotationDeg) {
    // Corners are turned about the origin first and then moved, so the box spins around its own
    // centre.
    Vec2 h = size * 0.5f;
    std::vector<Vec2> pts{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (auto& p : pts) p = center + rotated(p, rotationDeg);
    return polygon(std::move(pts), c);
}

Shape Shape::circle(Vec2 center, float radius, Color c) {
    Shape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    s.color = c;
    return s;
}

Shape Shape::capsule(Vec2 a, Vec2 b, float radius, Color c) {
    Shape s;
    s.kind = Kind::Capsule;
    s.points = {a, b};
    s.radius = radius;
    s.color = c;
    return s;
}

Shape Shape::line(std::vector<Vec2> pts, float width, Color c) {
    Shape s;
    s.kind = Kind::Polyline;
    s.points = std::move(pts);
    s.width = width;
    s.color = c;
    return s;
}

Shape Shape::emoji(char32_t codePoint, Vec2 center, float size) {
    Shape s;
    s.kind = Kind::Glyph;
    s.glyph = codePoint;
    s.center = center;
    s.width = s.height = size;
    return s;
}

Shape Shape::image(std::shared_ptr<const Texture> t, Vec2 center, Vec2 size) {
    Shape s;
    s.kind = Kind::Image;
    s.texture = std::move(t);
    s.center = center;
    s.width = size.x;
    s.height = size.y;
    return s;
}

Rect Sprite::bounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto grow = [&](Vec2 p, float rx, float ry) {
        // The first point sets the box outright. Growing from the zeros would pull in the origin:
        // a circle at (5, 0) with radius 1 must span x 4 to 6, not 0 to 6.
        if (!any) {
            x0 = p.x - rx, y0 = p.y - ry, x1 = p.x + rx, y1 = p.y + ry;
            any = true;
            return;
        }
        x0 = std::min(x0, p.x - rx), y0 = std::min(y0, p.y - ry);
        x1 = std::max(x1, p.x + rx), y1 = std::max(y1, p.y + ry);
    };
    for (const Shape& s : shapes) switch (s.kind) {
            case Shape::Kind::Polygon:
                for (Vec2 p : s.points) grow(p, 0, 0);
                break;
            case Shape::Kind::Polyline:
                for (Vec2 p : s.points) grow(p, s.width * 0.5f, s.width * 0.5f);
                break;
            case Shape::Kind::Capsule:
                for (Vec2 p : s.points) grow(p, s.radius, s.radius);
                break;
            case Shape::Kind::Circle:
                grow(s.center, s.radius, s.radius);
                break;
            case Shape::Kind::Glyph:
            case Shape::Kind::Image:
                grow(s.center, s.width * 0.5f, s.height * 0.5f);
                break;
        }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

namespace {
std::map<std::string, int, std::less<>>& layers() {
    static std::map<std::string, int, std::less<>> table{{"Default", 0}};
    return table;
}
}  // namespace

int sortingLayerValue(std::string_view name) {
    auto& t = layers();
    auto it = t.find(name);
    return it == t.end() ? 0 : it->second;
}

namespace {
std::atomic<unsigned> layerEpoch{1};
}

void registerSortingLayer(std::string name, int value) {
    layers()[std::move(name)] = value;
    // Raised after the table is written, so a lookup prompted by the new count finds the new
    // value.
    ++layerEpoch;
}

unsigned sortingLayerEpoch() { return layerEpoch; }

float Camera::aspect() const {
    Vec2 s = scene().screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

// On a 4:3 screen with halfHeight 5 the factor is 1.33, giving 6.67 up and 8.89 across, the same
// width as 16:9. Wider screens keep factor 1.
float Camera::shownHalfHeight() const { return halfHeight * std::max(1.0f, Screen::kBaseAspect / aspect()); }

Rect Camera::worldView() const {
    Vec2 c = gameObject().position().xy();
    float h = shownHalfHeight(), w = h * aspect();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    Vec2 size = scene().screenSize();
    if (size.x <= 0 || size.y <= 0) return gameObject().position().xy();
    Rect v = worldView();
    // Screen y runs down and world y up, so pixel row 0 maps to the view's top edge, v.y + v.h.
    return {v.x + screen.x / size.x * v.w, v.y + v.h - screen.y / size.y * v.h};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    Vec2 size = scene().screenSize();
    Rect v = worldView();
    if (v.w <= 0 || v.h <= 0) return size * 0.5f;
    return {(world.x - v.x) / v.w * size.x, (v.y + v.h - world.y) / v.h * size.y};
}

// Screen size and view fields keep their old values, so whoever refills the list must set them.
void DrawList::clear() {
    background = Color::black();
    sprites.clear();
    lines.clear();
    ui.clear();
}

}  // namespace eng
