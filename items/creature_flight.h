// What the bat and the ghost share: a random first direction, the picture mirrored to face the
// way of flight, and the turn at the side walls ("Zid2" sends them right, "Zid3" left).
#pragma once
#include <string_view>

namespace eng {
class GameObject;
class Random;
}  // namespace eng

namespace game::flight {

inline constexpr float kScale = 0.8f;

// -1 or +1 with equal chance.
int randomSide(eng::Random& random);
// The picture faces left; flying right mirrors it.
void face(eng::GameObject& creature, int side);
// The side a wall of this name sends a creature to: +1 for "Zid2", -1 for "Zid3", 0 for
// anything else (which changes nothing).
int sideOfWall(std::string_view name);
// Meeting `other`: at a side wall the creature takes that wall's side and faces it; anything
// else changes nothing. Gives whether it met a side wall.
bool meet(eng::GameObject& creature, int& side, const eng::GameObject& other);

}  // namespace game::flight
