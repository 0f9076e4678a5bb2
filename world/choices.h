// A row of choice buttons out from the toolbar: the rope tool's links beside the rope button,
// the speeds beside pause. The row shows and hides as one, and the chosen button's tile is lit.
#pragma once
#include <array>

#include "engine/math.h"
#include "engine/object.h"

namespace eng { class GameObject; }

namespace game {

using ChoiceButtons = std::array<eng::Ref<eng::GameObject>, 4>;

// A button's tile at rest, and the chosen one's.
inline constexpr eng::Color kIdleTile{0.08f, 0.1f, 0.14f, 0.72f};
inline constexpr eng::Color kChosenTile{0.26f, 0.63f, 0.28f, 0.92f};

void showChoices(const ChoiceButtons& row, bool on);
// Lights button `chosen` (none when out of the row) and dims the others.
void markChoice(const ChoiceButtons& row, int chosen);

}  // namespace game
