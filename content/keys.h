// What the keys do in the game, the same for the window, the page and a script's `key` line:
// the UI's own keys (engine/keys.h: a text field's, and the menu's Tab, arrows and Enter), then
// the game's: "undo" and "redo" (Ctrl+Z, Ctrl+Y) in the sandbox, "Slash" (the / key) gives the
// search field the keyboard, Escape closes the settings sheet.
#pragma once
#include <string>
#include <string_view>

namespace eng { class Scene; }

namespace content {

struct KeyOutcome {
    bool known = false;  // a key of ours at all
    bool taken = false;  // it did something here (a window then does nothing more with it)
};
KeyOutcome pressKey(eng::Scene& scene, std::string_view name);

// For scripts: empty, or why the name is no key.
std::string scriptKey(eng::Scene& scene, const std::string& key);

}  // namespace content
