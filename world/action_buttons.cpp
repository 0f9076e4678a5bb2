/*
 * Holds the table of action buttons and the lookups over it. A grab finds its row by the grabbed
 * object's name, or takes the gun's row directly, and showActionButton then applies that row to a
 * given display. Rows hold member pointers rather than objects, so the one constant table serves
 * whichever display is passed in.
 */
#include "world/action_buttons.h"

#include "engine/game_object.h"
#include "engine/ui.h"
#include "tools/buttonGlobalGO.h"
#include "world/display.h"
#include "world/names.h"

namespace game {

namespace {

using D = display;
using B = buttonGlobalGO;
using Show = ActionButton::Show;
namespace n = names;

// Columns follow ActionButton's field order, and a row that leaves out the last one gets
// Show::Plain. The `false` in the two petarda rows is what makes otherButtonsOff pass over them.
constexpr ActionButton kRows[] = {
    {"detonateButton", &D::detonateButton, n::kPumpkin, &D::globalDetonate, true, &B::onClickDetonate1, U'\U0001F4A5'},
    {"detonate2Button", &D::detonate2Button, n::kBox2, &D::globalDetonate2, true, &B::onClickDetonate2, U'\U0001F4A3'},
    {"petardaButton", &D::petardaButton, n::kPetarda1, &D::globalPetarda, false, &B::onClickPetarda1, U'\U0001F9E8'},
    {"petarda2Button", &D::petarda2Button, n::kPetarda2, &D::globalPetarda2, false, &B::onClickPetarda2, U'\U0001F389'},
    {"raketniSistemButton", &D::raketniSistemButton, n::kTenk1, nullptr, true, &B::onClickRaketniSistem, U'\U0001F680'},
    {"busButton", &D::busButton, {}, nullptr, true, nullptr, U'\U0001F68C'},
    {"sankeButton", &D::sankeButton, {}, nullptr, true, nullptr, U'\U0001F6F7'},
    {"magnetButton", &D::magnetButton, {}, nullptr, true, nullptr, U'\U0001F9F2'},
    {"ventilatorButton", &D::ventilatorButton, {}, nullptr, true, nullptr, U'\U0001F300'},
    {"tenkButton", &D::tenkButton, n::kTenk3, nullptr, true, &B::onClickTenk, U'\U0001F3AF'},
    {"tenkMitraljezacButton", &D::tenkMitraljezacButton, n::kTenk2, nullptr, true, &B::onClickTenkMitraljezac, U'\U0001FA96',
     Show::EnableWidgets},
    {"minobacacButton", &D::minobacacButton, {}, nullptr, true, nullptr, U'\U0001F387'},
    {"lampaButton", &D::lampaButton, {}, nullptr, true, nullptr, U'\U0001F4A1'},
    {"zvucnikButton", &D::zvucnikButton, {}, nullptr, true, nullptr, U'\U0001F50A'},
    {"phoneButton", &D::phoneButton, n::kPhone, nullptr, true, &B::onClickPhone, U'\U0001F4F1', Show::PhoneLook},
    {"vatrometButton", &D::vatrometButton, {}, nullptr, true, nullptr, U'\U0001F386'},
    {"gunButton", &D::gunButton, {}, &D::globalGunGo, true, &B::OnClickGun, U'\U0001F52B'},
    {"bookButton", &D::bookButton, n::kBook, &D::globalBook, true, &B::OnClickBook, U'\U0001F388'},
};

}  // namespace

std::span<const ActionButton> actionButtons() { return kRows; }

// Rows with an empty armedBy are skipped before the name test, and the first match in table order
// wins.
const ActionButton* actionButtonArmedBy(std::string_view objectName) {
    for (const ActionButton& row : kRows)
        if (!row.armedBy.empty() && names::isCopyOf(objectName, row.armedBy)) return &row;
    return nullptr;
}

// Found by its member pointer, because its armedBy is empty and no name leads to it.
const ActionButton& gunActionButton() {
    for (const ActionButton& row : kRows)
        if (row.button == &D::gunButton) return row;
    return kRows[0];  // not reached: the table has the gun row
}

// Does nothing when the display has no such button object.
void showActionButton(display& d, const ActionButton& row) {
    eng::GameObject* b = (d.*row.button).get();
    if (!b) return;
    if (row.show == Show::EnableWidgets) {
        if (auto* img = b->get<eng::Image>()) img->setEnabled(true);
        if (auto* btn = b->get<eng::Button>()) btn->setEnabled(true);
    }
    if (row.show == Show::PhoneLook) {
        // The look is the picture on the button's tile, which stays a tile like the others'.
        eng::GameObject* icon = b->findChild("Icon");
        // Without an "Icon" child the button's own image takes the picture; snowOn picks
        // magnetOn[1], otherwise magnetOn[0].
        if (auto* img = (icon ? icon : b)->get<eng::Image>()) img->sprite = d.magnetOn[d.snowOn ? 1 : 0];
    }
    // Shared by all three Show kinds, after any widget or picture change.
    b->setActive(true);
}

}  // namespace game
