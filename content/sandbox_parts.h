// The pieces of the sandbox scene, built in this order by buildSandboxScene: the world, the
// camera with its controllers, the inventory panel, the toolbar, the promotion card, the action
// buttons, the bin and the things list on top. Each piece hands its elements to the layout
// (world/uiLayout.h), which puts them where the screen has room for them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/ui_build.h"
#include "engine/math.h"
#include "engine/render.h"
#include "world/choices.h"

namespace eng { class GameObject; class Scene; }
namespace game { class display; class cameraButton; class uiLayout; }

namespace content::sandbox {

// The inventory strip with its search field and tabs, the three pages and their slots, and the
// fourth page (starred and recent things, or what a search found). Fills display's panel state
// and returns the objects that every cameraButton refers to.
struct Panel {
    eng::GameObject* inventoryBG = nullptr;
    eng::GameObject* lineInventory = nullptr;
    eng::GameObject* pages[4] = {nullptr, nullptr, nullptr, nullptr};
    game::cameraButton* arrow = nullptr;
};
// The name of the search field's object (a script's `press SearchField`).
inline constexpr const char* kSearchFieldName = "SearchField";
Panel buildInventory(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows,
                     game::uiLayout& ui);
void buildToolbar(eng::Scene& scene, game::display& disp, game::uiLayout& ui);
void buildActionButtons(eng::Scene& scene, game::display& disp, game::uiLayout& ui);
void buildThingsList(eng::Scene& scene, game::display& disp, const std::vector<CatalogueEntry>& rows,
                     game::uiLayout& ui);
// The promotion card in the upper right corner, hidden until its picture has arrived. The
// browser page keeps its own buttons off the object of this name.
inline constexpr const char* kPromoCardName = "promo";
void buildPromotion(eng::Scene& scene, game::uiLayout& ui);
// The line the sandbox says saves, loads and opened files with (world/notice.h).
void buildNotice(eng::Scene& scene);
// The scenes button beside the step button, the scenes screen and the undo buttons.
void buildScenes(eng::Scene& scene);
// The menu a long press or a right click opens on a thing (world/thing_menu.h).
void buildThingMenu(eng::Scene& scene);
// Gives every cameraButton in the scene the panel and the bin.
void wirePanel(eng::Scene& scene, const Panel& panel, eng::GameObject* bin);

// A toolbar-style button: a tinted tile with an icon on it (none when null) and a
// cameraButton whose handler the press calls.
inline constexpr eng::Color kTileColour = game::kIdleTile;
// A button of a row of choices (world/choices.h): a tile with its icon; a press hands the
// scene's display to `choose`.
eng::GameObject& choiceButton(eng::Scene& scene, std::string name, eng::SpritePtr icon,
                              std::function<void(game::display&)> choose);
game::cameraButton& toolButton(eng::Scene& scene, eng::GameObject* parent, std::string name, eng::SpritePtr icon,
                               void (game::cameraButton::*handler)());

}  // namespace content::sandbox
