#include "app/run.h"

#include <SDL.h>

#include <random>

#include "app/recorder.h"
#include "app/say.h"
#include "content/world_rules.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/script_player.h"
#include "engine/ui.h"
#include "platform/sdl/event_input.h"

namespace app {

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;

int error(const std::string& message) {
    say(message);
    return 1;
}

// Draws the current frame (game, then the ads overlay) into the video's back buffer.
void render(platform::Video& video, Backends& b, eng::Game& game, eng::DrawList& list) {
    game.draw(list);
    b.ads->drawOverlay(list);
    video.render(list);
}

// The script's commands (its head was applied before the game started).
std::vector<eng::ScriptCommand> scriptCommands(const Options& o) {
    return o.parsedScript ? o.parsedScript->commands : std::vector<eng::ScriptCommand>{};
}

// Runs the script at once if there is one; shots go through `shoot`.
int runScript(const Options& o, eng::Game& game, const std::function<bool(const std::string&)>& shoot,
              eng::ScriptHttp* downloads, eng::ScriptRecorder* recorder) {
    if (o.script.empty()) return 0;
    eng::ScriptRunner runner(game, kFixedFrame, shoot);
    runner.setSpawner(content::scriptSpawn);
    runner.setDownloads(downloads);
    runner.setRecorder(recorder);
    std::string why;
    if (!runner.run(scriptCommands(o), &why)) return error(o.script + ": " + why);
    return 0;
}

bool startRecording(RunRecorder& rec, const std::string& path, const Options& o, Backends& b, eng::Game& game,
                    uint64_t seed) {
    std::string why;
    if (rec.start(path, recordingHead(o, b, game, seed), game, b.recordedHttp.get(), &why)) return true;
    say(why);
    return false;
}

int stopRecording(RunRecorder& rec) {
    std::string path = rec.path();
    if (rec.active() && !rec.stop()) return error("could not write all of the recording " + path);
    return 0;
}

// R on the desktop: a recording starts the world afresh from a new seed (a replay can only
// start where a run starts), and the next R ends it.
void toggleRecording(RunRecorder& rec, const Options& o, Backends& b, eng::Game& game) {
    if (rec.active()) {
        std::string path = rec.path();
        if (stopRecording(rec) == 0) say("recording saved: " + path + " (replay: sandbox --script " + path + ")");
        return;
    }
    std::string path = newRecordingPath(o);
    if (path.empty()) return say("no data folder to record into (try --record FILE)");
    uint64_t seed = (uint64_t(std::random_device{}()) << 32) ^ SDL_GetPerformanceCounter();
    game.random().reseed(seed);
    game.input().clear();
    game.loadSceneNow(game.sceneIndex());
    b.restartAds();
    if (startRecording(rec, path, o, b, game, seed)) say("recording to " + path + " (R stops); the world starts afresh");
}

}  // namespace

int runHeadless(const Options& o, Backends& b, eng::Game& game) {
    std::unique_ptr<platform::Video> video;  // made on the first screenshot
    eng::DrawList list;
    auto shoot = [&](const std::string& path) {
        std::string why;
        if (!video) {
            platform::Video::Options vo;
            vo.offscreen = true;
            if (!o.font.empty()) vo.fonts.text = o.font;
            if (!o.emojiFont.empty()) vo.fonts.emoji = o.emojiFont;
            video = platform::Video::open(vo, &why);
        }
        if (!video) return error(why), false;
        render(*video, b, game, list);
        if (!video->savePng(path, &why)) return error("cannot write " + path + ": " + why), false;
        return true;
    };
    RunRecorder rec;
    if (!o.record.empty() && !startRecording(rec, o.record, o, b, game, o.seed)) return 1;
    if (int rc = runScript(o, game, shoot, b.replayHttp.get(), rec.script())) return stopRecording(rec), rc;
    int frames = o.frames >= 0 ? o.frames : (o.script.empty() ? 1 : 0);
    for (int i = 0; i < frames; ++i) {
        if (rec.script()) rec.script()->frame(kFixedFrame);
        game.frame(kFixedFrame);
    }
    if (!o.screenshot.empty() && !shoot(o.screenshot)) return stopRecording(rec), 1;
    return stopRecording(rec);
}

int runWindowed(const Options& o, Backends& b, eng::Game& game) {
    platform::Video::Options vo;
    if (!o.font.empty()) vo.fonts.text = o.font;
    if (!o.emojiFont.empty()) vo.fonts.emoji = o.emojiFont;
    std::string why;
    auto video = platform::Video::open(vo, &why);
    if (!video) return error(why + " (try --headless)");
    eng::DrawList list;

    auto shoot = [&](const std::string& path) {
        render(*video, b, game, list);
        if (!video->savePng(path, &why)) return error("cannot write " + path + ": " + why), false;
        return true;
    };
    RunRecorder rec;
    if (!o.record.empty() && !startRecording(rec, o.record, o, b, game, o.seed)) return 1;

    // A script plays at its own pace, frame by frame; Space pauses it, the right arrow steps
    // it. Its input is the recording's: the player's own touches wait until it has ended.
    std::unique_ptr<eng::ScriptPlayer> replay;
    if (!o.script.empty()) {
        replay = std::make_unique<eng::ScriptPlayer>(game, scriptCommands(o), kFixedFrame, shoot);
        replay->runner().setSpawner(content::scriptSpawn);
        replay->runner().setDownloads(b.replayHttp.get());
    }
    bool replayPaused = false, replayStep = false;
    std::string title;
    auto showTitle = [&] {
        std::string t = "Stick Sandbox";
        if (replay)
            t += replayPaused ? " - replay paused at line " + std::to_string(replay->line()) + " (Space plays, Right steps)"
                              : " - replay of " + o.script;
        if (rec.active()) t += " - recording to " + rec.path();
        if (t != title) video->setTitle(title = t);
    };
    // The end of the script: its screenshot, and the end of the run when no frames follow.
    bool running = true;
    auto replayEnded = [&] {
        replay.reset();
        if (o.frames <= 0 && !o.screenshot.empty() && !shoot(o.screenshot)) return false;
        if (o.frames == 0) running = false;
        return true;
    };
    if (!replay) {
        // No frames asked for: as headless, the picture is of the scene as loaded, and the game ends.
        if (o.frames == 0) return o.screenshot.empty() || shoot(o.screenshot) ? stopRecording(rec) : 1;
    }

    platform::EventInput events;
    // The screenshot belongs to the end of the frames asked for, or to the first frame (with a
    // script, to its end).
    int shotFrame = replay && o.frames < 0 ? 0 : o.frames > 0 ? o.frames : 1;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = double(SDL_GetPerformanceFrequency());
    for (int frame = 0; running;) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        platform::EventInput::View view{video->letterbox(), video->pixelsPerPoint(), video->outputSize()};
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_F11) video->toggleFullscreen();
                if (replay) {
                    if (key == SDLK_SPACE) replayPaused = !replayPaused;
                    if (key == SDLK_RIGHT) replayPaused = replayStep = true;
                    if (key == SDLK_ESCAPE) running = false;
                    continue;
                }
                // Space pauses and resumes, the right arrow steps a paused world: the same as
                // the toolbar's buttons, pressed for the player.
                if (key == SDLK_SPACE || key == SDLK_RIGHT) {
                    std::string name = key == SDLK_SPACE ? "Pause" : "Step";
                    if (eng::Button* button = eng::scriptButton(game.scene(), name)) {
                        if (rec.script()) rec.script()->press(name);
                        button->press();
                    }
                }
                if (key == SDLK_r) toggleRecording(rec, o, b, game);
                if (key == SDLK_ESCAPE) {
                    // Esc is the phone's back button: the sandbox goes back to the menu, the
                    // menu closes the game.
                    if (game.sceneIndex() > 0) {
                        if (rec.script()) rec.script()->load(0);
                        game.loadScene(0);
                    } else {
                        running = false;
                    }
                }
            }
            if (!replay) events.handle(e, game.input(), view);
        }
        if (!running) break;
        game.input().setScreenSize(platform::kLogicalSize);

        Uint64 now = SDL_GetPerformanceCounter();
        float dt = std::min(float(double(now - last) / ticks), kLongestFrame);
        last = now;
        bool live = !replay;
        if (replay) {
            replay->runner().setRecorder(rec.script());
            if (!replayPaused || replayStep) {
                replayStep = false;
                if (!replay->nextFrame(&dt, &why)) {
                    if (replay->failed()) return stopRecording(rec), error(o.script + ": " + why);
                    if (!replayEnded()) return stopRecording(rec), 1;
                    if (running) say("the replay of " + o.script + " has ended: the game is yours");
                    live = true;
                    last = SDL_GetPerformanceCounter();
                }
            }
        }
        if (live && running) {
            if (rec.script()) rec.script()->frame(dt);
            game.frame(dt);
            ++frame;
        }
        showTitle();
        render(*video, b, game, list);
        if (live && frame == shotFrame && !o.screenshot.empty() && !video->savePng(o.screenshot, &why))
            return stopRecording(rec), error("cannot write " + o.screenshot + ": " + why);
        video->present();
        if (o.frames > 0 && frame >= o.frames) running = false;

        // A replay keeps the pace of the run it records; otherwise vsync paces most displays,
        // and a frame-rate target (and a ceiling against spinning when vsync is off) is kept by
        // sleeping out the rest of the frame.
        int fps = b.platform->targetFrameRate();
        double budget = replay && !replayPaused ? double(dt) : 1.0 / (fps > 0 ? fps : 240);
        double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticks;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    return stopRecording(rec);
}

}  // namespace app
