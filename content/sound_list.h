// Where the game's sounds come from: each family of things brings its own recipes (a name and
// the function that synthesizes it), and the sound catalogue (sounds.h) makes them all. A new
// family adds its list to soundRecipes() in sound_list.cpp.
#pragma once
#include <vector>

namespace content {

struct SoundRecipe {
    const char* name;
    std::vector<float> (*make)();  // mono samples at synth::kRate
};

std::vector<SoundRecipe> baseSounds();  // sounds.cpp: cries, swish, stab, gunshot, ...
std::vector<SoundRecipe> weaponSounds();  // sounds_weapons.cpp: shots, blows, injection, magic
std::vector<SoundRecipe> blastSounds();  // sounds_blasts.cpp: firecracker, poison flask, cauldron
std::vector<SoundRecipe> creatureSounds();  // sounds_creatures.cpp: fuse, bat, ghost
std::vector<SoundRecipe> soundRecipes();

}  // namespace content
