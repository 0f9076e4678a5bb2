#include "app/run.h"

#include <SDL.h>

#include "app/say.h"
#include "content/world_rules.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/ui.h"
#include "platform/sdl/event_input.h"

namespace app {

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;

// Presses the UI button on the active object of that name, if there is one.
void pressButton(eng::Game& game, const std::string& name) {
    if (eng::GameObject* o = game.scene().find(name))
        if (auto* b = o->get<eng::Button>()) b->press();
}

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

// Runs the script if there is one; shots go through `shoot`.
int runScript(const Options& o, eng::Game& game, const std::function<bool(const std::string&)>& shoot) {
    if (o.script.empty()) return 0;
    eng::ScriptParse parsed = eng::parseScript(o.scriptText);
    if (!parsed.ok()) return error(o.script + ": line " + std::to_string(parsed.errorLine) + ": " + parsed.error);
    eng::ScriptRunner runner(game, kFixedFrame, shoot);
    runner.setSpawner(content::scriptSpawn);
    std::string why;
    if (!runner.run(parsed.commands, &why)) return error(o.script + ": " + why);
    return 0;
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
    if (int rc = runScript(o, game, shoot)) return rc;
    int frames = o.frames >= 0 ? o.frames : (o.script.empty() ? 1 : 0);
    for (int i = 0; i < frames; ++i) game.frame(kFixedFrame);
    if (!o.screenshot.empty() && !shoot(o.screenshot)) return 1;
    return 0;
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
    if (int rc = runScript(o, game, shoot)) return rc;

    platform::EventInput events;
    events.takeTouch = [&](eng::Vec2 p) { return b.ads->takeTouch(p); };
    // With a script, the screenshot belongs to the end of the script; otherwise to the end of
    // the frames asked for, or to the first frame.
    int shotFrame = !o.script.empty() && o.frames < 0 ? 0 : o.frames > 0 ? o.frames : 1;
    if (!o.script.empty() && o.frames < 0 && !o.screenshot.empty() && !shoot(o.screenshot)) return 1;
    // No frames asked for: as headless, the picture is of the scene as loaded, and the game ends.
    if (o.frames == 0) return o.screenshot.empty() || shoot(o.screenshot) ? 0 : 1;

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = double(SDL_GetPerformanceFrequency());
    bool running = true;
    for (int frame = 1; running; ++frame) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        platform::EventInput::View view{video->letterbox(), video->pixelsPerPoint(), video->outputSize()};
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_F11) video->toggleFullscreen();
                // Space pauses and resumes, the right arrow steps a paused world: the same as
                // the toolbar's buttons, pressed for the player.
                if (e.key.keysym.sym == SDLK_SPACE) pressButton(game, "Pause");
                if (e.key.keysym.sym == SDLK_RIGHT) pressButton(game, "Step");
                if (e.key.keysym.sym == SDLK_ESCAPE) {
                    // Esc is the phone's back button: the sandbox goes back to the menu, the
                    // menu closes the game.
                    if (game.sceneIndex() > 0) game.loadScene(0);
                    else running = false;
                }
            }
            events.handle(e, game.input(), view);
        }
        game.input().setScreenSize(platform::kLogicalSize);

        Uint64 now = SDL_GetPerformanceCounter();
        float dt = std::min(float(double(now - last) / ticks), kLongestFrame);
        last = now;
        game.frame(dt);
        render(*video, b, game, list);
        if (frame == shotFrame && !o.screenshot.empty() && !video->savePng(o.screenshot, &why))
            return error("cannot write " + o.screenshot + ": " + why);
        video->present();
        if (o.frames > 0 && frame >= o.frames) running = false;

        // Vsync paces most displays; a frame-rate target (and a ceiling against spinning when
        // vsync is off) is kept by sleeping out the rest of the frame.
        int fps = b.platform->targetFrameRate();
        double budget = 1.0 / (fps > 0 ? fps : 240);
        double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticks;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    return 0;
}

}  // namespace app
