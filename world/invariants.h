// What must hold in the sandbox after every frame, whatever the player did: checked by the
// monkey (random play) and by the random-play tests.
#pragma once
#include <string>

namespace eng { class Scene; }

namespace game {

// The first invariant the scene breaks, said in a few words with the values that break it;
// empty when all hold. Scenes without the sandbox's controller are checked for what applies.
std::string brokenInvariant(eng::Scene& scene);

}  // namespace game
