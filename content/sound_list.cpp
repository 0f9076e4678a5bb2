/*
 * Joins the recipe lists in order; for a repeated name the sound catalogue keeps the earlier one.
 */
#include "content/sound_list.h"

namespace content {

std::vector<SoundRecipe> soundRecipes() {
    std::vector<SoundRecipe> all;
    for (auto* family : {&baseSounds, &weaponSounds, &blastSounds, &creatureSounds}) {
        auto list = family();
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

}  // namespace content
