// The scenario fixture: the real game (content::gameScenes) on fake services, with scene 1,
// the sandbox, loaded at once. Frames are a fixed 1/60 s of wall-clock time; the screen is
// 1280x720 unless the options give another. Input goes through the engine's touch input
// exactly as a finger's would.
//
//   Scenario s;                          // Android, empty settings, seed 1
//   s.press("crateSlot"); s.step(30);    // spawn from the inventory
//   s.touchDown({0, -5}); s.dragTo({3, -2}, 10); s.release();
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/catalogue.h"
#include "engine/audio.h"
#include "engine/game.h"
#include "engine/settings.h"
#include "tests/support/fakes.h"

namespace game { class display; class admob; }

struct ScenarioOptions {
    eng::PlatformId platform = eng::PlatformId::Android;
    // Stored before the scene starts (e.g. {"bg", 3}).
    eng::SettingValues settings;
    uint64_t seed = 1;
    // A real settings file in a fresh temporary folder instead of memory.
    bool fileSettings = false;
    // Deployment values; the defaults give every key a harmless local value.
    std::map<std::string, std::string> config = defaultConfig();
    int scene = 1;
    // Downloads and picture decoding, owned by the test; none by default, so the promotion
    // panel asks nobody for anything.
    eng::Http* http = nullptr;
    eng::ImageDecoder* images = nullptr;
    // The screen in dp, device pixels per dp and the notch's insets: 1280x720 by default, a
    // view of 1280x720 pixels one dp each.
    eng::Vec2 screen{1280, 720};
    float density = 1;
    eng::Insets safeArea;
    // Saved scenes and their pictures, owned by the test; none by default (nothing is kept).
    eng::Storage* storage = nullptr;
    eng::ViewPicture* pictures = nullptr;
    // Families of things the sandbox offers after the game's own (a test's new thing).
    std::vector<content::Family> addedThings;

    static std::map<std::string, std::string> defaultConfig();
};

class Scenario {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Scenario(ScenarioOptions options = {});
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    eng::Game& game() { return *game_; }
    eng::Scene& scene() { return game_->scene(); }
    // The scene controller and the advertising controller; fail the test when absent.
    game::display& disp();
    game::admob& admob();
    FakeAdsSdk& ads() { return ads_; }
    eng::RecordingMixer& mixer() { return mixer_; }
    FakePlatform& platform() { return platform_; }
    eng::Settings& settings() { return *settings_; }
    // The temporary folder of a file-backed run (empty otherwise).
    const std::filesystem::path& dataDir() const { return dataDir_; }

    enum class Registry { No, Yes };
    // Spawns a template from the scene's store at a world point, depth 100 like an inventory
    // slot. With Registry::Yes the copy is also added to display's globalList, as a slot
    // would; no sound is played. Fails the test and gives null for an unknown name.
    eng::GameObject* spawn(const std::string& templateName, eng::Vec2 worldPos, Registry registry = Registry::No);

    // Finger 0, given in world units through the camera as it is now, or in screen pixels.
    // touchDown puts the finger down and runs one frame (the frame of Began).
    void touchDown(eng::Vec2 world);
    void touchDownScreen(eng::Vec2 screen);
    // Moves the finger in a straight screen-space line to the target (world: converted once,
    // with the camera as it is when the drag starts), one step per frame, running `frames`
    // frames (at least one).
    void dragTo(eng::Vec2 world, int frames);
    void dragToScreen(eng::Vec2 screen, int frames);
    // Lifts or cancels the finger and runs one frame (the frame of Ended / Cancelled).
    void release();
    void cancelTouch();
    bool fingerDown() const { return fingerDown_; }
    eng::Vec2 fingerScreen() const { return finger_; }

    // Any finger, in screen pixels. These only tell the input, so that several fingers can
    // move in one frame: step() runs it. A finger lifts where it last was.
    void put(int finger, eng::Vec2 screen);
    void move(int finger, eng::Vec2 screen);
    void lift(int finger);
    eng::Vec2 at(int finger) const;

    // Presses the UI button on the active object of that name, between frames; fails the
    // test when there is none.
    void press(const std::string& buttonObjectName);
    // The active object of that name, failing the test when there is none.
    eng::GameObject& object(const std::string& name);

    void step(int frames = 1);
    // Runs frames until this much scaled time has passed (the time scale may change on the way).
    void stepSeconds(float scaledSeconds);

    eng::Vec2 worldToScreen(eng::Vec2 world) const;
    eng::Vec2 screenToWorld(eng::Vec2 screen) const;

private:
    ScenarioOptions options_;
    FakePlatform platform_;
    FakeAdsSdk ads_;
    eng::RecordingMixer mixer_;
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::Settings> settings_;
    eng::Services services_;
    std::unique_ptr<eng::Game> game_;
    eng::Vec2 finger_;
    bool fingerDown_ = false;
    std::map<int, eng::Vec2> fingers_;  // where each finger other than 0 last was
};
