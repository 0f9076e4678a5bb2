/*
 * Creates a canvas element with its anchors, pivot, place and size set in one call, and dresses it
 * with a picture or a text. uiLabel builds its own element through uiElement, while uiImage adds
 * to an element the caller already has.
 */
#include "content/ui_build.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace content {

eng::GameObject& uiElement(eng::Scene& scene, eng::GameObject* parent, std::string name, Anchor anchor,
                           eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject& o = scene.create(std::move(name), parent ? parent : &scene.canvasObject());
    auto& r = o.add<eng::UIRect>();
    r.anchorMin = anchor.min;
    r.anchorMax = anchor.max;
    r.pivot = anchor.pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

eng::Image& uiImage(eng::GameObject& element, eng::SpritePtr sprite, eng::Color color, bool preserveAspect) {
    auto& image = element.add<eng::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.preserveAspect = preserveAspect;
    return image;
}

eng::Text& uiLabel(eng::Scene& scene, eng::GameObject* parent, std::string name, std::string text, Anchor anchor,
                   eng::Vec2 position, eng::Vec2 size, float fontSize, eng::Color color, int align) {
    eng::GameObject& o = uiElement(scene, parent, std::move(name), anchor, position, size);
    // uiElement has just added the rectangle, so get finds it. With raycasting off, a label over a
    // button does not catch the touch meant for it.
    o.get<eng::UIRect>()->raycastTarget = false;
    auto& t = o.add<eng::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    return t;
}

}  // namespace content
