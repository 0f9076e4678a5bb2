/*
 * Turns stored integers into a Preferences value and back, key by key. read starts from the
 * struct's defaults and passes each one to the store as the fallback, so a missing key keeps its
 * default. write compares its argument with a fresh read and sets just the keys that differ.
 */
#include "world/preferences.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/services.h"

namespace game::preferences {

namespace {

// Any nonzero integer counts as true.
bool flag(const eng::Settings& s, const char* key, bool otherwise) { return s.getInt(key, otherwise ? 1 : 0) != 0; }

}  // namespace

Preferences read(const eng::Settings* settings) {
    Preferences p;
    if (!settings) return p;
    p.large = flag(*settings, kLargeKey, p.large);
    p.leftHanded = flag(*settings, kLeftKey, p.leftHanded);
    p.blood = flag(*settings, kBloodKey, p.blood);
    // A stored 250 is read as 100 and -5 as 0, which keeps loudness() between 0 and 1.
    p.volume = std::clamp(settings->getInt(kVolumeKey, p.volume), 0, 100);
    p.mute = flag(*settings, kMuteKey, p.mute);
    p.fewerFlashes = flag(*settings, kCalmKey, p.fewerFlashes);
    return p;
}

Preferences of(eng::Scene& scene) { return read(scene.services().settings); }

void write(eng::Settings& settings, const Preferences& p) {
    // Only what changed is written: each write is a whole file.
    Preferences now = read(&settings);
    if (now.large != p.large) settings.setInt(kLargeKey, p.large);
    if (now.leftHanded != p.leftHanded) settings.setInt(kLeftKey, p.leftHanded);
    if (now.blood != p.blood) settings.setInt(kBloodKey, p.blood);
    if (now.volume != p.volume) settings.setInt(kVolumeKey, std::clamp(p.volume, 0, 100));
    if (now.mute != p.mute) settings.setInt(kMuteKey, p.mute);
    if (now.fewerFlashes != p.fewerFlashes) settings.setInt(kCalmKey, p.fewerFlashes);
}

void applySound(eng::Scene& scene) { scene.services().loudness = of(scene).loudness(); }

}  // namespace game::preferences
