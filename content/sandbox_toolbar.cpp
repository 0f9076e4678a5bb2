// The toolbar down the left edge: zoom, pan, rope, delete-all, background and the things list.
#include <functional>

#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/cameraButton.h"
#include "world/display.h"
#include "world/rope_tool.h"
#include "world/speed.h"
#include "world/uiLayout.h"

namespace content::sandbox {

namespace {
// Placeholder size: the layout (world/uiLayout.h) puts every button where it belongs.
constexpr eng::Vec2 kButton{48, 48};
}

game::cameraButton& toolButton(eng::Scene& scene, eng::GameObject* parent, std::string name, eng::SpritePtr icon,
                               void (game::cameraButton::*handler)()) {
    eng::GameObject& o = uiElement(scene, parent, std::move(name), kTopLeft, {0, 0}, kButton);
    uiImage(o, tileSprite(), kTileColour);
    auto& cb = o.add<game::cameraButton>();
    auto& button = o.add<eng::Button>();
    // A Ref, not a pointer: the press may come after the scene has let the button go.
    button.onClick = [ref = eng::Ref<game::cameraButton>(cb), handler] {
        if (game::cameraButton* b = ref.get()) (b->*handler)();
    };
    if (icon) {
        eng::GameObject& i = uiElement(scene, &o, "Icon", kStretch, {0, 0}, {-12, -12});
        i.get<eng::UIRect>()->raycastTarget = false;
        uiImage(i, std::move(icon), eng::Color::white());
    }
    return cb;
}

// A button whose picture changes (pan mode, pause): its Icon child, empty until the caller
// gives it a sprite.
eng::Ref<eng::Image> iconOf(eng::Scene& scene, game::cameraButton& b) {
    eng::GameObject& i = uiElement(scene, &b.gameObject(), "Icon", kStretch, {0, 0}, {-12, -12});
    i.get<eng::UIRect>()->raycastTarget = false;
    return uiImage(i, nullptr, eng::Color::white());
}

eng::GameObject& choiceButton(eng::Scene& scene, std::string name, eng::SpritePtr icon,
                              std::function<void(game::display&)> choose) {
    eng::GameObject& o = uiElement(scene, nullptr, std::move(name), kTopLeft, {0, 0}, kButton);
    uiImage(o, tileSprite(), kTileColour);
    auto& button = o.add<eng::Button>();
    button.onClick = [&scene, choose = std::move(choose)] {
        if (game::display* d = game::display::of(scene)) choose(*d);
    };
    eng::GameObject& i = uiElement(scene, &o, "Icon", kStretch, {0, 0}, {-12, -12});
    i.get<eng::UIRect>()->raycastTarget = false;
    uiImage(i, std::move(icon), eng::Color::white());
    return o;
}

void buildToolbar(eng::Scene& scene, game::display& disp, game::uiLayout& ui) {
    auto next = [&](const char* name, eng::SpritePtr icon, void (game::cameraButton::*handler)()) -> game::cameraButton& {
        game::cameraButton& b = toolButton(scene, nullptr, name, std::move(icon), handler);
        ui.toolbar.emplace_back(b.gameObject());
        return b;
    };
    auto& zoomIn = next("ZoomIn", emojiWithBadge(U'\U0001F50D', U'\u2795'), &game::cameraButton::onZoomInClick);
    auto& zoomOut = next("ZoomOut", emojiWithBadge(U'\U0001F50D', U'\u2796'), &game::cameraButton::onZoomOutClick);
    disp.zoomI = zoomIn.gameObject();
    disp.zoomO = zoomOut.gameObject();

    auto& move = next("Move", nullptr, &game::cameraButton::onMoveClick);
    move.moveSprites = {moveSprite(false), moveSprite(true)};
    move.imageMove = iconOf(scene, move);
    move.imageMove->sprite = move.moveSprites[0];

    // The rope button's picture carries its look: tinted by mode, tie or cut by sprite. It
    // sits on the same dark tile as every button, so the tool at rest looks at rest.
    auto& rope = next("Rope", ropeSprite(0), &game::cameraButton::onRopeClick);
    rope.ropeSprites = {ropeSprite(0), ropeSprite(1)};
    rope.cGreen = eng::Color::hex(0x66bb6a);
    rope.cRed = eng::Color::hex(0xef5350);
    if (eng::GameObject* icon = rope.gameObject().child(0)) rope.img = icon->get<eng::Image>();
    // Beside it while tying, the kind of link the two touches make.
    const char* linkNames[] = {"LinkRope", "LinkWeld", "LinkHinge", "LinkSpring"};
    for (int k = 0; k < 4; ++k) {
        eng::GameObject& b = choiceButton(scene, linkNames[k], linkSprite(k), [k](game::display& d) {
            game::chooseLinkKind(d, k);
        });
        b.setActive(false);
        disp.linkButtons[size_t(k)] = &b;
        ui.linkPicker[size_t(k)] = &b;
    }
    game::markChoice(disp.linkButtons, disp.ropeKind);

    next("DeleteAll", emojiSprite(U'\U0001F9F9'), &game::cameraButton::onDeleteAllClick);
    // The background button's tile shows the background's colour.
    auto& bg = next("BgButton", emojiSprite(U'\U0001F5BC'), &game::cameraButton::OnClickBg);
    disp.bgButton = bg.gameObject();
    next("ThingsButton", emojiSprite(U'\U0001F4D6'), &game::cameraButton::OnClickThingsButton);

    // Pause, and by it the step button that only shows while the world is paused.
    auto& pause = next("Pause", nullptr, &game::cameraButton::onPauseClick);
    pause.pauseSprites = {pauseSprite(false), pauseSprite(true)};
    pause.pauseImage = iconOf(scene, pause);
    pause.pauseImage->sprite = pause.pauseSprites[0];
    // A long press on pause opens the speeds beside it.
    pause.gameObject().get<eng::Button>()->onLongPress = [&scene] { game::toggleSpeedPicker(scene); };
    const char* speedNames[] = {"Speed025", "Speed05", "Speed1", "Speed2"};
    const char* speedWords[] = {"0.25x", "0.5x", "1x", "2x"};
    for (size_t k = 0; k < game::kSpeeds.size(); ++k) {
        eng::GameObject& b = uiElement(scene, nullptr, speedNames[k], kTopLeft, {0, 0}, kButton);
        uiImage(b, tileSprite(), kTileColour);
        uiLabel(scene, &b, "Label", speedWords[k], kStretch, {0, 0}, {0, 0}, 16, eng::Color::white());
        const float speed = game::kSpeeds[k];
        b.add<eng::Button>().onClick = [&scene, speed] { game::chooseSpeed(scene, speed); };
        b.setActive(false);
        disp.speedButtons[k] = &b;
        ui.speedPicker[k] = &b;
    }
    game::markChoice(disp.speedButtons, game::speedIndex(disp.speed));
    auto& step = toolButton(scene, nullptr, "Step", stepSprite(), &game::cameraButton::onStepClick);
    step.gameObject().setActive(false);
    pause.stepButton = step.gameObject();
    ui.step = step.gameObject();
}

void wirePanel(eng::Scene& scene, const Panel& panel, eng::GameObject* bin) {
    for (auto* cb : scene.canvasObject().getInHierarchy<game::cameraButton>()) {
        cb->inventoryBG = panel.inventoryBG;
        cb->lineInventory = panel.lineInventory;
        cb->invL1 = panel.pages[0];
        cb->invL2 = panel.pages[1];
        cb->invL3 = panel.pages[2];
        cb->invL4 = panel.pages[3];
        cb->bin = bin;
    }
}

}  // namespace content::sandbox
