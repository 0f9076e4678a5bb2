/*
 * Keeps one line of text with the seconds it has left, and draws it as a strip along the bottom of
 * the screen. A new show() replaces the text and restarts the count.
 */
#include "app/notice.h"

#include <algorithm>

namespace app {

void Notice::show(std::string text, float seconds) {
    text_ = std::move(text);
    left_ = seconds;
}

void Notice::update(float dt) { left_ = std::max(0.0f, left_ - dt); }

void Notice::draw(eng::DrawList& list) const {
    if (!showing()) return;
    // Until the list has a width, the strip is laid out for 1280 by 720.
    const eng::Vec2 screen = list.screenSize.x > 0 ? list.screenSize : eng::Vec2(1280, 720);
    const float height = 44;
    // Fades out over its last second.
    const float a = std::min(1.0f, left_);
    eng::UIDraw strip;
    strip.rect = {0, screen.y - height, screen.x, height};
    strip.color = eng::Color(0.55f, 0.08f, 0.06f, 0.9f * a);
    list.ui.push_back(strip);
    eng::UIDraw line;
    line.rect = strip.rect;
    line.text = text_;
    line.fontSize = 22;
    line.color = eng::Color(1, 1, 1, a);
    list.ui.push_back(std::move(line));
}

}  // namespace app
