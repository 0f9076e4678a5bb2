// The keys the UI answers itself, by the names a script gives them (`key Enter`). A backend
// maps its own key codes to these; typed text arrives apart from them, as the text it makes
// (Scene::type), so a keyboard of any layout, or a phone's, types what it shows.
#pragma once
#include <optional>
#include <string_view>

namespace eng {

enum class Key {
    Enter,      // a field: done typing; elsewhere: presses the button that has the focus
    Backspace,  // a field: takes back the last character
    Escape,     // a field: clears it and leaves it
    Tab,        // the next button
    BackTab,    // the previous button (Shift+Tab)
    Up,
    Down,
    Left,
    Right,      // the nearest button that way
};

// "Enter", "enter" and "ENTER" are all Enter; nullopt for a name that is no key.
std::optional<Key> keyNamed(std::string_view name);
std::string_view keyName(Key key);
// The names, for an error that lists them: "Enter, Backspace, ...".
std::string_view keyNames();

}  // namespace eng
