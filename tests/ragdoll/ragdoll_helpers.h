// Helpers of the ragdoll tests, over the shared ones (tests/support/helpers.h): a figure
// standing in the middle, its parts by index, and a grab and drag.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "tests/support/helpers.h"
#include "world/display.h"

namespace ragdoll_test {

using namespace support;

// Takes hold of a thing lying at `where` and drags it to `to`.
inline void grabAndDrag(Scenario& s, eng::Vec2 where, eng::Vec2 to, int frames = 20) {
    s.touchDown(where);
    s.dragTo(to, frames);
}

}  // namespace ragdoll_test
