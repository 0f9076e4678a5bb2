// The pieces of the main menu besides its title and big buttons.
#pragma once

namespace eng {
class AudioSource;
class Scene;
}  // namespace eng

namespace content {

// The gear beside the mode button and the settings sheet it opens (world/settingsSheet.h);
// `click` sounds each press.
void buildSettings(eng::Scene& scene, eng::AudioSource& click);

}  // namespace content
