#include "world/display.h"

#include <limits>

#include "ads/admob.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "world/action_buttons.h"
#include "world/cameraButton.h"
#include "world/camera_limits.h"
#include "world/freeze.h"
#include "world/rope_tool.h"
#include "world/slow_motion.h"

namespace game {

namespace {

// The view's lower edge above this line looks at the sky: the banner would hide nothing.
constexpr float kBannerThreshold = -7.53f;
constexpr float kAdInterval = 50.0f;
constexpr float kPanDepth = -10.0f;
// A followed thing: the camera closes this share of the distance to it a second.
constexpr float kFollowRate = 4.0f;

constexpr eng::Color kBackgroundColours[3] = {
    {0.06603771f, 0.06603771f, 0.06603771f, 1},
    {0.3015308f, 0.8301887f, 0.7526523f, 1},
    {0.2431373f, 0.282353f, 0.4156863f, 1},
};

bool over(const Ref<GameObject>& button) {
    GameObject* o = button.get();
    cameraButton* b = o ? o->get<cameraButton>() : nullptr;
    return b && b->over;
}


}  // namespace

display* display::of(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? cam->gameObject().get<display>() : nullptr;
}

void display::awake() {
    eng::Services& services = scene().services();
    globalGame = services.configValue("store.android");
    if (services.platform && services.platform->id() == eng::PlatformId::IPhone) {
        globalGame = services.configValue("store.ios");
        services.platform->setTargetFrameRate(60);
    }
    int bg = services.settings ? services.settings->getInt("bg", 1) : 1;
    setBackground(bg, bgButton.get());
    if (eng::Camera* cam = camera()) camHeight = 2 * cam->shownHalfHeight();
}

eng::Camera* display::camera() const {
    // display sits on the main camera; during the scene's set-up that camera may not count as
    // live yet, so look on the own object first.
    if (eng::Camera* own = gameObject().get<eng::Camera>()) return own;
    return scene().mainCamera();
}

bool display::setBackground(int bg, GameObject* button) {
    if (bg < 1 || bg > 3) return false;
    if (button)
        if (auto* image = button->get<eng::Image>()) image->color = kBackgroundColours[bg - 1];
    for (size_t i = 0; i < bgs.size(); ++i)
        if (GameObject* o = bgs[i].get()) o->setActive(int(i) == bg - 1);
    return true;
}

void display::update() {
    eng::Camera* cam = camera();
    if (!cam) return;
    GameObject& camObj = cam->gameObject();
    float dt = clock().deltaTime();

    // 1. Banner: hidden while the view looks high, on the change only.
    admob* ads = gameObject().get<admob>();
    float lowerEdge = camObj.position().y - 0.5f * camHeight;
    if (lowerEdge > kBannerThreshold) {
        if (!bannerHiden) {
            bannerHiden = true;
            if (ads) ads->HideBanner();
        }
    } else if (bannerHiden) {
        bannerHiden = false;
        if (ads) ads->ShowBanner();
    }

    // 2. Camera height: what the screen shows.
    camHeight = 2 * cam->shownHalfHeight();

    // 3. End of slow motion, counted in scaled time.
    countSlowMotion(scene(), dt);

    // 4. Interstitial timer: the test comes before the count, so readiness shows a frame late.
    if (adTimer < kAdInterval) {
        if (!adReady) adTimer += dt;
    } else if (!adReady) {
        adReady = true;
        adTimer = 0;
    }

    // 5. A pinch, else zoom stepping, else a one-finger pan. Two fingers on the world with
    // nothing held pinch; the world point between them stays under them (a two-finger pan) and
    // a pinch stops a zoom the buttons started.
    bool holding = pressedInst.get() != nullptr;
    pinch_.follow(holding ? nullptr : input().worldTouch(0), holding ? nullptr : input().worldTouch(1));
    if (pinch_.ended() && move)
        if (const eng::Touch* left = input().worldTouch(0); left && left->down()) {
            // In pan mode the first finger, still down, pans on from where the pinch left the view.
            pressedPos = cam->screenToWorld(left->position);
            cameraPos = camObj.position().xy();
            pressedMove = true;
        }
    float h = cam->halfHeight;
    if (pinch_.active()) {
        zoomIn = zoomOut = false;
        pinch(*cam);
    } else if (zoomIn) {
        if (h > orthSize && h > kZoomInFloor) cam->halfHeight = h - kZoomStep;
        else zoomIn = false;
    } else if (zoomOut) {
        if (h < orthSize && h < kZoomOutCeiling) cam->halfHeight = h + kZoomStep;
        else zoomOut = false;
    } else if (const eng::Touch* finger = move ? input().worldTouch(0) : nullptr) {
        const eng::Touch& touch = *finger;
        if (touch.phase == eng::TouchPhase::Began && !over(zoomI) && !over(zoomO)) {
            pressedPos = cam->screenToWorld(touch.position);
            cameraPos = camObj.position().xy();
            pressedMove = true;
        }
        if (touch.phase == eng::TouchPhase::Ended) {
            pressedMove = false;
        } else if (pressedMove) {
            eng::Vec2 p = cam->screenToWorld(touch.position);
            eng::Vec2 c = camObj.position().xy();
            eng::Vec2 d = (p - c) - (pressedPos - cameraPos);
            camObj.setPosition(eng::Vec3(eng::clamp(cameraPos.x - d.x, kPanMinX, kPanMaxX),
                                         eng::clamp(cameraPos.y - d.y, kPanMinY, kPanMaxY), kPanDepth));
        }
    }

    // 6. A followed thing stays in view: the camera goes a share of the way to it each frame,
    // within the pan limits. Panning or zooming stops it.
    if (pinch_.active() || zoomIn || zoomOut || pressedMove) followed.reset();
    if (GameObject* f = followed.get(); f && !f->destroyScheduled()) {
        eng::Vec2 c = camObj.position().xy(), to = f->position().xy();
        eng::Vec2 next = c + (to - c) * std::min(1.0f, kFollowRate * clock().unscaledDeltaTime());
        camObj.setPosition(eng::Vec3(eng::clamp(next.x, kPanMinX, kPanMaxX), eng::clamp(next.y, kPanMinY, kPanMaxY),
                                     camObj.position().z));
    } else if (f) {
        followed.reset();
    }

    // 7. The rope tool on the world's faces, then the lines and the frozen marks, once
    // everything has moved.
    ropeWorldTouchStep(*this);
    ropeUpkeep(*this);
    frozenUpkeep(*this);
}

void display::pinch(eng::Camera& cam) {
    GameObject& camObj = cam.gameObject();
    if (pinch_.began()) {
        pinchHalfHeight_ = cam.halfHeight;
        pinchAnchor_ = cam.screenToWorld(pinch_.startMidpoint());
    }
    float scale = pinch_.scale();
    if (scale > 0) cam.halfHeight = eng::clamp(pinchHalfHeight_ / scale, kZoomInFloor, kZoomOutCeiling);
    eng::Vec2 c = camObj.position().xy() + (pinchAnchor_ - cam.screenToWorld(pinch_.midpoint()));
    camObj.setPosition(eng::Vec3(eng::clamp(c.x, kPanMinX, kPanMaxX), eng::clamp(c.y, kPanMinY, kPanMaxY), kPanDepth));
}

GameObject* display::getNearestStick(eng::Vec2 currentPos) {
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GameObject* torso : scene().findAllWithTag("telo1")) {
        float d = eng::distance(torso->position().xy(), currentPos);
        if (d < best) {
            best = d;
            nearest = torso;
        }
    }
    return nearest;
}

void display::otherButtonsOff() {
    // The firecracker buttons stay: they leave only when pressed.
    for (const ActionButton& row : actionButtons())
        if (row.hiddenByOtherButtonsOff)
            if (GameObject* o = (this->*row.button).get()) o->setActive(false);
}

void display::showAd() {
    if (admob* ads = gameObject().get<admob>()) {
        ads->showInit();
        ads->loadNewAd();
    }
}

ENG_DEFINE_INSPECT(display, DISPLAY_FIELDS)

}  // namespace game
