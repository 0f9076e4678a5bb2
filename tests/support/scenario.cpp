/*
 * Runs the game for a test: the constructor wires the fakes and options into the services, builds
 * the game and loads the scene, after which the test drives it frame by frame. Touch helpers that
 * take no finger number act on finger 0 and run frames themselves, while put, move and lift only
 * tell the input and wait for step(). World positions become screen pixels through the main camera
 * before they reach the input.
 */
#include "tests/support/scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/admob.h"
#include "content/sandbox_room.h"
#include "content/scenes.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/display.h"

std::map<std::string, std::string> ScenarioOptions::defaultConfig() {
    return {
        {"store.android", "https://store.invalid/android"},
        {"store.ios", "https://store.invalid/ios"},
        {"ads.android.interstitial", "test-android-interstitial"},
        {"ads.ios.interstitial", "test-ios-interstitial"},
        {"ads.android.banner", "test-android-banner"},
        {"ads.ios.banner", "test-ios-banner"},
        {"promo.text1", "http://127.0.0.1:9/promo1.txt"},
        {"promo.text2", "http://127.0.0.1:9/promo2.txt"},
    };
}

Scenario::Scenario(ScenarioOptions options) : options_(std::move(options)) {
    platform_.platformId = options_.platform;
    if (options_.fileSettings) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sandbox-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and returns null on failure, in which case dataDir_
        // stays empty and the destructor deletes nothing.
        if (char* made = mkdtemp(pattern.data())) dataDir_ = made;
        settings_ = std::make_unique<eng::FileSettings>(dataDir_);
    } else {
        settings_ = std::make_unique<eng::MemorySettings>();
    }
    for (const auto& [key, value] : options_.settings) settings_->set(key, value);

    // The services hold plain pointers to members of this fixture and to objects the test owns, so
    // all of these must outlive game_.
    services_.platform = &platform_;
    services_.settings = settings_.get();
    services_.mixer = &mixer_;
    services_.ads = &ads_;
    services_.http = options_.http;
    services_.images = options_.images;
    services_.storage = options_.storage;
    services_.pictures = options_.pictures;
    services_.config = options_.config;
    game_ = std::make_unique<eng::Game>(services_, content::gameScenes(options_.addedThings), options_.seed);
    game_->input().setWidestAspect(content::room::kWidestAspect);
    // The display is set before the scene loads, so that the scene starts with the screen the test
    // asked for.
    game_->input().setDisplay(options_.screen, options_.density, options_.safeArea);
    game_->loadSceneNow(options_.scene);
}

Scenario::~Scenario() {
    // The game goes first, while its services and the settings folder still exist.
    game_.reset();
    if (!dataDir_.empty()) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

game::display& Scenario::disp() {
    game::display* d = game::display::of(scene());
    if (!d) {
        ADD_FAILURE() << "the scene has no display";
        // ADD_FAILURE only records the failure; the throw is needed because there is no object to
        // return a reference to.
        throw std::runtime_error("no display");
    }
    return *d;
}

game::admob& Scenario::admob() {
    game::admob* a = game::admob::of(scene());
    if (!a) {
        ADD_FAILURE() << "the scene has no admob";
        throw std::runtime_error("no admob");
    }
    return *a;
}

eng::GameObject* Scenario::spawn(const std::string& templateName, eng::Vec2 worldPos, Registry registry) {
    eng::GameObject* copy = scene().spawn(templateName, eng::Vec3(worldPos, 100));
    if (!copy) {
        ADD_FAILURE() << "no template named " << templateName;
        return nullptr;
    }
    if (registry == Registry::Yes) disp().globalList.push_back(copy);
    return copy;
}

eng::Vec2 Scenario::worldToScreen(eng::Vec2 world) const {
    eng::Camera* cam = game_->scene().mainCamera();
    return cam ? cam->worldToScreen(world) : world;
}

eng::Vec2 Scenario::screenToWorld(eng::Vec2 screen) const {
    eng::Camera* cam = game_->scene().mainCamera();
    return cam ? cam->screenToWorld(screen) : screen;
}

void Scenario::touchDown(eng::Vec2 world) { touchDownScreen(worldToScreen(world)); }

void Scenario::touchDownScreen(eng::Vec2 screen) {
    finger_ = screen;
    fingerDown_ = true;
    game_->input().fingerDown(0, screen);
    step(1);
}

void Scenario::dragTo(eng::Vec2 world, int frames) { dragToScreen(worldToScreen(world), frames); }

void Scenario::dragToScreen(eng::Vec2 screen, int frames) {
    if (frames < 1) frames = 1;
    // The start is copied because finger_ changes in the loop. From x = 100 to 400 in 3 frames the
    // finger visits 200, 300 and 400, the last exactly on the target.
    eng::Vec2 from = finger_;
    for (int i = 1; i <= frames; ++i) {
        finger_ = from + (screen - from) * (float(i) / float(frames));
        game_->input().fingerMove(0, finger_);
        step(1);
    }
}

void Scenario::release() {
    fingerDown_ = false;
    game_->input().fingerUp(0, finger_);
    step(1);
}

void Scenario::put(int finger, eng::Vec2 screen) {
    // Finger 0 also updates finger_, so dragTo and release can carry on from a touch begun here.
    if (finger == 0) {
        finger_ = screen;
        fingerDown_ = true;
    }
    fingers_[finger] = screen;
    game_->input().fingerDown(finger, screen);
}

void Scenario::move(int finger, eng::Vec2 screen) {
    if (finger == 0) finger_ = screen;
    fingers_[finger] = screen;
    game_->input().fingerMove(finger, screen);
}

void Scenario::lift(int finger) {
    if (finger == 0) fingerDown_ = false;
    game_->input().fingerUp(finger, at(finger));
}

eng::Vec2 Scenario::at(int finger) const {
    if (finger == 0) return finger_;
    auto it = fingers_.find(finger);
    // A finger that was never put down is reported at the default position.
    return it == fingers_.end() ? eng::Vec2() : it->second;
}

void Scenario::cancelTouch() {
    fingerDown_ = false;
    game_->input().fingerCancel(0);
    step(1);
}

eng::GameObject& Scenario::object(const std::string& name) {
    eng::GameObject* o = scene().find(name);
    if (!o) {
        ADD_FAILURE() << "no active object named " << name;
        throw std::runtime_error("no object " + name);
    }
    return *o;
}

void Scenario::press(const std::string& buttonObjectName) {
    eng::GameObject* o = scene().find(buttonObjectName);
    eng::Button* b = o ? o->get<eng::Button>() : nullptr;
    if (!b) {
        ADD_FAILURE() << "no active button named " << buttonObjectName;
        // Unlike object(), this lets the test go on after the failure.
        return;
    }
    b->press();
}

void Scenario::step(int frames) {
    for (int i = 0; i < frames; ++i) game_->frame(kFrame);
}

void Scenario::stepSeconds(float scaledSeconds) {
    // Scaled time is measured, not frames: 0.5 seconds takes about 30 frames at normal speed and
    // about 60 at half speed. The small tolerance keeps rounding from adding a frame, and a
    // request of zero runs none.
    double start = scene().clock().time();
    // A frame limit keeps a time scale of zero from hanging the test.
    for (int guard = 0; scene().clock().time() - start < double(scaledSeconds) - 1e-6 && guard < 1000000; ++guard)
        game_->frame(kFrame);
}
