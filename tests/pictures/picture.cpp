#include "tests/support/picture.h"

#include "engine/game.h"
#include "engine/render.h"
#include "tests/support/scenario.h"

Picture::Picture() {
    platform::Video::Options vo;
    vo.offscreen = true;
    video_ = platform::Video::open(vo, &why_);
}

Picture::~Picture() = default;

bool Picture::save(Scenario& s, const std::string& path) {
    if (!video_) return false;
    eng::DrawList list;
    s.game().draw(list);
    video_->render(list);
    return video_->savePng(path, &why_);
}
