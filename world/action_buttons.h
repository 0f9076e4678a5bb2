// The action buttons, one row each: the display member the button lives in (also the button
// object's name), the spawned copy whose grab shows it, the action object slot that grab fills,
// whether otherButtonsOff hides it, and the handler its press calls. The grab, otherButtonsOff,
// the scene's button building and the press bindings all read this one table, so a new button
// is one new row.
#pragma once
#include <span>
#include <string_view>

#include "engine/object.h"

namespace eng { class GameObject; }

namespace game {

class display;
class buttonGlobalGO;

struct ActionButton {
    enum class Show {
        Plain,          // made active
        EnableWidgets,  // its image and button widgets enabled, then made active
        PhoneLook,      // its icon (its tile's picture) takes the phone look display.snowOn picks, then made active
    };
    std::string_view name;
    eng::Ref<eng::GameObject> display::*button;
    std::string_view armedBy;                  // template name; empty: no grab by name shows it
    eng::Ref<eng::GameObject> display::*slot;  // null: the grab fills no slot
    bool hiddenByOtherButtonsOff;
    void (buttonGlobalGO::*press)();           // null: a press does nothing
    char32_t icon;
    Show show = Show::Plain;
};

// Every row, in display's declaration order.
std::span<const ActionButton> actionButtons();
// The row a grab of this object shows, by the object's name; null when none.
const ActionButton* actionButtonArmedBy(std::string_view objectName);
// The gun button's row (shown by a grab of a standing, armed ragdoll, not by a name).
const ActionButton& gunActionButton();
// Shows the row's button as its row says.
void showActionButton(display& d, const ActionButton& row);

}  // namespace game
