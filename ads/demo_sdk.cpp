/*
 * Simulates an ad network in memory, with ads kept in two maps keyed by handle. A load request
 * only marks an interstitial as pending; update counts it down and makes it showable, so without
 * regular updates none ever appears. Showing one sets showing_, which drawOverlay turns into a
 * card and takeTouch clears. Calls with an unknown handle do nothing. drawOverlay also records the
 * screen size that takeTouch needs to place the banner.
 */
#include "ads/demo_sdk.h"

#include "engine/render.h"

namespace game {

int DemoAdsSdk::createInterstitial(const std::string&) {
    // Both kinds of ad draw from this one counter, so a banner's handle never matches an
    // interstitial. It starts at 1, leaving 0 free to mean none.
    int h = next_++;
    interstitials_[h] = {};
    return h;
}

void DemoAdsSdk::loadInterstitial(int handle) {
    auto it = interstitials_.find(handle);
    // A request while one is pending does not push the pending one back: each request is
    // served 3 s after it was made, so the earliest one wins.
    if (it == interstitials_.end() || it->second.loaded || it->second.requested) return;
    it->second.requested = true;
    it->second.wait = kLoadTime;
}

bool DemoAdsSdk::isInterstitialLoaded(int handle) const {
    auto it = interstitials_.find(handle);
    return it != interstitials_.end() && it->second.loaded;
}

void DemoAdsSdk::showInterstitial(int handle) {
    // As on a phone, a show with nothing loaded does nothing, and a shown one is used up.
    auto it = interstitials_.find(handle);
    if (it == interstitials_.end() || !it->second.loaded || showing_) return;
    // Clearing this at show time lets a new load request count down while the card is still up.
    it->second.loaded = false;
    showing_ = handle;
}

int DemoAdsSdk::createBanner(const std::string&) {
    int h = next_++;
    banners_[h] = {};
    return h;
}

void DemoAdsSdk::loadBanner(int handle) {
    if (auto it = banners_.find(handle); it != banners_.end()) it->second.loaded = true;
}

void DemoAdsSdk::hideBanner(int handle) {
    // The flag is separate from loaded, so a banner hidden before it loads stays hidden
    // afterwards.
    if (auto it = banners_.find(handle); it != banners_.end()) it->second.hidden = true;
}

void DemoAdsSdk::showBanner(int handle) {
    if (auto it = banners_.find(handle); it != banners_.end()) it->second.hidden = false;
}

void DemoAdsSdk::destroyBanner(int handle) { banners_.erase(handle); }

bool DemoAdsSdk::bannerVisible() const {
    for (const auto& [h, b] : banners_)
        if (b.loaded && !b.hidden) return true;
    return false;
}

void DemoAdsSdk::update(float unscaledDt) {
    // Written as a negation so that NaN is rejected too; it would poison wait, and the ad would
    // stay pending forever.
    if (!(unscaledDt > 0)) return;
    for (auto& [h, ad] : interstitials_) {
        if (!ad.requested) continue;
        ad.wait -= unscaledDt;
        if (ad.wait <= 0) {
            ad.requested = false;
            ad.loaded = true;
        }
    }
}

void DemoAdsSdk::drawOverlay(eng::DrawList& out) const {
    // Without a fallback, a zero height would put the strip at y = -50. At 720 it starts at 670,
    // and takeTouch claims taps from there down.
    const eng::Vec2 screen = out.screenSize.x > 0 ? out.screenSize : eng::Vec2(1280, 720);
    screen_ = screen;
    auto rect = [&](eng::Rect r, eng::Color c) {
        eng::UIDraw d;
        d.rect = r;
        d.color = c;
        out.ui.push_back(std::move(d));
    };
    auto text = [&](eng::Rect r, std::string s, float size, eng::Color c) {
        eng::UIDraw d;
        d.rect = r;
        d.text = std::move(s);
        d.fontSize = size;
        d.color = c;
        out.ui.push_back(std::move(d));
    };
    if (bannerVisible() && !showing_) {
        eng::Rect strip{0, screen.y - kBannerHeight, screen.x, kBannerHeight};
        rect(strip, eng::Color::hex(0xfafafa));
        rect({0, strip.y, screen.x, 2}, eng::Color::hex(0x9e9e9e));
        text(strip, "Advertisement  -  demo banner", 22, eng::Color::hex(0x424242));
    }
    if (showing_) {
        rect({0, 0, screen.x, screen.y}, eng::Color(0.05f, 0.05f, 0.08f, 0.96f));
        eng::Rect card{screen.x * 0.15f, screen.y * 0.15f, screen.x * 0.7f, screen.y * 0.7f};
        rect(card, eng::Color::hex(0xffca28));
        text({card.x, card.y + card.h * 0.3f, card.w, 60}, "Advertisement", 54, eng::Color::hex(0x212121));
        text({card.x, card.y + card.h * 0.55f, card.w, 40}, "A demo interstitial. Tap anywhere to close.", 26,
             eng::Color::hex(0x424242));
    }
}

bool DemoAdsSdk::takeTouch(eng::Vec2 pos) {
    if (showing_) {
        showing_ = 0;
        return true;
    }
    // A tap on the banner goes to the advertiser, never to the game underneath.
    return bannerVisible() && pos.y >= screen_.y - kBannerHeight;
}

}  // namespace game
