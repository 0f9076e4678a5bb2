// Banner and interstitial advertising over the SDK the platform provides (none on the
// desktop). Sits on the main camera's object beside display; display and the toolbar drive
// the pacing, this class only talks to the SDK.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"

namespace eng { class AdsSdk; class Scene; }

namespace game {

// interstitial, bannerView: SDK handles, 0 until start. loadGo: a reload is due once loadTimer
// passes the wait. canContinue: a phone, so the banner may be hidden and shown.
#define ADMOB_FIELDS(X) \
    X(int, interstitial, 0) \
    X(int, bannerView, 0) \
    X(bool, loadGo, false) \
    X(float, loadTimer, 0) \
    X(bool, canContinue, false)

class admob : public eng::Behaviour {
public:
    ADMOB_FIELDS(ENG_FIELD)

    // The admob on the scene's main camera, or null.
    static admob* of(eng::Scene& scene);

    void start() override;
    void update() override;
    // The banner belongs to the sandbox: leaving it takes the banner away, so the menu shows
    // none and the next visit's banner is the only one.
    void onSceneUnload() override;

    void loadNewAd();
    void RequestBanner();
    void HideBanner();
    void ShowBanner();
    void showInit();
    bool interstitialLoaded() const;

    void inspect(eng::Inspector& out) const override;

private:
    eng::AdsSdk* sdk() const;
};

}  // namespace game
