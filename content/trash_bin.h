// Adds the trash bin to the sandbox scene, and hands it to the layout.
#pragma once

namespace eng { class Scene; }
namespace game { class uiLayout; }

namespace content {
void buildTrashBin(eng::Scene& scene, game::uiLayout& ui);  // content/trash_bin.cpp
}
