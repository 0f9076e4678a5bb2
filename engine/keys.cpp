/*
 * Turns key names into Key values and back by searching one small table from the front. Names
 * match whatever their case, for ASCII letters only.
 */
#include "engine/keys.h"

#include <utility>

namespace eng {

namespace {

constexpr std::pair<Key, std::string_view> kKeys[] = {
    {Key::Enter, "Enter"}, {Key::Backspace, "Backspace"}, {Key::Escape, "Escape"}, {Key::Tab, "Tab"},
    {Key::BackTab, "BackTab"}, {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"},
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    for (auto& [key, n] : kKeys)
        if (sameWord(n, name)) return key;
    return std::nullopt;
}

// Empty for a value that isn't in the table.
std::string_view keyName(Key key) {
    for (auto& [k, n] : kKeys)
        if (k == key) return n;
    return {};
}

// Written out by hand, so a key added to kKeys has to be added here too, in the same order.
std::string_view keyNames() { return "Enter, Backspace, Escape, Tab, BackTab, Up, Down, Left, Right"; }

}  // namespace eng
