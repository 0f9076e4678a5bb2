// The sandbox's room: where its walls, floor and ceiling stand. The scene builds them from
// these numbers, and the rules that keep things inside (the sweep of lost things, where a
// spawn may go) read them from here, so moving a wall moves everything with it.
#pragma once
#include "content/backgrounds.h"

namespace content::room {

// Walls just beyond what the widest view can show: pan limit 25 plus 10 half-heights at 16:9.
inline constexpr float kWallX = 44;  // inner faces at -kWallX and +kWallX
// The ceiling's underside is well in view with the camera panned up as far as it goes (17.72)
// at the starting zoom, so a thing thrown up hits something the player can see and comes back.
inline constexpr float kCeilingY = 20;
inline constexpr float kWallThickness = 2;
inline constexpr float kFloorTop = kGroundTop;

}  // namespace content::room
