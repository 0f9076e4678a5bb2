// One frame of a windowed run, the same on the desktop and in a browser page: the window's
// events and keys, a replay's next frame or the game's own, the picture. The desktop calls it
// in a loop and sleeps out the rest of each frame (budget()); the browser calls it once per
// animation frame.
#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/backends.h"
#include "app/notice.h"
#include "app/options.h"
#include "app/recorder.h"
#include "engine/game.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/script_player.h"
#include "platform/sdl/event_input.h"
#include "platform/sdl/video.h"

namespace app {

// A frame longer than this (a breakpoint, a dragged window, a page in the background) counts
// as this long.
inline constexpr float kLongestFrame = 0.1f;

class WindowFrame {
public:
    // What the keys and the window's close do. A desktop window closes, quits from the menu on
    // Esc, goes fullscreen on F11 and records on R; a browser page owns none of that (the
    // page's button and the browser's own F11 do fullscreen, and a page never quits).
    enum class Host { Desktop, BrowserPage };
    // What the run around the frame does for it.
    struct Actions {
        eng::TakePicture picture;                         // a screenshot of the current frame
        std::function<void()> toggleRecording;            // R
        std::function<int()> stopRecording;               // 0, or 1 when not all was written
    };

    // With a script, the frames play it first, at its own pace.
    WindowFrame(const Options& options, Backends& backends, eng::Game& game, platform::Video& video,
                RunRecorder& recorder, Actions actions, Host host);

    // Runs one frame. False once the run should end: the window closed, Esc, the frames asked
    // for are done, a replay failed, a screenshot could not be written.
    bool run();
    // How long the frame just run should last, in seconds: a replay keeps the pace of the run
    // it records; otherwise the platform's frame-rate target (or a ceiling against spinning
    // when vsync is off).
    double budget() const;
    // Ends the run (the recording stopped) and gives the exit code.
    int finish();
    int frameCount() const { return frame_; }
    // The next frame is as long as from now: after the page stood still in the background,
    // the world goes on where it stopped instead of catching up on the time away.
    void restartClock() { last_ = SDL_GetPerformanceCounter(); }
    // The back button (Esc, the phone's back gesture): the sandbox goes back to the menu. A
    // replay's world belongs to the replay: it is left alone.
    void back();
    // The display's safe area in dp (the page reads the phone's notch and rounded corners);
    // --safe-area gives the first one.
    void setSafeArea(eng::Insets safe) { safeArea_ = safe; }
    // A key the game hears by name (content/keys.h), recorded when it did something; false
    // when it did not.
    bool gameKey(const std::string& name);
    // The field that has the keyboard now holds `value` (the page's own input box, a phone's
    // keyboard): told as keys would tell it, Backspace back to what the two share and the rest
    // typed, so a recording replays it.
    void setFieldText(const std::string& value);

private:
    bool handleKey(SDL_Keycode key);  // true: the event goes no further
    void dropped(const char* path);
    // Text the keyboard typed (SDL's text input), into the field that has the keyboard.
    void typed(const std::string& text);
    void showTitle();
    bool replayEnded();
    // Ends the run with exit code 1: the recording stopped, then why said (if anything).
    bool fail(const std::string& why);
    // A recording whose file could not take a line ends now, and the player is told.
    void checkRecording();

    const Options& options_;
    Backends& backends_;
    eng::Game& game_;
    platform::Video& video_;
    RunRecorder& rec_;
    Actions actions_;
    Host host_;
    platform::EventInput events_;
    eng::DrawList list_;
    std::unique_ptr<eng::ScriptPlayer> replay_;
    bool replayPaused_ = false, replayStep_ = false;
    bool swallowSlash_ = false;  // the / key just opened the search: its text is not typed
    std::string title_;
    bool running_ = true;
    int frame_ = 0;
    int shotFrame_;
    Uint64 last_;
    float dt_ = 0;
    int exitCode_ = 0;
    bool recordingLost_ = false;  // a recording stopped short: the run ends with 1
    Notice notice_;
    eng::Insets safeArea_;
};

// Draws the current frame (game, then the ads overlay, then the notice if any) into the
// video's back buffer.
void render(platform::Video& video, Backends& backends, eng::Game& game, eng::DrawList& list,
            const Notice* notice = nullptr);

// The script's commands (its head was applied before the game started).
std::vector<eng::ScriptCommand> scriptCommands(const Options& o);

}  // namespace app
