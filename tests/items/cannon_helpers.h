// Shared by the cannon, rope and creature tests, over tests/support/helpers.h: the floor's
// height and plain things to grab.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/helpers.h"
#include "world/display.h"
#include "world/names.h"

namespace cannon_test {

constexpr float kFloorY = -6;

using namespace support;

// The plain draggable boxes of these tests are half a unit each way.
constexpr eng::Vec2 kBoxHalf{0.5f, 0.5f};

}  // namespace cannon_test
