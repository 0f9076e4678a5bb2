#include "world/notice.h"

#include <algorithm>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace game {

namespace {
// A line longer than this is cut: the screen holds about that many at the notice's size.
constexpr size_t kLongest = 110;
constexpr float kFade = 0.5f;
// The tile around the text: room per character and at the ends, in font sizes.
constexpr float kPerCharacter = 0.56f, kEnds = 2.2f;
// A w x h rectangle with half-round ends, centred on the origin.
eng::SpritePtr roundedTile(eng::Vec2 size) {
    const float r = std::min(size.x, size.y) * 0.5f;
    const float hx = size.x * 0.5f - r, hy = size.y * 0.5f - r;
    std::vector<eng::Vec2> outline;
    const eng::Vec2 corners[] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) outline.push_back(corners[c] + eng::rotated({r, 0}, float(c) * 90 + float(i) * 15));
    auto s = std::make_shared<eng::Sprite>();
    s->name = "notice";
    s->shapes.push_back(eng::Shape::polygon(std::move(outline), eng::Color::white()));
    return s;
}

}  // namespace

void notice::say(eng::Scene& scene, std::string_view line) {
    for (notice* n : scene.canvasObject().getInHierarchy<notice>()) return n->show(line);
}

void notice::show(std::string_view line) {
    std::string shown = eng::escapeControls(line);
    if (shown.size() > kLongest) {
        size_t cut = kLongest - 3;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // a whole character
        shown = shown.substr(0, cut) + "...";
    }
    if (eng::Text* t = text.get()) t->text = shown;
    if (auto* rect = gameObject().get<eng::UIRect>()) {
        float font = text ? text->fontSize : 16;
        rect->sizeDelta.x = std::min(widest, font * (kEnds + kPerCharacter * float(shown.size())));
        // The tile is made for its size, so that its round ends stay round at any length.
        if (eng::Image* b = back.get()) b->sprite = roundedTile(rect->sizeDelta);
    }
    shownAt_ = clock().unscaledTime();
    gameObject().setActive(true);
    update();
}

void notice::update() {
    float alpha = 0;
    if (shownAt_ >= 0) {
        float age = float(clock().unscaledTime() - shownAt_);
        alpha = std::clamp(1 - (age - seconds) / kFade, 0.0f, 1.0f);
    }
    if (eng::Text* t = text.get()) t->color.a = alpha;
    if (eng::Image* b = back.get()) b->color.a = 0.8f * alpha;
    if (alpha <= 0 && shownAt_ >= 0) {
        shownAt_ = -1;
        gameObject().setActive(false);
    }
}

void notice::inspect(eng::Inspector& out) const { out.field("text", text ? std::string_view(text->text) : ""); }

}  // namespace game
