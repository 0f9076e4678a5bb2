/*
 * Runs the main menu's buttons, telling them apart at wake-up by their object's name. The mode
 * lives in the settings, read afresh on each press, while play and resume load the same scene and
 * differ only in the argument passed along.
 */
#include "world/MenuButton.h"

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "world/sceneKeeper.h"
#include "world/slots.h"

namespace game {

namespace {

constexpr const char* kModeKey = "mode";
constexpr int kSandboxScene = 1;

// Reads 0 when there are no settings, the same as a mode that was never stored.
int storedMode(eng::Scene& scene) {
    eng::Settings* s = scene.services().settings;
    return s ? s->getInt(kModeKey, 0) : 0;
}

void storeMode(eng::Scene& scene, int mode) {
    if (eng::Settings* s = scene.services().settings) s->setInt(kModeKey, mode);
}

}  // namespace

void MenuButton::awake() {
    if (gameObject().name() == "ResumeButton") gameObject().setActive(slotUsed(scene().services(), kAutoSlot));
    if (gameObject().name() != "ModeButton") return;
    // A stored 5, say, shows picture 1, matching how OnClickMode reads it.
    if (auto* image = gameObject().get<eng::Image>()) image->sprite = sprites[storedMode(scene()) != 0 ? 1 : 0];
}

void MenuButton::OnClickMode() {
    // Any stored value but 0 counts as mode 1, so a press always lands on 0 or 1.
    int next = storedMode(scene()) != 0 ? 0 : 1;
    storeMode(scene(), next);
    if (auto* image = gameObject().get<eng::Image>()) image->sprite = sprites[size_t(next)];
}

void MenuButton::OnClickPlay() {
    if (eng::SceneLoader* loader = scene().services().scenes) loader->loadScene(kSandboxScene);
}

void MenuButton::OnClickResume() {
    if (eng::SceneLoader* loader = scene().services().scenes)
        loader->loadScene(kSandboxScene, std::string(sceneKeeper::kResume));
}

void MenuButton::inspect(eng::Inspector& out) const {
    const eng::Image* image = gameObject().get<eng::Image>();
    // Stays -1 when the image is absent or shows neither picture.
    int shown = -1;
    for (size_t i = 0; i < sprites.size(); ++i)
        if (image && sprites[i] && image->sprite == sprites[i]) shown = int(i);
    out.field("sprite", shown);
}

}  // namespace game
