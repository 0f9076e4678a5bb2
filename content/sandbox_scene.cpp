// Scene 1, the sandbox: the floor, walls and ceiling, three backgrounds, the camera with the
// scene controller and the advertising controller, and the UI around it.
#include <memory>

#include "ads/admob.h"
#include "content/backgrounds.h"
#include "content/catalogue.h"
#include "content/sandbox_parts.h"
#include "content/sandbox_room.h"
#include "content/scenes.h"
#include "content/sounds.h"
#include "content/toolbar_sprites.h"
#include "content/trash_bin.h"
#include "content/world_rules.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/display.h"
#include "world/edgeMarks.h"
#include "world/names.h"
#include "world/preferences.h"
#include "world/uiLayout.h"
#include "world/sceneKeeper.h"

namespace content {

namespace {

// The camera starts looking at the floor with the banner showing under it.
constexpr eng::Vec3 kCameraStart{0, -2.6f, -10};
constexpr float kCameraHalfHeight = 5;
// The top of the tallest figure standing on the floor (the beanpole's health bar), world y:
// the open inventory stays above it in the starting view, so a figure just spawned shows
// whole, its bar too.
constexpr float kFigureTop = -2.6f;

// Where that is in the starting view, as a share of the screen's height from the top.
float figureTopShare() { return (kCameraStart.y + kCameraHalfHeight - kFigureTop) / (2 * kCameraHalfHeight); }
using room::kCeilingY;
using room::kWallThickness;
using room::kWallX;

namespace names = game::names;

void addStatic(eng::Scene& scene, std::string_view name, eng::Vec2 centre, eng::Vec2 size) {
    eng::GameObject& o = scene.create(std::string(name));
    o.setPosition(eng::Vec3(centre, 0));
    o.add<eng::BoxCollider>(size).setFriction(0.8f);
}

void buildWorld(eng::Scene& scene, game::display& disp) {
    const float floorThickness = 4;
    addStatic(scene, names::kFloor, {0, kGroundTop - floorThickness / 2}, {2 * kWallX + 8, floorThickness});
    addStatic(scene, names::kLeftWall, {-kWallX - kWallThickness / 2, 20}, {kWallThickness, 90});
    addStatic(scene, names::kRightWall, {kWallX + kWallThickness / 2, 20}, {kWallThickness, 90});
    addStatic(scene, names::kCeiling, {0, kCeilingY + kWallThickness / 2}, {2 * kWallX + 8, kWallThickness});
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& bg = scene.create("bg" + std::to_string(i + 1));
        bg.setPosition(eng::Vec3(0, 0, 500));
        auto& r = bg.add<eng::SpriteRenderer>();
        r.sprite = backgroundSprite(i);
        r.sortingOrder = -1000;
        // The walls and the ceiling take the look of the background that is showing.
        eng::GameObject& bounds = scene.create("bounds", &bg);
        bounds.setLocalPosition({0, 0, -1});
        auto& br = bounds.add<eng::SpriteRenderer>();
        br.sprite = boundsSprite(i, kWallX, kCeilingY);
        br.sortingOrder = -990;
        bg.setActive(i == 0);
        disp.bgs[size_t(i)] = bg;
    }
}

void addFamilies(eng::Scene& scene, const std::vector<Family>& things) {
    for (const Family& f : things) {
        for (const CatalogueEntry& e : f.entries)
            if (e.thing) scene.templates().add(e.thing);
        for (const eng::TemplatePtr& t : f.templates)
            if (t) scene.templates().add(t);
    }
}

void fillDisplay(eng::Scene& scene, game::display& disp, eng::AudioSource& source, const std::vector<Family>& things) {
    auto& store = scene.templates();
    auto find = [&](std::string_view name) { return store.find(std::string(name)); };
    disp.krvObject = find(names::kBlood);
    disp.zombie1Real = find(names::kZombie1);
    disp.zombie2Real = find(names::kZombie2);
    disp.zombie3Real = find(names::kZombie3);
    disp.zombie4Real = find(names::kZombie4);
    disp.explosion = find(names::kExplosion);
    disp.ballon = find(names::kBalloon);
    disp.stickDead = {sound("cry1"), sound("cry2")};
    disp.sounds = {sound("swish"), sound("click"), sound("eat")};
    disp.audioSource = source;
    disp.frozenSprite = emojiSprite(U'\u2744');
    disp.lineMaterial = std::make_shared<eng::Material>(eng::Material{"rope", eng::Color::white()});
    disp.magnetOn = {emojiSprite(U'\U0001F4F1'), emojiSprite(U'\u2744')};
    disp.bulletDamages = bulletDamages(things);
}

}  // namespace

void buildSandboxScene(eng::Scene& scene, const std::vector<Family>& things) {
    eng::registerSortingLayer(std::string(game::names::kLayerUi), game::names::kLayerUiValue);
    addFamilies(scene, things);

    eng::GameObject& cameraObject = scene.create("Main Camera");
    cameraObject.setPosition(kCameraStart);
    auto& camera = cameraObject.add<eng::Camera>();
    camera.halfHeight = kCameraHalfHeight;
    camera.background = eng::Color::hex(0x3d8fd9);
    auto& disp = cameraObject.add<game::display>();
    cameraObject.add<game::admob>();
    addWorldRules(cameraObject);
    auto& source = cameraObject.add<eng::AudioSource>();
    // After display, so the marks follow the camera as it is after this frame's pan and zoom.
    cameraObject.add<game::edgeMarks>().arrow = edgeMarkSprite();

    buildWorld(scene, disp);
    fillDisplay(scene, disp, source, things);

    // The UI measured in dp and laid out from the screen (world/uiLayout.h).
    scene.canvas().dpUnits = true;
    auto& ui = scene.canvasObject().add<game::uiLayout>();
    ui.figureTop = figureTopShare();
    std::vector<CatalogueEntry> rows = catalogue(things);
    // A saved scene may hold any thing a slot makes, and nothing else.
    auto& keeper = cameraObject.add<game::sceneKeeper>();
    for (const CatalogueEntry& e : rows)
        if (e.thing) keeper.things.push_back(e.thing);
    sandbox::Panel panel = sandbox::buildInventory(scene, disp, rows, ui);
    sandbox::buildToolbar(scene, disp, ui);
    // The promotion card before the action buttons: a button standing over it draws on top.
    sandbox::buildPromotion(scene, ui);
    sandbox::buildActionButtons(scene, disp, ui);
    buildTrashBin(scene, ui);
    sandbox::wirePanel(scene, panel, scene.find("bin"));
    sandbox::buildScenes(scene);
    sandbox::buildNotice(scene);
    sandbox::buildThingMenu(scene);
    sandbox::buildThingsList(scene, disp, rows, ui);
    game::preferences::applySound(scene);
}

}  // namespace content
