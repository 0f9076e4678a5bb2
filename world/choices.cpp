/*
 * Switches a row of choice buttons on or off together and tints their tiles, passing over entries
 * whose object is gone or has no image.
 */
#include "world/choices.h"

#include "engine/game_object.h"
#include "engine/ui.h"

namespace game {

void showChoices(const ChoiceButtons& row, bool on) {
    for (const auto& b : row)
        if (eng::GameObject* o = b.get()) o->setActive(on);
}

void markChoice(const ChoiceButtons& row, int chosen) {
    for (size_t i = 0; i < row.size(); ++i)
        if (eng::GameObject* o = row[i].get())
            if (auto* image = o->get<eng::Image>()) image->color = int(i) == chosen ? kChosenTile : kIdleTile;
}

}  // namespace game
