/*
 * Opens an offscreen video once per Picture and draws a scenario's draw list through it into a
 * PNG; a failed open leaves no video, so save returns false without drawing.
 */
#include "tests/pictures/picture.h"

#include <cstdlib>

#include "engine/game.h"
#include "engine/render.h"
#include "tests/support/scenario.h"

Picture::Picture() {
    platform::Video::Options vo;
    vo.offscreen = true;
    video_ = platform::Video::open(vo, &why_);
}

Picture::~Picture() = default;

std::string Picture::folder() {
    const char* dir = std::getenv("PICTURES_DIR");
    return dir && *dir ? dir : ".";
}

bool Picture::save(Scenario& s, const std::string& file) {
    if (!video_) return false;
    eng::DrawList list;
    s.game().draw(list);
    video_->render(list);
    return video_->savePng(folder() + "/" + file, &why_);
}
