// Where the inventory panel and the bin sit, by page: the anchored heights the toolbar moves
// them to, which the scene also builds the panel and its pages around.
#pragma once

namespace game::panel {

struct Place {
    float panelY, binY;  // anchored y of the panel's strip and of the bin, canvas units
};
inline constexpr Place kClosed{63, -136};
inline constexpr Place kPages[3] = {{12, -395}, {-54.5f, -720}, {-39, -640}};

// Page 1 to 3, or 0 for the closed panel.
constexpr const Place& place(int page) { return page >= 1 && page <= 3 ? kPages[page - 1] : kClosed; }

}  // namespace game::panel
