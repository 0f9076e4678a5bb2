#include "engine/game.h"

#include "engine/ads_sdk.h"
#include "engine/clock.h"

namespace eng {

Game::Game(Services& services, std::vector<SceneBuilder> scenes, uint64_t seed)
    : services_(services), builders_(std::move(scenes)), random_(seed) {
    services_.scenes = this;
    // What the ads SDK shows over the game takes its taps first, whoever the finger is: a
    // player, a script or a replay.
    input_.takeTouch = [this](Vec2 pos) { return services_.ads && services_.ads->takeTouch(pos); };
}

Game::~Game() {
    scene_.reset();
    if (services_.scenes == this) services_.scenes = nullptr;
}

void Game::loadScene(int index, std::string note) {
    if (index < 0 || index >= sceneCount()) return;
    pending_ = index;
    pendingNote_ = std::move(note);
}

void Game::loadSceneNow(int index, std::string note) {
    if (index < 0 || index >= sceneCount()) return;
    pending_ = -1;
    pendingNote_.clear();
    // The old scene goes first, so two worlds never exist at once.
    if (scene_) scene_->unload();
    scene_.reset();
    scene_ = std::make_unique<Scene>(services_, input_, random_);
    scene_->setLoadNote(std::move(note));
    current_ = index;
    if (builders_[size_t(index)]) builders_[size_t(index)](*scene_);
    scene_->finishLoad();
}

void Game::frame(float unscaledDt) {
    // The SDK's own clock advances with every frame, whoever drives the frames (the window, a
    // headless run, a script's `step`), and stands still with a paused world.
    if (services_.ads) services_.ads->update(scene_ && scene_->clock().paused() ? 0 : unscaledDt);
    input_.newFrame(unscaledDt);
    if (scene_) scene_->frame(unscaledDt);
    if (pending_ >= 0) loadSceneNow(pending_, pendingNote_);
}

void Game::draw(DrawList& out) const {
    if (scene_)
        scene_->buildDrawList(out);
    else
        out.clear();
}

}  // namespace eng
