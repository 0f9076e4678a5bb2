// Stand-ins for the platform services in game tests: they record what the game asked for and
// let a test decide what the platform answers.
#pragma once
#include <string>
#include <vector>

#include "engine/ads_sdk.h"
#include "engine/services.h"

class FakePlatform : public eng::Platform {
public:
    eng::PlatformId platformId = eng::PlatformId::Android;
    bool acceptLinks = true;
    std::vector<std::string> openedLinks;
    std::vector<int> frameRateRequests;

    eng::PlatformId id() const override { return platformId; }
    bool openUrl(const std::string& url) override {
        openedLinks.push_back(url);
        return acceptLinks;
    }
    void setTargetFrameRate(int fps) override {
        frameRateRequests.push_back(fps);
        frameRate_ = fps;
    }
    int targetFrameRate() const override { return frameRate_; }

private:
    int frameRate_ = -1;
};

// Records every call. An interstitial counts as loaded while `interstitialLoaded` is set; a
// show of a loaded one uses it up (as a phone SDK does), a show of none is recorded and does
// nothing else.
class FakeAdsSdk : public eng::AdsSdk {
public:
    struct Call {
        std::string what;  // "createInterstitial", "loadInterstitial", "showInterstitial", "createBanner",
                           // "loadBanner", "hideBanner", "showBanner", "destroyBanner"
        int handle = 0;
        std::string adUnit;
    };
    std::vector<Call> calls;
    bool interstitialLoaded = false;
    int interstitialsShown = 0;  // shows that found one loaded

    size_t count(const std::string& what) const;
    void clearCalls() { calls.clear(); }

    int createInterstitial(const std::string& adUnitId) override;
    void loadInterstitial(int handle) override { calls.push_back({"loadInterstitial", handle, {}}); }
    bool isInterstitialLoaded(int) const override { return interstitialLoaded; }
    void showInterstitial(int handle) override;
    int createBanner(const std::string& adUnitId) override;
    void loadBanner(int handle) override { calls.push_back({"loadBanner", handle, {}}); }
    void hideBanner(int handle) override { calls.push_back({"hideBanner", handle, {}}); }
    void showBanner(int handle) override { calls.push_back({"showBanner", handle, {}}); }
    void destroyBanner(int handle) override { calls.push_back({"destroyBanner", handle, {}}); }

private:
    int nextHandle_ = 1;
};
