// The picture a saved scene's slot shows: the world as the game draws it now, without the UI
// over it, made small. In a window it is drawn with the window's renderer (between two
// frames' pictures, never shown); a headless run draws it offscreen, opening that on first use.
#pragma once
#include <memory>
#include <string>

#include "engine/game.h"
#include "engine/services.h"
#include "platform/sdl/video.h"

namespace app {

class ViewPictures : public eng::ViewPicture {
public:
    explicit ViewPictures(platform::FontPaths fonts) : fonts_(std::move(fonts)) {}
    void setGame(eng::Game* game) { game_ = game; }
    // The window's video; none: an offscreen one of its own.
    void setVideo(platform::Video* video) { video_ = video; }

    bool take(int width, std::string& png, std::string* why) override;

private:
    platform::FontPaths fonts_;
    eng::Game* game_ = nullptr;
    platform::Video* video_ = nullptr;
    std::unique_ptr<platform::Video> own_;
};

}  // namespace app
