// The promotion panel: at scene start it downloads a short remote text, cuts two store links
// and two picture addresses out of it, picks the pair that does not point back at this game,
// downloads that picture and shows it; a tap then opens the link that belongs to it.
//
// Sits on the panel's tappable UI object beside its own image (the card) and a button bound to
// onPictureUrlClick. The scene builds the card, the picture, the label and the frame hidden;
// only a picture that arrived and decoded switches them on. Every failure (no address, a
// transport error, a status other than 2xx, a text or picture over its cap, a time-out, a text
// that does not cut, a link the game will not open, bytes that are not a picture) leaves the
// panel hidden for the rest of the scene. The downloads run on the HTTP service's own thread;
// the two routines only poll them, once a frame.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace eng { class GameObject; class Image; struct Texture; }

namespace game {

class loadPicture : public eng::Behaviour {
public:
    // A remote text is a few lines; anything bigger is not one.
    static constexpr size_t kMaxTextBytes = size_t(64) << 10;

    eng::Ref<eng::Image> imageToDisplay;  // where the downloaded picture is shown
    std::string urlPic1;
    std::string imgPic1;
    std::string urlPic2;
    std::string imgPic2;
    bool loadedImg = false;  // a picture is shown and taps open its link
    eng::Ref<eng::GameObject> text;   // carries the panel's label
    eng::Ref<eng::GameObject> okvir;  // the panel's frame
    std::string textFromWWW;
    std::string url2;  // address of the remote text; empty: no download at all

    void start() override;
    void onPictureUrlClick();

    eng::Routine GetTextFromWWW();
    eng::Routine loadSpriteImageFromUrl(std::string URL);

    void inspect(eng::Inspector& out) const override;

private:
    // The link that belongs to the picture shown: the first pair unless it is this game's own.
    const std::string& promotedLink() const;
    void showPicture(std::shared_ptr<eng::Texture> texture);
};

}  // namespace game
