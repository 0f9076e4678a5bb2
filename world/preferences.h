// How the player likes to play, kept in the settings store and read where it matters, every
// time, so a change on the settings sheet takes effect at once: the size of the UI's targets,
// the hand the toolbar is for, the blood, the sound and the flashes.
#pragma once
#include "engine/settings.h"

namespace eng { class Scene; }

namespace game::preferences {

inline constexpr const char* kLargeKey = "uiLarge";      // 1: every target at least kLargeTarget
inline constexpr const char* kLeftKey = "leftHanded";    // 1: the toolbar on the right
inline constexpr const char* kBloodKey = "blood";        // 0: no blood drawn
inline constexpr const char* kVolumeKey = "volume";      // 0 to 100
inline constexpr const char* kMuteKey = "mute";          // 1: nothing sounds
inline constexpr const char* kCalmKey = "fewerFlashes";  // 1: smaller, dimmer blast flashes

inline constexpr float kNormalTarget = 48, kLargeTarget = 56;  // dp
inline constexpr int kVolumeStep = 10;

struct Preferences {
    bool large = false;
    bool leftHanded = false;
    bool blood = true;
    int volume = 100;
    bool mute = false;
    bool fewerFlashes = false;

    float target() const { return large ? kLargeTarget : kNormalTarget; }
    // The share of every sound's loudness that is heard (0: none is played).
    float loudness() const { return mute ? 0.0f : float(volume) / 100.0f; }
};

// The defaults where nothing is stored (or there is no store), each value kept in its range.
Preferences read(const eng::Settings* settings);
Preferences of(eng::Scene& scene);
void write(eng::Settings& settings, const Preferences& p);
// The scene's sounds play at the kept volume from now on (every scene does this as it is built).
void applySound(eng::Scene& scene);

// How much smaller and dimmer a blast's flash is drawn with fewer flashes.
inline constexpr float kCalmFlashScale = 0.6f, kCalmFlashAlpha = 0.45f;

}  // namespace game::preferences
