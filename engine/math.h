// Small value types shared by the whole engine: vectors, colours, rectangles.
#pragma once
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979f;
constexpr float kRad2Deg = 57.29578f;
// Derived from kRad2Deg so that turning an angle to radians and back gives the same value, but for
// rounding.
constexpr float kDeg2Rad = 1.0f / kRad2Deg;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact, with no tolerance: results reached by different sums may differ in the last bit, and
    // a vector holding NaN isn't equal to itself.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: (3, 4) gives 25, to be held against the square of
    // the distance, 5 * 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counter-clockwise from a with y up: (1, 0) and (0, 1) give 1, swapped they
// give -1. Zero when they are parallel.
inline constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
// Rotates v by an angle in degrees, counter-clockwise.
inline Vec2 rotated(Vec2 v, float degrees) {
    // Both are taken from the angle in radians. (1, 0) turned by 90 has c about 0 and s 1, which
    // gives about (0, 1).
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is wanted and lands at z 0. The way back
    // drops z and has to be asked for with xy().
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// The overloads let a number or a whole vector be tested alike; one infinite or NaN component
// makes the vector fail.
inline bool isFinite(float v) { return std::isfinite(v); }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Needs lo no greater than hi. NaN fails both comparisons and comes back as NaN, so it has to be
// caught with isFinite() instead.
inline constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t isn't held to 0 to 1: lerp(0, 10, 1.5) is 15.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Colour with components in [0, 1].
struct Color {
    // Opaque white by default, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints component by component, alpha included, so two half-transparent colours give an alpha
    // of 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB and an alpha.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255, about 0.5, and blue 0. Bits above the
        // lowest 24 are masked off.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both. A negative width or height contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
