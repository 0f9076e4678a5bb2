#include "app/frame.h"

#include <algorithm>

#include "app/run.h"
#include "app/say.h"
#include "app/scene_files.h"
#include "content/keys.h"
#include "content/world_rules.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/notice.h"

namespace app {

void render(platform::Video& video, Backends& b, eng::Game& game, eng::DrawList& list, const Notice* notice) {
    game.draw(list);
    b.ads->drawOverlay(list);
    if (notice) notice->draw(list);
    video.render(list);
}

std::vector<eng::ScriptCommand> scriptCommands(const Options& o) {
    return o.parsedScript ? o.parsedScript->commands : std::vector<eng::ScriptCommand>{};
}

WindowFrame::WindowFrame(const Options& options, Backends& backends, eng::Game& game, platform::Video& video,
                         RunRecorder& recorder, Actions actions, Host host)
    : options_(options), backends_(backends), game_(game), video_(video), rec_(recorder),
      actions_(std::move(actions)), host_(host), safeArea_(options.safeArea) {
    // A script plays at its own pace, frame by frame; Space pauses it, the right arrow steps
    // it. Its input is the recording's: the player's own touches wait until it has ended.
    if (!options_.script.empty()) {
        replay_ = std::make_unique<eng::ScriptPlayer>(game_, scriptCommands(options_), kFixedFrame, actions_.picture);
        replay_->runner().setSpawner(content::scriptSpawn);
        replay_->runner().setKeys(content::scriptKey);
        replay_->runner().setOutputFolder(options_.outputs.get());
        replay_->runner().setDownloads(backends_.replayHttp.get());
    }
    // The screenshot belongs to the end of the frames asked for, or to the first frame (with a
    // script, to its end).
    shotFrame_ = replay_ && options_.frames < 0 ? 0 : options_.frames > 0 ? options_.frames : 1;
    if (!backends_.notice.empty()) notice_.show(backends_.notice);
    last_ = SDL_GetPerformanceCounter();
}

void WindowFrame::showTitle() {
    std::string t = "Stick Sandbox";
    if (replay_)
        t += replayPaused_ ? " - replay paused at line " + std::to_string(replay_->line()) + " (Space plays, Right steps)"
                           : " - replay of " + options_.script;
    if (rec_.active()) t += " - recording to " + rec_.path();
    if (t != title_) video_.setTitle(title_ = t);
}

// The end of the script: its screenshot, and the end of the run when no frames follow.
bool WindowFrame::replayEnded() {
    replay_.reset();
    if (options_.frames <= 0 && !options_.screenshot.empty() && !shootTo(options_.screenshot, actions_.picture)) return false;
    if (options_.frames == 0) running_ = false;
    return true;
}

bool WindowFrame::fail(const std::string& why) {
    actions_.stopRecording();
    if (!why.empty()) say(why);
    exitCode_ = 1;
    return running_ = false;
}

void WindowFrame::checkRecording() {
    if (!rec_.brokenOff()) return;
    std::string path = rec_.path(), why = rec_.brokenReason();
    actions_.stopRecording();
    recordingLost_ = true;
    notice_.show("Recording stopped: " + why + ". It replays up to here: " + path);
}

// A file dropped on the window is a scene the player opens. A replay's world is the
// recording's; a recording could not carry the file, so neither takes one.
void WindowFrame::dropped(const char* path) {
    if (!path || replay_) return;
    if (rec_.active()) {
        std::string line = "a recording is running: stop it (R) to open a dropped scene";
        say(line);
        game::notice::say(game_.scene(), line);
        return;
    }
    openSceneFile(game_, path);
}

namespace {

// The name of a key the game hears by name (content/keys.h), or empty.
std::string sdlKeyName(SDL_Keycode key, SDL_Keymod mod) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Enter";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_TAB: return mod & KMOD_SHIFT ? "BackTab" : "Tab";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_SLASH:
    case SDLK_KP_DIVIDE: return "Slash";
    default: return {};
    }
}

}  // namespace

bool WindowFrame::gameKey(const std::string& name) {
    if (name.empty() || !content::pressKey(game_.scene(), name).taken) return false;
    // Recorded once it has done something: a key that did nothing changes nothing to replay.
    // The key did its work already; the recording only has to say it came.
    if (rec_.script()) rec_.script()->key(name);
    return true;
}

void WindowFrame::typed(const std::string& text) {
    // The / that gave the search field the keyboard is no text for it.
    bool slash = swallowSlash_ && text == "/";
    swallowSlash_ = false;
    if (slash || replay_ || !game_.scene().focusedField()) return;
    if (game_.scene().type(text) && rec_.script()) rec_.script()->type(text);
}

void WindowFrame::setFieldText(const std::string& value) {
    eng::Scene& scene = game_.scene();
    if (replay_) return;
    for (eng::TextField* f = scene.focusedField(); f && !f->text.empty() && value.compare(0, f->text.size(), f->text) != 0;
         f = scene.focusedField())
        if (!gameKey("Backspace")) return;
    eng::TextField* f = scene.focusedField();
    if (!f || value.size() <= f->text.size()) return;
    std::string rest = value.substr(f->text.size());
    if (scene.type(rest) && rec_.script()) rec_.script()->type(rest);
}

bool WindowFrame::handleKey(SDL_Keycode key) {
    bool desktop = host_ == Host::Desktop;
    if (key == SDLK_F11 && desktop) video_.toggleFullscreen();
    if (replay_) {
        if (key == SDLK_SPACE) replayPaused_ = !replayPaused_;
        if (key == SDLK_RIGHT) replayPaused_ = replayStep_ = true;
        if (key == SDLK_ESCAPE && desktop) running_ = false;
        return true;
    }
    SDL_Keymod mod = SDL_GetModState();
    // While a field has the keyboard, keys type: only its own (Enter, Backspace, Escape) act,
    // and R, Space and the rest are letters and spaces in it.
    if (game_.scene().focusedField()) {
        std::string name = sdlKeyName(key, mod);
        if (name == "Enter" || name == "Backspace" || name == "Escape") gameKey(name);
        return true;
    }
    // Ctrl+Z undoes the player's last act, Ctrl+Y (or Ctrl+Shift+Z) does it again.
    if ((mod & KMOD_CTRL) && (key == SDLK_z || key == SDLK_y)) {
        std::string name = key == SDLK_y || (mod & KMOD_SHIFT) ? "redo" : "undo";
        if (rec_.script()) rec_.script()->key(name);
        content::scriptKey(game_.scene(), name);
        return false;
    }
    // The menu's Tab, arrows and Enter, the / that opens the search, Esc that closes a sheet.
    if (std::string name = sdlKeyName(key, mod); gameKey(name)) {
        swallowSlash_ = name == "Slash";
        return true;
    }
    // Space pauses and resumes, the right arrow steps a paused world: the same as the
    // toolbar's buttons, pressed for the player.
    if (key == SDLK_SPACE || key == SDLK_RIGHT) {
        std::string name = key == SDLK_SPACE ? "Pause" : "Step";
        if (eng::Button* button = eng::scriptButton(game_.scene(), name)) {
            if (rec_.script()) rec_.script()->press(name);
            button->press();
        }
    }
    if (key == SDLK_r && desktop) actions_.toggleRecording();
    if (key == SDLK_ESCAPE) {
        // Esc is the phone's back button: the sandbox goes back to the menu, the menu closes
        // the game (a page stays).
        if (game_.sceneIndex() > 0)
            back();
        else if (desktop)
            running_ = false;
    }
    return false;
}

void WindowFrame::back() {
    if (replay_ || game_.sceneIndex() == 0) return;
    if (rec_.script()) rec_.script()->load(0);
    game_.loadScene(0);
}

bool WindowFrame::run() {
    if (!running_) return false;
    // The game's screen is the window's (a replay's is the recording's own, shown as large as
    // the window fits).
    if (!replay_) game_.input().setDisplay(video_.sizeInPoints(), video_.density(), safeArea_);
    platform::Letterbox box = video_.letterbox(game_.input().screenSize());
    platform::EventInput::View view{box, video_.pixelsPerPoint(), video_.outputSize()};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT && host_ == Host::Desktop) running_ = false;
        if (e.type == SDL_DROPFILE) {
            std::unique_ptr<char, decltype(&SDL_free)> path(e.drop.file, SDL_free);
            dropped(path.get());
            continue;
        }
        // Keys held down repeat into a field (Backspace held takes back a word), nowhere else.
        bool repeat = e.type == SDL_KEYDOWN && e.key.repeat;
        if (e.type == SDL_KEYDOWN && (!repeat || game_.scene().focusedField()) && handleKey(e.key.keysym.sym)) continue;
        if (e.type == SDL_TEXTINPUT) typed(e.text.text);
        if (!replay_) events_.handle(e, game_.input(), view);
    }
    if (!running_) return false;

    const double ticks = double(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = std::min(float(double(now - last_) / ticks), kLongestFrame);
    last_ = now;
    bool live = !replay_;
    std::string why;
    if (replay_) {
        replay_->runner().setRecorder(rec_.script());
        if (!replayPaused_ || replayStep_) {
            replayStep_ = false;
            if (!replay_->nextFrame(&dt, &why)) {
                if (replay_->failed()) return fail(options_.script + ": " + why);
                if (!replayEnded()) return fail("");  // the screenshot said why
                if (running_) say("the replay of " + options_.script + " has ended: the game is yours");
                live = true;
                last_ = SDL_GetPerformanceCounter();
            }
        }
    }
    if (live && running_) {
        if (rec_.script()) rec_.script()->frame(dt);
        game_.frame(dt);
        ++frame_;
    }
    dt_ = dt;
    checkRecording();
    notice_.update(dt);
    showTitle();
    render(video_, backends_, game_, list_, &notice_);
    if (live && frame_ == shotFrame_ && !options_.screenshot.empty() && !video_.savePng(options_.screenshot, &why))
        return fail("cannot write " + options_.screenshot + ": " + why);
    video_.present();
    if (options_.frames > 0 && frame_ >= options_.frames) running_ = false;
    return running_;
}

double WindowFrame::budget() const {
    if (replay_ && !replayPaused_) return double(dt_);
    int fps = backends_.platform->targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 240);
}

int WindowFrame::finish() {
    int rc = actions_.stopRecording();
    return exitCode_ ? exitCode_ : recordingLost_ ? 1 : rc;
}

}  // namespace app
