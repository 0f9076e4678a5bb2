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
#include "world/rounded_panel.h"

namespace game {

namespace {
// A line longer than this is cut: the screen holds about that many at the notice's size.
constexpr size_t kLongest = 110;
constexpr float kFade = 0.5f;
// The tile around the text: room per character and at the ends, in font sizes.
constexpr float kPerCharacter = 0.56f, kEnds = 2.2f;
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
        if (eng::Image* b = back.get()) b->sprite = roundedPanel(rect->sizeDelta.x, rect->sizeDelta.y, std::min(rect->sizeDelta.x, rect->sizeDelta.y) / 2, "notice");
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
