// The toolbar: one cameraButton on each toolbar button, its press bound to one of the handlers
// below. The handlers only set targets and flags; display does the per-frame camera work.
#pragma once
#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/object.h"
#include "engine/render.h"

namespace eng { class GameObject; class Image; }

namespace game {

class display;

// moveSprites: pan off, pan on. inventoryBG and bin: the panel's strip and the bin; they stay
// where the layout put them (world/uiLayout.h), the pages open and close under the strip.
// img, cGreen, cRed, ropeSprites: the rope button's look.
// pauseImage, pauseSprites (running, paused), stepButton: the pause button's picture and looks,
// and the step button it shows while the world is paused.
#define CAMERA_BUTTON_FIELDS(X) \
    X(eng::Ref<eng::Image>, imageMove) \
    X(Looks, moveSprites) \
    X(eng::Ref<eng::GameObject>, inventoryBG) \
    X(eng::Ref<eng::GameObject>, bin) \
    X(eng::Ref<eng::GameObject>, lineInventory) \
    X(eng::Ref<eng::GameObject>, invL1) \
    X(eng::Ref<eng::GameObject>, invL2) \
    X(eng::Ref<eng::GameObject>, invL3) \
    X(eng::Ref<eng::GameObject>, invL4) \
    X(eng::Ref<eng::Image>, img) \
    X(eng::Color, cGreen) \
    X(eng::Color, cRed) \
    X(Looks, ropeSprites) \
    X(bool, over, false) \
    X(eng::Ref<eng::Image>, pauseImage) \
    X(Looks, pauseSprites) \
    X(eng::Ref<eng::GameObject>, stepButton)

class cameraButton : public eng::Behaviour {
public:
    using Looks = std::array<eng::SpritePtr, 2>;

    CAMERA_BUTTON_FIELDS(ENG_FIELD)

    void onPointerEnter() override { over = true; }
    void onPointerExit() override { over = false; }

    void onZoomInClick();
    void onZoomOutClick();
    void onMoveClick();
    void onRopeClick();
    void onDeleteAllClick();
    void onEnableInventoryClick();
    void onInventory1Click() { showPage(1); }
    void onInventory2Click() { showPage(2); }
    void onInventory3Click() { showPage(3); }
    void onInventory4Click() { showPage(4); }  // the starred and the recent
    void OnClickBg();
    void OnClickXButton();
    void OnClickThingsButton();
    // Stops the world (or lets it go on) and shows the step button while it is stopped; the
    // step button runs one frame of the stopped world.
    void onPauseClick();
    void onStepClick();
    // Shows an interstitial when one is due and loaded (never in the desktop editor).
    void callShowInit();

    void inspect(eng::Inspector& out) const override;

private:
    void showPage(int page);
    eng::GameObject* pageObject(int page) const;
};

}  // namespace game
