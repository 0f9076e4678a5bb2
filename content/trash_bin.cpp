#include "content/trash_bin.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tools/bin.h"
#include "world/uiLayout.h"

namespace content {

namespace {

constexpr eng::Vec2 kBinSize{56, 56};  // a placeholder: the layout sizes it

eng::SpritePtr binSprite() {
    static const eng::SpritePtr s = [] {
        auto sp = std::make_shared<eng::Sprite>();
        sp->name = "bin";
        sp->shapes.push_back(eng::Shape::emoji(U'\U0001F5D1', {0, 0}, 1));
        return sp;
    }();
    return s;
}

}  // namespace

// The bin's place on the screen is the layout's: a corner out of the fight.
void buildTrashBin(eng::Scene& scene, game::uiLayout& ui) {
    eng::GameObject& o = scene.create("bin", &scene.canvasObject());
    auto& rect = o.add<eng::UIRect>();
    rect.sizeDelta = kBinSize;
    o.add<eng::Image>().sprite = binSprite();
    o.add<game::bin>();
    ui.bin = o;
}

}  // namespace content
