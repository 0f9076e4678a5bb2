// Slow motion: the half second of game time at a quarter speed that a big blast starts. It
// starts, is counted and ends here and nowhere else; display counts it each frame, a blast
// starts it and a scene that is brought back resumes or ends it.
#pragma once

namespace eng {
class Scene;
}

namespace game {

inline constexpr float kSlowMotionScale = 0.25f;  // the time scale while it runs
inline constexpr float kSlowMotionLength = 0.5f;  // game seconds from its first start

// The speed the world runs at outside slow motion, the one the player picked (world/speed.h);
// slow motion ends back at it.
float normalSpeed(eng::Scene& scene);

// A quarter speed with a quarter-length physics step. A second start while it runs sets the same
// speed and does not lengthen it.
void startSlowMotion(eng::Scene& scene);
// Back to the normal speed, slow motion over.
void endSlowMotion(eng::Scene& scene);
// One frame of `dt` game seconds: slow motion that has run its length ends.
void countSlowMotion(eng::Scene& scene, float dt);

}  // namespace game
