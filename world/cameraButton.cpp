/*
 * Handles the toolbar's presses: zoom, pan, rope, delete all, inventory, background and pause.
 * Most handlers look up the scene's display and change its flags or panels, doing nothing without
 * one; display::update then carries out zooming and panning frame by frame. Handlers for the
 * inventory, the things list and delete all first call callShowInit, which shows an interstitial
 * if one is ready.
 */
#include "world/cameraButton.h"

#include "engine/clock.h"

#include "ads/admob.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "world/display.h"
#include "world/rope_tool.h"
#include "world/scene_state.h"
#include "world/thingFinder.h"
#include "world/undo.h"

namespace game {

namespace {

// A press moves the zoom target this far from where the camera is now.
constexpr float kZoomPressStep = 1.3f;

void setActive(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void cameraButton::onZoomInClick() {
    display* d = display::of(scene());
    eng::Camera* cam = scene().mainCamera();
    if (!d || !cam) return;
    d->zoomIn = true;
    // From a half-height of 5.0 the target is 3.7; display::update steps by 0.075 until it is
    // reached or passed, ending near 3.65. Near the floor, kZoomInFloor stops it before the
    // target.
    d->orthSize = cam->halfHeight - kZoomPressStep;
}

void cameraButton::onZoomOutClick() {
    display* d = display::of(scene());
    eng::Camera* cam = scene().mainCamera();
    if (!d || !cam) return;
    d->zoomOut = true;
    // Both directions share orthSize, so a zoom-in still running finds itself already below this
    // new target, ends on its next step and lets the zoom-out start.
    d->orthSize = cam->halfHeight + kZoomPressStep;
}

void cameraButton::onMoveClick() {
    display* d = display::of(scene());
    if (!d) return;
    eng::Image* image = imageMove.get();
    if (d->move) {
        if (image) image->sprite = moveSprites[0];
        d->move = false;
    } else {
        if (image) image->sprite = moveSprites[1];
        d->move = true;
    }
}

void cameraButton::onRopeClick() {
    display* d = display::of(scene());
    if (!d) return;
    eng::Image* image = img.get();
    auto look = [&](eng::Color c, const eng::SpritePtr& s) {
        if (!image) return;
        image->color = c;
        image->sprite = s;
    };
    // The mode advances first, so the switch paints the new mode, not the one just left.
    nextRopeMode(*d);
    switch (d->ropeMode) {
        case 1: look(cGreen, ropeSprites[0]); break;
        case 2: look(cRed, ropeSprites[1]); break;
        case 0: look(eng::Color::white(), ropeSprites[0]); break;
        default: break;
    }
}

void cameraButton::onDeleteAllClick() {
    callShowInit();
    display* d = display::of(scene());
    if (!d) return;
    UndoAct act(scene(), "broom");
    // The undo act gets the things while they still exist, before the loop below destroys them.
    for (eng::GameObject* thing : savedThings(*d)) act.before(thing);
    // Entries may name things already gone; destroying those again does nothing.
    for (auto& entry : d->globalList)
        if (eng::GameObject* o = entry.get()) scene().destroy(o);
    d->globalList.clear();
    d->otherButtonsOff();
}

// Pages count from 1; other numbers give null, which callers check for.
eng::GameObject* cameraButton::pageObject(int page) const {
    switch (page) {
        case 1: return invL1.get();
        case 2: return invL2.get();
        case 3: return invL3.get();
        case 4: return invL4.get();
        default: return nullptr;
    }
}

void cameraButton::onEnableInventoryClick() {
    callShowInit();
    display* d = display::of(scene());
    if (!d) return;
    // The strip stays where it is; the page opens and closes under it.
    if (d->inventoryIsEnabled) {
        // All four pages close, not just invPage, so none stays open whichever was showing.
        setActive(invL1, false);
        setActive(invL2, false);
        setActive(invL3, false);
        setActive(invL4, false);
        setActive(lineInventory, false);
        d->inventoryIsEnabled = false;
    } else {
        if (eng::GameObject* p = pageObject(d->invPage)) p->setActive(true);
        setActive(lineInventory, true);
        d->inventoryIsEnabled = true;
    }
    // The arrow points the other way.
    eng::Vec2 s = gameObject().localScale();
    gameObject().setLocalScale({s.x, -s.y});
}

void cameraButton::showPage(int page) {
    callShowInit();
    display* d = display::of(scene());
    // With the inventory closed a tab press leaves invPage as it was, so reopening shows the
    // earlier page.
    if (!d || !d->inventoryIsEnabled) return;
    d->invPage = page;
    // A tab pressed during a search ends it: the player wants that page.
    if (thingFinder* finder = thingFinder::of(scene()); finder && finder->searching()) finder->clear();
    for (int i = 1; i <= 4; ++i)
        if (eng::GameObject* p = pageObject(i)) p->setActive(i == page);
    setActive(lineInventory, true);
}

void cameraButton::OnClickBg() {
    display* d = display::of(scene());
    eng::Settings* settings = scene().services().settings;
    if (!d || !settings) return;
    int bg = settings->getInt("bg", 1);
    // A stored value outside 1 to 3 makes the press do nothing.
    if (bg < 1 || bg > 3) return;
    // Cycles 1, 2, 3 and back: 3 % 3 + 1 is 1.
    int next = bg % 3 + 1;
    settings->setInt("bg", next);
    d->setBackground(next, &gameObject());
}

void cameraButton::OnClickXButton() {
    callShowInit();
    display* d = display::of(scene());
    if (!d) return;
    // OnClickThingsButton hides the banner without touching bannerHiden, and display::update acts
    // only when that flag changes, so the banner has to be brought back here. It stays hidden if
    // the view is looking high.
    if (!d->bannerHiden)
        if (admob* ads = admob::of(scene())) ads->ShowBanner();
    setActive(d->invList, false);
    setActive(d->invLines[0], false);
    setActive(d->invLines[1], false);
    setActive(d->invBG, false);
    gameObject().setActive(false);
}

void cameraButton::onPauseClick() {
    eng::Clock& c = clock();
    c.setPaused(!c.paused());
    // Read after the toggle, so picture 1 and the step button go with the world now being paused.
    if (eng::Image* image = pauseImage.get()) image->sprite = pauseSprites[c.paused() ? 1 : 0];
    if (eng::GameObject* step = stepButton.get()) step->setActive(c.paused());
}

void cameraButton::onStepClick() { clock().stepOnce(); }

void cameraButton::OnClickThingsButton() {
    callShowInit();
    display* d = display::of(scene());
    if (!d) return;
    // The list covers the bottom of the screen: no banner over it, whatever the camera says.
    if (admob* ads = admob::of(scene())) ads->HideBanner();
    setActive(d->invList, true);
    setActive(d->invLines[0], true);
    setActive(d->invLines[1], true);
    setActive(d->invBG, true);
    setActive(d->xButton, true);
}

// Needs both display's adReady and a loaded interstitial. If the timer is ready but nothing is
// loaded, adReady stays set and a later press tries again.
void cameraButton::callShowInit() {
    eng::Services& services = scene().services();
    if (services.platform && services.platform->id() == eng::PlatformId::WindowsEditor) return;
    display* d = display::of(scene());
    admob* ads = admob::of(scene());
    if (!d || !ads || !d->adReady || !ads->interstitialLoaded()) return;
    d->showAd();
    // Clearing this lets display::update count towards kAdInterval again; the timer stands still
    // while adReady is set.
    d->adReady = false;
}

ENG_DEFINE_INSPECT(cameraButton, CAMERA_BUTTON_FIELDS)

}  // namespace game
