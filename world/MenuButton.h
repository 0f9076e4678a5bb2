// The main menu's buttons: the play button opens the sandbox, the resume button (there only
// when the automatic save holds a scene) opens it with that scene, the mode button flips the
// stored "mode" between 0 and 1 and shows it by its picture.
#pragma once
#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/render.h"

namespace game {

class MenuButton : public eng::Behaviour {
public:
    // The mode button's pictures: index 0 for mode 0, index 1 for mode 1.
    std::array<eng::SpritePtr, 2> sprites;

    void awake() override;
    void OnClickMode();
    void OnClickPlay();
    void OnClickResume();

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
