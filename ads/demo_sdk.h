// A stand-in advertising SDK for trying the pacing on the desktop (`--ads demo`): an
// interstitial counts as loaded 3 s after each load request, showing it covers the screen with
// a card marked "Advertisement" until a tap closes it, and a loaded banner is a strip along the
// bottom edge. It never goes near a network.
#pragma once
#include <map>
#include <string>

#include "engine/ads_sdk.h"

namespace game {

class DemoAdsSdk : public eng::AdsSdk {
public:
    static constexpr float kLoadTime = 3.0f;   // seconds of wall-clock time
    static constexpr float kBannerHeight = 50;  // screen pixels

    int createInterstitial(const std::string& adUnitId) override;
    void loadInterstitial(int handle) override;
    bool isInterstitialLoaded(int handle) const override;
    void showInterstitial(int handle) override;
    int createBanner(const std::string& adUnitId) override;
    void loadBanner(int handle) override;
    void hideBanner(int handle) override;
    void showBanner(int handle) override;
    void destroyBanner(int handle) override;

    void update(float unscaledDt) override;
    void drawOverlay(eng::DrawList& out) const override;
    bool takeTouch(eng::Vec2 pos) override;

    bool showing() const { return showing_ != 0; }
    bool bannerVisible() const;

private:
    struct Interstitial {
        bool requested = false;
        float wait = 0;  // time left until it counts as loaded
        bool loaded = false;
    };
    struct Banner {
        bool loaded = false;
        bool hidden = false;
    };
    int next_ = 1;
    std::map<int, Interstitial> interstitials_;
    std::map<int, Banner> banners_;
    int showing_ = 0;  // the interstitial on screen, 0 for none
    // Remembered from the last overlay drawn, for telling a banner tap.
    mutable eng::Vec2 screen_{1280, 720};
};

}  // namespace game
