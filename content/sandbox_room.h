// The sandbox's room: where its walls, floor and ceiling stand. The scene builds them from
// these numbers, and the rules that keep things inside (the sweep of lost things, where a
// spawn may go) read them from here, so moving a wall moves everything with it.
#pragma once
#include "content/backgrounds.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "world/camera_limits.h"

namespace content::room {

// The widest screen shape the game fills edge to edge (width / height): phones run from 16:9
// to 21:9 (2.33). A wider window (a phone's browser page under its address bar, about 2.5)
// shows narrow bars at the sides. The UI gets less height the wider the screen (its scale
// follows width and height alike), and past about 2.5 the toolbar no longer fits.
inline constexpr float kWidestAspect = 2.4f;

// The most of the world any view shows: the camera anywhere within its pan limits, zoomed out
// as far as it goes, on the widest screen (to the sides) and on the tallest, a 4:3 tablet,
// which sees a third more above and below than 16:9 (eng::Camera).
inline constexpr float kTallestHalfHeight = game::kLargestHalfHeight * eng::Screen::kBaseAspect / eng::Screen::kNarrowestAspect;
inline constexpr eng::Rect kWidestView{
    game::kPanMinX - game::kLargestHalfHeight * kWidestAspect,
    game::kPanMinY - kTallestHalfHeight,
    game::kPanMaxX - game::kPanMinX + 2 * game::kLargestHalfHeight * kWidestAspect,
    game::kPanMaxY - game::kPanMinY + 2 * kTallestHalfHeight,
};

// Walls just beyond the widest view, so no view shows the world ending.
inline constexpr float kWallX = kWidestView.x + kWidestView.w + 1.0f;  // inner faces at -kWallX and +kWallX
// The ceiling's underside is well in view with the camera panned up as far as it goes (17.72)
// at the starting zoom, so a thing thrown up hits something the player can see and comes back.
inline constexpr float kCeilingY = 20;
inline constexpr float kWallThickness = 2;
inline constexpr float kFloorTop = kGroundTop;
// The backgrounds reach past the walls on both sides.
inline constexpr float kBackgroundHalfWidth = kWallX + kWallThickness + 4.0f;

static_assert(-kWidestView.x < kWallX, "the widest view is not centred on the room");

}  // namespace content::room
