// The action buttons: one per row of the action-button table, all hidden until the finger takes
// hold of something they act on, each always in the same slot of the column at the screen's
// edge (world/uiLayout.h): the two crackers' buttons, which stay until pressed, in slots of
// their own, every other one in the first, as only one of those shows at a time. Each press
// calls its row's buttonGlobalGO handler, on the one buttonGlobalGO made here.
#include "content/sandbox_parts.h"
#include "content/sounds.h"
#include "content/toolbar_sprites.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tools/buttonGlobalGO.h"
#include "world/action_buttons.h"
#include "world/display.h"
#include "world/names.h"
#include "world/uiLayout.h"

namespace content::sandbox {

namespace {

game::buttonGlobalGO& buildHandlers(eng::Scene& scene) {
    eng::GameObject& o = uiElement(scene, nullptr, "buttonGlobalGO", kBottomRight, {0, 0}, {0, 0});
    o.get<eng::UIRect>()->raycastTarget = false;
    auto& handlers = o.add<game::buttonGlobalGO>();
    // The gun button plays the first source on this object with its own clip; the blasts put
    // their clip into the second.
    o.add<eng::AudioSource>().clip = sound("gunshot");
    auto& blastSource = o.add<eng::AudioSource>();
    handlers.aSource = blastSource;
    handlers.audioClip = sound("explosion");
    handlers.petardaClip = sound("firecracker");
    auto& store = scene.templates();
    handlers.explosion = store.find(std::string(game::names::kExplosion));
    handlers.blood = store.find(std::string(game::names::kBlood));
    handlers.metak = store.find(std::string(game::names::kMetak));
    return handlers;
}
}  // namespace

void buildActionButtons(eng::Scene& scene, game::display& disp, game::uiLayout& ui) {
    game::buttonGlobalGO& handlers = buildHandlers(scene);
    for (const game::ActionButton& row : game::actionButtons()) {
        eng::GameObject& o = uiElement(scene, nullptr, std::string(row.name), kTopLeft, {0, 0}, {48, 48});
        uiImage(o, tileSprite(), eng::Color(0.95f, 0.55f, 0.15f, 0.9f));
        auto& button = o.add<eng::Button>();
        if (row.press)
            button.onClick = [ref = eng::Ref<game::buttonGlobalGO>(handlers), press = row.press] {
                if (game::buttonGlobalGO* h = ref.get()) (h->*press)();
            };
        eng::GameObject& icon = uiElement(scene, &o, "Icon", kStretch, {0, 0}, {-12, -12});
        icon.get<eng::UIRect>()->raycastTarget = false;
        uiImage(icon, emojiSprite(row.icon), eng::Color::white());
        o.setActive(false);
        disp.*row.button = o;
        int slot = row.button == &game::display::petardaButton ? 1 : row.button == &game::display::petarda2Button ? 2 : 0;
        ui.actions.push_back({eng::Ref<eng::GameObject>(o), slot});
    }
}

}  // namespace content::sandbox
