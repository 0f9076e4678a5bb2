// The speed the world runs at, as the player picks it from the row that a long press on the
// pause button opens: a quarter, half, normal or double. A blast's slow motion
// (world/slow_motion.h) runs at its own quarter speed whatever was picked and ends back at the
// picked speed, its normal speed. The clock's step follows the speed (eng::Clock::setSpeed).
// Timers that count game time (the adverts' among them) count at the speed the world runs at.
#pragma once
#include <array>
#include <cstddef>

namespace eng { class Scene; }

namespace game {

inline constexpr std::array<float, 4> kSpeeds{0.25f, 0.5f, 1.0f, 2.0f};

// The index of the speed in kSpeeds; -1 for none. (Here, so that the scene file's reader needs
// nothing else.)
inline int speedIndex(float s) {
    for (size_t i = 0; i < kSpeeds.size(); ++i)
        if (kSpeeds[i] == s) return int(i);
    return -1;
}
inline bool isSpeed(float s) { return speedIndex(s) >= 0; }
// Makes `s` the picked speed (a speed of kSpeeds; anything else is ignored) and, unless slow
// motion runs, the clock's.
void setSpeed(eng::Scene& scene, float s);
// The player's pick: setSpeed as an act to undo, the row marked and closed.
void chooseSpeed(eng::Scene& scene, float s);
// Opens or closes the row of speeds beside the pause button.
void toggleSpeedPicker(eng::Scene& scene);

}  // namespace game
