// The toolbar down the left edge: zoom, pan, rope, delete-all, background and the things list.
#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/panel_layout.h"

namespace content::sandbox {

namespace {
constexpr float kButton = 100, kGap = 12, kMargin = 16;
}

game::cameraButton& toolButton(eng::Scene& scene, eng::GameObject* parent, std::string name, Anchor anchor,
                               eng::Vec2 position, eng::Vec2 size, eng::SpritePtr icon,
                               void (game::cameraButton::*handler)()) {
    eng::GameObject& o = uiElement(scene, parent, std::move(name), anchor, position, size);
    uiImage(o, tileSprite(), kTileColour);
    auto& cb = o.add<game::cameraButton>();
    auto& button = o.add<eng::Button>();
    // A Ref, not a pointer: the press may come after the scene has let the button go.
    button.onClick = [ref = eng::Ref<game::cameraButton>(cb), handler] {
        if (game::cameraButton* b = ref.get()) (b->*handler)();
    };
    if (icon) {
        eng::GameObject& i = uiElement(scene, &o, "Icon", kStretch, {0, 0}, {-size.x * 0.24f, -size.y * 0.24f});
        i.get<eng::UIRect>()->raycastTarget = false;
        uiImage(i, std::move(icon), eng::Color::white());
    }
    return cb;
}

void buildToolbar(eng::Scene& scene, game::display& disp) {
    int row = 0;
    auto next = [&](const char* name, eng::SpritePtr icon, void (game::cameraButton::*handler)()) -> game::cameraButton& {
        eng::Vec2 at{kMargin, -kMargin - float(row++) * (kButton + kGap)};
        return toolButton(scene, nullptr, name, kTopLeft, at, {kButton, kButton}, std::move(icon), handler);
    };
    auto& zoomIn = next("ZoomIn", emojiWithBadge(U'\U0001F50D', U'\u2795'), &game::cameraButton::onZoomInClick);
    auto& zoomOut = next("ZoomOut", emojiWithBadge(U'\U0001F50D', U'\u2796'), &game::cameraButton::onZoomOutClick);
    disp.zoomI = zoomIn.gameObject();
    disp.zoomO = zoomOut.gameObject();

    auto& move = next("Move", nullptr, &game::cameraButton::onMoveClick);
    move.moveSprites = {moveSprite(false), moveSprite(true)};
    {
        eng::GameObject& i = uiElement(scene, &move.gameObject(), "Icon", kStretch, {0, 0}, {-24, -24});
        i.get<eng::UIRect>()->raycastTarget = false;
        move.imageMove = uiImage(i, move.moveSprites[0], eng::Color::white());
    }

    // The rope button's picture carries its look: tinted by mode, tie or cut by sprite. It
    // sits on the same dark tile as every button, so the tool at rest looks at rest.
    auto& rope = next("Rope", ropeSprite(0), &game::cameraButton::onRopeClick);
    rope.ropeSprites = {ropeSprite(0), ropeSprite(1)};
    rope.cGreen = eng::Color::hex(0x66bb6a);
    rope.cRed = eng::Color::hex(0xef5350);
    if (eng::GameObject* icon = rope.gameObject().child(0)) rope.img = icon->get<eng::Image>();

    next("DeleteAll", emojiSprite(U'\U0001F9F9'), &game::cameraButton::onDeleteAllClick);
    // The background button's tile shows the background's colour.
    auto& bg = next("BgButton", emojiSprite(U'\U0001F5BC'), &game::cameraButton::OnClickBg);
    disp.bgButton = bg.gameObject();
    next("ThingsButton", emojiSprite(U'\U0001F4D6'), &game::cameraButton::OnClickThingsButton);

    // Pause, and beside it the step button that only shows while the world is paused.
    eng::Vec2 at{kMargin, -kMargin - float(row) * (kButton + kGap)};
    auto& pause = toolButton(scene, nullptr, "Pause", kTopLeft, at, {kButton, kButton}, nullptr,
                             &game::cameraButton::onPauseClick);
    pause.pauseSprites = {pauseSprite(false), pauseSprite(true)};
    {
        eng::GameObject& i = uiElement(scene, &pause.gameObject(), "Icon", kStretch, {0, 0}, {-24, -24});
        i.get<eng::UIRect>()->raycastTarget = false;
        pause.pauseImage = uiImage(i, pause.pauseSprites[0], eng::Color::white());
    }
    auto& step = toolButton(scene, nullptr, "Step", kTopLeft, {at.x + kButton + kGap, at.y}, {kButton, kButton},
                            stepSprite(), &game::cameraButton::onStepClick);
    step.gameObject().setActive(false);
    pause.stepButton = step.gameObject();
}

void wirePanel(eng::Scene& scene, const Panel& panel, eng::GameObject* bin) {
    if (bin)
        if (auto* r = bin->get<eng::UIRect>()) {
            // The bin rides under the panel: same anchoring, heights from the panel's state.
            r->anchorMin = r->anchorMax = {0.5f, 1};
            r->pivot = {0.5f, 0.5f};
            r->anchoredPosition = {kPanelX, game::panel::place(1).binY};
        }
    for (auto* cb : scene.canvasObject().getInHierarchy<game::cameraButton>()) {
        cb->inventoryBG = panel.inventoryBG;
        cb->lineInventory = panel.lineInventory;
        cb->invL1 = panel.pages[0];
        cb->invL2 = panel.pages[1];
        cb->invL3 = panel.pages[2];
        cb->bin = bin;
    }
}

}  // namespace content::sandbox
