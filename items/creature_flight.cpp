#include "items/creature_flight.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "world/names.h"

namespace game::flight {

int randomSide(eng::Random& random) { return 2 * random.range(0, 2) - 1; }

void face(eng::GameObject& creature, int side) { creature.setLocalScale({-kScale * float(side), kScale}); }

int sideOfWall(std::string_view name) {
    if (name == names::kLeftWall) return 1;
    if (name == names::kRightWall) return -1;
    return 0;
}

bool meet(eng::GameObject& creature, int& side, const eng::GameObject& other) {
    int wall = sideOfWall(other.name());
    if (wall == 0) return false;
    // Set again even when it already flew that way: the turn is the wall's, not a change.
    side = wall;
    face(creature, side);
    return true;
}

}  // namespace game::flight
