/*
 * Has the game fill a draw list, drops its UI part, then renders the rest to PNG at the asked
 * width.
 */
#include "app/view_picture.h"

namespace app {

bool ViewPictures::take(int width, std::string& png, std::string* why) {
    png.clear();
    if (!game_) {
        if (why) *why = "nothing to draw";
        return false;
    }
    platform::Video* video = video_;
    if (!video) {
        // Kept for later calls; if opening gives null, the next call tries again.
        if (!own_) {
            platform::Video::Options vo;
            vo.offscreen = true;
            vo.fonts = fonts_;
            own_ = platform::Video::open(vo, why);
        }
        video = own_.get();
    }
    if (!video) return false;
    eng::DrawList list;
    game_->draw(list);
    list.ui.clear();
    video->render(list);
    return video->png(png, why, width);
}

}  // namespace app
