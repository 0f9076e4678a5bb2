// Where a contact happened: its first contact point, or, for a contact that reports none, the
// touched object's position, so blood still appears on the ragdoll.
#pragma once
#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

inline eng::Vec2 firstContactPoint(const eng::Collision& c) {
    if (!c.contacts.empty()) return c.contacts.front().point;
    return c.gameObject ? c.gameObject->position().xy() : eng::Vec2{};
}

}  // namespace game
