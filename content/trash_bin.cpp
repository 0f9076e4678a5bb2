#include "content/trash_bin.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tools/bin.h"
#include "world/panel_layout.h"

namespace content {

namespace {

constexpr eng::Vec2 kBinSize{120, 130};  // canvas units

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

// The bin's place on the screen is set by the inventory panel, which moves it with itself.
void buildTrashBin(eng::Scene& scene) {
    eng::GameObject& ui = scene.create("bin", &scene.canvasObject());
    auto& rect = ui.add<eng::UIRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.sizeDelta = kBinSize;
    rect.anchoredPosition = {0, game::panel::place(1).binY};
    ui.add<eng::Image>().sprite = binSprite();
    auto& b = ui.add<game::bin>();

    eng::GameObject& area = scene.create("binArea");
    area.add<eng::RigidBody>().setBodyType(eng::BodyType::Kinematic);
    area.add<eng::BoxCollider>(eng::Vec2{1, 1}).setTrigger(true);
    area.add<game::binTrigger>().owner = &b;
    b.area = &area;
}

}  // namespace content
