#include "content/keys.h"

#include "content/sandbox_parts.h"
#include "engine/keys.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/ui.h"
#include "world/sceneKeeper.h"
#include "world/settingsSheet.h"

namespace content {

namespace {

constexpr std::string_view kSearchField = content::sandbox::kSearchFieldName;

}  // namespace

KeyOutcome pressKey(eng::Scene& scene, std::string_view name) {
    if (name == "undo" || name == "redo") {
        // Outside the sandbox, or with nothing to undo, the key does nothing, as on a keyboard.
        game::sceneKeeper* keeper = game::sceneKeeper::of(scene);
        if (keeper) name == "undo" ? keeper->undo() : keeper->redo();
        return {true, keeper != nullptr};
    }
    if (name == "Slash") {
        // Typing goes to the search field; one that already has the keyboard keeps it.
        eng::Button* search = eng::scriptButton(scene, std::string(kSearchField));
        if (!search || scene.focusedField()) return {true, false};
        search->press();
        return {true, true};
    }
    std::optional<eng::Key> key = eng::keyNamed(name);
    if (!key) return {};
    if (scene.key(*key)) return {true, true};
    // Esc (the phone's back) closes the settings sheet before it leaves the menu.
    if (*key == eng::Key::Escape)
        if (game::settingsSheet* sheet = game::settingsSheet::of(scene); sheet && sheet->isOpen()) {
            sheet->close();
            return {true, true};
        }
    return {true, false};
}

std::string scriptKey(eng::Scene& scene, const std::string& key) {
    if (!pressKey(scene, key).known)
        return "unknown key " + key + " (" + std::string(eng::keyNames()) + ", Slash, undo, redo)";
    return {};
}

}  // namespace content
