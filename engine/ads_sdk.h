// The mobile advertising SDK as the game sees it. The desktop has none (NoAdsSdk: nothing ever
// loads); tests use a fake that records calls.
#pragma once
#include <string>

#include "engine/math.h"

namespace eng {

struct DrawList;

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    // Interstitials: handles are small positive integers; 0 means none.
    virtual int createInterstitial(const std::string& adUnitId) = 0;
    virtual void loadInterstitial(int handle) = 0;
    virtual bool isInterstitialLoaded(int handle) const = 0;
    virtual void showInterstitial(int handle) = 0;
    // Banner of the standard size at the bottom of the screen.
    virtual int createBanner(const std::string& adUnitId) = 0;
    virtual void loadBanner(int handle) = 0;
    virtual void hideBanner(int handle) = 0;
    virtual void showBanner(int handle) = 0;
    // Takes the banner off the screen for good; its handle means nothing afterwards.
    virtual void destroyBanner(int handle) = 0;
    // Called once per frame by the application (demo SDKs animate here).
    virtual void update(float unscaledDt) { (void)unscaledDt; }
    // Desktop demo only: draws what the SDK shows over the game (banner strip, interstitial
    // card) ...
    virtual void drawOverlay(DrawList& out) const { (void)out; }
    // ... and takes a tap on it: a touch that began at pos (screen pixels) and that the SDK
    // took never reaches the game.
    virtual bool takeTouch(Vec2 pos) { (void)pos; return false; }
};

class NoAdsSdk : public AdsSdk {
public:
    int createInterstitial(const std::string&) override { return 0; }
    void loadInterstitial(int) override {}
    bool isInterstitialLoaded(int) const override { return false; }
    void showInterstitial(int) override {}
    int createBanner(const std::string&) override { return 0; }
    void loadBanner(int) override {}
    void hideBanner(int) override {}
    void showBanner(int) override {}
    void destroyBanner(int) override {}
};

}  // namespace eng
