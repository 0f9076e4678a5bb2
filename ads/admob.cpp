#include "ads/admob.h"

#include "engine/ads_sdk.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace game {

namespace {
// After a show the SDK gets a second load request once this much scaled time has passed.
constexpr float kReloadWait = 2.0f;
}  // namespace

admob* admob::of(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? cam->gameObject().get<admob>() : nullptr;
}

eng::AdsSdk* admob::sdk() const { return scene().services().ads; }

void admob::start() {
    canContinue = false;
    eng::Services& services = scene().services();
    eng::AdsSdk* ads = sdk();
    eng::PlatformId platform = services.platform ? services.platform->id() : eng::PlatformId::Other;
    std::string unit;
    if (platform == eng::PlatformId::Android) {
        unit = services.configValue("ads.android.interstitial");
        canContinue = true;
    } else if (platform == eng::PlatformId::IPhone) {
        unit = services.configValue("ads.ios.interstitial");
        canContinue = true;
    }
    if (ads) interstitial = ads->createInterstitial(unit);
    // Off the phones the interstitial exists only so that showAd has something to address.
    if (!canContinue) return;
    if (ads) ads->loadInterstitial(interstitial);
    RequestBanner();
}

void admob::RequestBanner() {
    eng::Services& services = scene().services();
    eng::PlatformId platform = services.platform ? services.platform->id() : eng::PlatformId::Other;
    std::string unit;
    if (platform == eng::PlatformId::Android) unit = services.configValue("ads.android.banner");
    else if (platform == eng::PlatformId::IPhone) unit = services.configValue("ads.ios.banner");
    eng::AdsSdk* ads = sdk();
    if (unit.empty() || !ads) return;
    bannerView = ads->createBanner(unit);
    // A loaded banner shows itself; it is never shown explicitly here.
    ads->loadBanner(bannerView);
}

void admob::update() {
    if (!loadGo) return;
    loadTimer += clock().deltaTime();
    if (loadTimer > kReloadWait) {
        loadNewAd();
        loadGo = false;
        loadTimer = 0;
    }
}

void admob::onSceneUnload() {
    eng::AdsSdk* ads = sdk();
    if (ads && bannerView) ads->destroyBanner(bannerView);
    bannerView = 0;
}

void admob::loadNewAd() {
    if (eng::AdsSdk* ads = sdk()) ads->loadInterstitial(interstitial);
}

void admob::HideBanner() {
    if (!canContinue) return;
    if (eng::AdsSdk* ads = sdk()) ads->hideBanner(bannerView);
}

void admob::ShowBanner() {
    if (!canContinue) return;
    if (eng::AdsSdk* ads = sdk()) ads->showBanner(bannerView);
}

void admob::showInit() {
    // The SDK ignores a show while nothing is loaded.
    if (eng::AdsSdk* ads = sdk()) ads->showInterstitial(interstitial);
    loadGo = true;
}

bool admob::interstitialLoaded() const {
    eng::AdsSdk* ads = sdk();
    return ads && ads->isInterstitialLoaded(interstitial);
}

ENG_DEFINE_INSPECT(admob, ADMOB_FIELDS)

}  // namespace game
