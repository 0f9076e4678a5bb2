// What the world looks like: vector sprites, sprite and line drawers, the orthographic camera,
// and the draw list that the scene hands to a backend each frame. Rasterising the draw list is
// the platform's job.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

// Decoded RGBA8 picture (from a download, say). id is unique per texture, so that a backend
// can cache its own copy.
struct Texture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4 bytes, rows top to bottom
    uint64_t id = 0;
    static uint64_t nextId();
};

// One piece of a vector sprite, in the sprite's own units (world units for world sprites).
struct Shape {
    enum class Kind { Polygon, Circle, Capsule, Polyline, Glyph, Image };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // Polygon: convex or concave outline; Polyline: the path;
                               // Capsule: the two end centres
    Vec2 center;               // Circle, Glyph, Image: centre
    float radius = 0;          // Circle, Capsule
    float width = 0;           // Polyline: line width; Glyph and Image: width of the box
    float height = 0;          // Glyph and Image: height of the box
    Color color;
    char32_t glyph = 0;        // Glyph: a colour-emoji code point drawn in the box
    std::shared_ptr<const Texture> texture;  // Image

    static Shape polygon(std::vector<Vec2> pts, Color c);
    static Shape box(Vec2 center, Vec2 size, Color c, float rotationDeg = 0);
    static Shape circle(Vec2 center, float radius, Color c);
    static Shape capsule(Vec2 a, Vec2 b, float radius, Color c);
    static Shape line(std::vector<Vec2> pts, float width, Color c);
    static Shape emoji(char32_t codePoint, Vec2 center, float size);
    static Shape image(std::shared_ptr<const Texture> t, Vec2 center, Vec2 size);
};

// A sprite does not change once it is drawn: a backend may keep its shapes worked out (made
// into triangles) under its id. A changed look is a new sprite.
struct Sprite {
    std::string name;
    std::vector<Shape> shapes;  // drawn in order
    uint64_t id = nextId();     // unique to each sprite made (a copy gets its own)
    Rect bounds() const;        // box around all shapes
    static uint64_t nextId();

    Sprite() = default;
    Sprite(std::string n, std::vector<Shape> s) : name(std::move(n)), shapes(std::move(s)) {}
    Sprite(const Sprite& o) : name(o.name), shapes(o.shapes) {}
    Sprite(Sprite&&) noexcept = default;
    Sprite& operator=(const Sprite& o) {
        name = o.name;
        shapes = o.shapes;
        id = nextId();
        return *this;
    }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Sorting layers by name; "Default" is 0. A higher value draws on top; within a layer a higher
// order draws on top; then the object further from the camera (larger z) draws first.
// The game names its own layers; "Default" is 0 and so is any name never registered.
int sortingLayerValue(std::string_view name);
void registerSortingLayer(std::string name, int value);
unsigned sortingLayerEpoch();  // changes whenever a layer is registered

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color = Color::white();  // multiplies the sprite's colours
    bool visible = true;
    bool flipX = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // For a drawer that code keeps placed beside a body it does not hang on (a health bar over
    // a head): drawn shifted as that object's body is between physics steps, so the two move
    // together on screen.
    Ref<GameObject> drawnWith;

private:
    friend class Scene;
    // Kept by the draw list from frame to frame: its place in the last frame's order, and the
    // number its layer name stands for.
    mutable int drawRank_ = -1;
    mutable std::string layerSeen_;
    mutable int layerValue_ = 0;
    mutable unsigned layerEpoch_ = 0;
    // Its pose as last worked out, kept while nothing up its chain moves (a figure at rest
    // costs a look, not a rebuild), and how far its sprite reaches from that pose, for leaving
    // it out when it is out of view.
    mutable uint64_t poseSeen_ = ~0ull;
    mutable Vec2 drawnAt_, drawnScale_;
    mutable float drawnTurn_ = 0, drawnZ_ = 0;
    mutable const Sprite* reachOf_ = nullptr;
    mutable float reach_ = 0;
    mutable int setAsideAt_ = -1;  // its place among the drawers set aside, or -1
};

struct Material {
    std::string name;
    Color color = Color::white();
};

// A polyline in world space (rope lines).
class LineRenderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    float startWidth = 0.05f, endWidth = 0.05f;
    Color startColor = Color::white(), endColor = Color::white();
    std::vector<Vec3> points;
    std::shared_ptr<const Material> material;
};

// Orthographic camera on its object; it looks along +z. The object's position is the view's
// centre.
class Camera : public Component {
public:
    // The zoom: world units from the view's centre to its top edge on a screen 16:9 or wider.
    // A taller screen (a tablet) shows the width a 16:9 one does and more above and below, so
    // no screen sees less of the world than 16:9 at the same zoom.
    float halfHeight = 5;
    Color background = Color::black();

    // Screen pixels have their origin at the top left, y down; the screen size comes from the
    // scene. Depth is irrelevant to an orthographic view and is accepted for clarity only.
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    float aspect() const;  // width / height of the screen
    float shownHalfHeight() const;  // world units from the centre to the top edge on this screen
    Rect worldView() const;
};

// World-space sprite ready to rasterise.
struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    Color tint;
    int layer = 0, order = 0;
    float z = 0;
};
struct LineDraw {
    std::vector<Vec2> points;
    float startWidth = 0, endWidth = 0;
    Color startColor, endColor;
    int layer = 0, order = 0;
};
// Screen-space UI element, in draw order (later on top). Rect in screen pixels (top-left
// origin). The sprite, if any, is fitted into the rect; mirrored where the scale is negative.
struct UIDraw {
    Rect rect;
    bool mirrorX = false, mirrorY = false;
    const Sprite* sprite = nullptr;
    Color color;
    std::string text;
    float fontSize = 0;  // pixels
    int align = 0;       // -1 left, 0 centre, 1 right
    Rect clip;           // w == 0: no clipping
};

struct DrawList {
    Color background;
    Vec2 screenSize;
    Vec2 viewCenter;
    float viewHalfHeight = 5;
    std::vector<SpriteDraw> sprites;  // sorted back to front
    std::vector<LineDraw> lines;      // sorted too; a backend merges both by (layer, order),
                                      // a line after the sprites of its own layer and order
    std::vector<UIDraw> ui;
    void clear();
};

}  // namespace eng
