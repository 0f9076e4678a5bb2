// The running game: services, the list of scenes, the current scene and the frame function
// that the application's main loop (or a headless run) calls.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace eng {

// Builds a scene's contents (objects, templates) into an empty scene.
using SceneBuilder = std::function<void(Scene&)>;

class Game : public SceneLoader {
public:
    Game(Services& services, std::vector<SceneBuilder> scenes, uint64_t seed);
    ~Game() override;

    using SceneLoader::loadScene;
    void loadScene(int index, std::string note) override;  // deferred to the end of the frame
    int sceneCount() const override { return int(builders_.size()); }
    // Loads a scene now (before the first frame, or from tests).
    void loadSceneNow(int index, std::string note = {});
    int sceneIndex() const { return current_; }

    // One frame: the ads SDK's clock, input phases, the scene's frame, any scene change asked
    // for in it.
    void frame(float unscaledDt);
    void draw(DrawList& out) const;

    Scene& scene() { return *scene_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Services& services() { return services_; }

private:
    Services& services_;
    std::vector<SceneBuilder> builders_;
    Input input_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    int current_ = -1;
    int pending_ = -1;
    std::string pendingNote_;
};

}  // namespace eng
