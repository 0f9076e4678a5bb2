// The pieces of the sandbox scene, built in this order by buildSandboxScene: the world, the
// camera with its controllers, the inventory panel, the toolbar, the action buttons, the bin,
// the promotion card and the things list on top.
#pragma once
#include <vector>

#include "content/catalogue.h"
#include "content/ui_build.h"
#include "engine/math.h"
#include "engine/render.h"

namespace eng { class GameObject; class Scene; }
namespace game { class display; class cameraButton; }

namespace content::sandbox {

// Canvas layout, in canvas units (y up) of a 1920x1080 reference.
inline constexpr eng::Vec2 kReferenceResolution{1920, 1080};
// The panel's and the bin's horizontal place (anchored at the top centre).
inline constexpr float kPanelX = 10;
inline constexpr float kPanelWidth = 1160;
inline constexpr float kPanelStripHeight = 150;

// The inventory strip with its tab, the three pages and their slots. Fills display's panel
// state and returns the objects that every cameraButton refers to.
struct Panel {
    eng::GameObject* inventoryBG = nullptr;
    eng::GameObject* lineInventory = nullptr;
    eng::GameObject* pages[3] = {nullptr, nullptr, nullptr};
};
Panel buildInventory(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows);
void buildToolbar(eng::Scene& scene, game::display& disp);
void buildActionButtons(eng::Scene& scene, game::display& disp);
void buildThingsList(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows);
// The promotion card in the upper right corner, hidden until its picture has arrived.
void buildPromotion(eng::Scene& scene);
// Gives every cameraButton in the scene the panel and the bin.
void wirePanel(eng::Scene& scene, const Panel& panel, eng::GameObject* bin);

// A toolbar-style button: a tinted tile with an icon on it (none when null) and a
// cameraButton whose handler the press calls.
inline constexpr eng::Color kTileColour{0.08f, 0.1f, 0.14f, 0.72f};
game::cameraButton& toolButton(eng::Scene& scene, eng::GameObject* parent, std::string name, Anchor anchor,
                               eng::Vec2 position, eng::Vec2 size, eng::SpritePtr icon,
                               void (game::cameraButton::*handler)());

}  // namespace content::sandbox
