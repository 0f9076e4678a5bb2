// What the sandbox shows for its saved scenes: the notice line that says what became of a save,
// a load or a file.
#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/notice.h"

namespace content::sandbox {

namespace {
constexpr eng::Vec2 kNoticeAt{0, 300};  // above the middle of the view, clear of the panel
constexpr eng::Vec2 kNoticeSize{900, 96};
constexpr float kNoticeFont = 38;
}  // namespace

void buildNotice(eng::Scene& scene) {
    eng::GameObject& o = uiElement(scene, nullptr, "Notice", kCentre, kNoticeAt, kNoticeSize);
    o.get<eng::UIRect>()->raycastTarget = false;
    auto& n = o.add<game::notice>();
    n.back = uiImage(o, tileSprite(), eng::Color{0.05f, 0.06f, 0.09f, 0.8f}, false);
    n.text = uiLabel(scene, &o, "Line", "", kStretch, {0, 0}, {-40, 0}, kNoticeFont, eng::Color::white());
    o.setActive(false);
}

}  // namespace content::sandbox
