// The rules that keep the sandbox's world whole, on its main camera: the room (walls, floor,
// ceiling) that lost things are swept from, and the spawn limits with the refusal's sign.
#pragma once
#include <cstddef>
#include <string>

#include "engine/math.h"

namespace eng { class GameObject; class Scene; }

namespace content {

// Live rigid bodies the sandbox carries at most; see world_rules.cpp for why this many.
size_t bodyCeiling();

void addWorldRules(eng::GameObject& cameraObject);

// The script's `spawn`: in the sandbox as an inventory slot spawns (placed, registered, the
// swish, the limits); elsewhere the template at the point. Empty, or why nothing was spawned.
std::string scriptSpawn(eng::Scene& scene, const std::string& templateName, eng::Vec2 at);

}  // namespace content
