// Small helpers for putting UI elements on the canvas while a scene is built.
#pragma once
#include <string>

#include "engine/math.h"
#include "engine/render.h"

namespace eng {
class GameObject;
class Scene;
class Image;
class Text;
}  // namespace eng

namespace content {

struct Anchor {
    eng::Vec2 min, max, pivot;
};
// Common anchorings: the point and the pivot are the same corner or edge.
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};
inline constexpr Anchor kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};

// A UI element under `parent` (the canvas when null).
eng::GameObject& uiElement(eng::Scene& scene, eng::GameObject* parent, std::string name, Anchor anchor,
                           eng::Vec2 position, eng::Vec2 size);
eng::Image& uiImage(eng::GameObject& element, eng::SpritePtr sprite, eng::Color color, bool preserveAspect = true);
// A text element filling `size` at `position` under parent.
eng::Text& uiLabel(eng::Scene& scene, eng::GameObject* parent, std::string name, std::string text, Anchor anchor,
                   eng::Vec2 position, eng::Vec2 size, float fontSize, eng::Color color, int align = 0);

}  // namespace content
