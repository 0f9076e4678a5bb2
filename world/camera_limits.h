// How far the sandbox's camera zooms and pans. The scene's walls and backgrounds are placed
// from these, so they cover the widest view the camera can take.
#pragma once

namespace game {

// Zoom moves a fixed amount per frame, so it follows the frame rate.
inline constexpr float kZoomStep = 0.075f;
inline constexpr float kZoomInFloor = 3.0f;
inline constexpr float kZoomOutCeiling = 10.0f;
inline constexpr float kPanMinX = -25.0f, kPanMaxX = 25.0f;
inline constexpr float kPanMinY = -5.72f, kPanMaxY = 17.72f;
// Zoom-out steps while the half-height is below the ceiling, so it can end one step above it.
inline constexpr float kLargestHalfHeight = kZoomOutCeiling + kZoomStep;

}  // namespace game
