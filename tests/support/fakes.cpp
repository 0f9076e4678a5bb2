/*
 * Logs the ad calls in order, so that a test can count them by name, and hands out the handles.
 */
#include "tests/support/fakes.h"

#include <algorithm>

size_t FakeAdsSdk::count(const std::string& what) const {
    return size_t(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
}

int FakeAdsSdk::createInterstitial(const std::string& adUnitId) {
    // Both kinds of ad draw on one counter, so an interstitial and then a banner get 1 and 2.
    int h = nextHandle_++;
    calls.push_back({"createInterstitial", h, adUnitId});
    return h;
}

void FakeAdsSdk::showInterstitial(int handle) {
    calls.push_back({"showInterstitial", handle, {}});
    if (interstitialLoaded) {
        ++interstitialsShown;
        interstitialLoaded = false;
    }
}

int FakeAdsSdk::createBanner(const std::string& adUnitId) {
    int h = nextHandle_++;
    calls.push_back({"createBanner", h, adUnitId});
    return h;
}
