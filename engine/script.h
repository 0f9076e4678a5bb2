// Scripts for automated play: one command a line, blank lines and lines starting with '#'
// ignored. A recording of a run is a script of the same commands (engine/script_recorder.h).
//
//   touch began|moved|stationary|ended|cancelled X Y        screen pixels (top-left origin)
//   touch began|moved|stationary|ended|cancelled world X Y  world units, through the camera
//       ... finger N      at the end: that finger instead of finger 0
//   wheel X Y N           the mouse wheel turned N notches over screen point X Y (up: positive)
//   rightclick X Y        a right click at screen point X Y (the desktop's menu on a thing)
//   press NAME            presses the UI button on the active object of that name
//   step N [SECONDS]      runs N frames, each of the given length (default: the run's fixed
//                         frame time)
//   spawn TEMPLATE X Y    spawns a template at a world point (depth 0), or as the game's
//                         spawner says (see ScriptRunner::setSpawner)
//   load N                loads scene N at the end of the next frame (the back key's way)
//   key NAME              a key, as the game's key handler says (see ScriptRunner::setKeys):
//                         the UI's own (engine/keys.h: Enter, Backspace, Escape, Tab, ...) and
//                         the game's (undo, redo, ...)
//   type TEXT             text typed into the field that has the keyboard (the rest of the
//                         line, or a quoted text as in the head)
//   download N URL ok|failed ...  the answer to a download (engine/script_downloads.h)
//   dump FILE             writes the scene as JSON (see engine/dump.h)
//   screenshot FILE       asks the backend for a PNG of the current frame and writes it
//
// A script is a file from anyone (a recording is sent to be played), so its `dump` and
// `screenshot` lines write only into the folder the run is given (ScriptRunner::
// setOutputFolder), by names inside it (engine/file_io.h); without one they fail.
//
// A touch command takes effect on the next frame that runs.
//
// The head of a script, before any other command, may say what the run reads from outside;
// the program applies it before the first scene loads:
//
//   seed N                the random numbers' seed
//   platform NAME         the platform the game acts as
//   scene N               the scene the run starts in
//   ads NAME              the advertising SDK
//   setting KEY VALUE     a value in the settings store: a whole number or a list [a,b]
//                         (engine/settings.h)
//   deployment KEY VALUE  a deployment value (the rest of the line, may be empty)
//   stored NAME BASE64    a file of saved scenes the run starts with (engine/storage.h)
//
// A key or value that starts with a double quote is a quoted text (see scriptHeadText). A
// UTF-8 byte-order mark before the first line is skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "engine/settings.h"

namespace eng {

class Game;
class Scene;

struct ScriptCommand {
    enum class Kind { Touch, Wheel, RightClick, Press, Step, Spawn, Load, Key, Type, Download, Dump, Screenshot, Screen };
    Kind kind = Kind::Step;
    int line = 0;
    TouchPhase phase = TouchPhase::Began;
    bool world = false;
    int finger = 0;
    Vec2 position;
    std::string name;  // button, template, file or address
    int count = 0;     // frames, the scene, or the download's number
    bool ok = false;   // a download's answer: the body in data, or the reason it failed
    std::string data;
    float frameTime = -1;  // a step's own frame length; negative: the run's
    float notches = 0;     // a wheel's turn
    float density = 1;     // a screen's device pixels per dp (its size in dp is `position`)
    Insets safe;           // a screen's safe-area insets, dp
};

// What a script's head says; unset fields are left to the command line. The line numbers are
// kept for the program's own checks of the names.
struct ScriptHeader {
    bool any = false;  // at least one head line
    std::optional<uint64_t> seed;
    std::optional<int> scene;
    std::string platform, ads;  // as written; empty when not given
    int sceneLine = 0, platformLine = 0, adsLine = 0;
    SettingValues settings;
    std::map<std::string, std::string> deployment;
    std::map<std::string, std::string> stored;  // file name: bytes
};

struct ScriptParse {
    ScriptHeader header;
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0: no error
    std::string error;  // the reason, without the line number
    bool ok() const { return errorLine == 0; }
};

ScriptParse parseScript(std::string_view text);
// "line N: reason", the form of every script error.
std::string scriptLineError(int line, const std::string& reason);
// A number as a script writes it: the shortest form that reads back to the same float.
std::string scriptNumber(float v);
// Text as one word of a script: spaces, control characters and '%' as %XX.
std::string scriptWord(const std::string& text);
// A key or value of the head as the recorder writes it, so that it reads back the same: as it
// is when it would, otherwise in double quotes with \\, \", \t, \n, \r and \xHH escapes
// (a text with a blank at either end, a control character, or a quote first; with oneWord,
// one with a space anywhere).
std::string scriptHeadText(const std::string& text, bool oneWord = false);

class ScriptRecorder;
class ScriptHttp;
class Button;

// The button a script's `press NAME` presses: the one on the first active object of that name.
Button* scriptButton(Scene& scene, const std::string& name);

class OutputFolder;

// Takes a PNG of the current frame into `png`; false with the reason when it cannot.
using TakePicture = std::function<bool(std::string& png, std::string* why)>;

// The first `dump` or `screenshot` line that the folder would refuse (by its form; without a
// folder, any): "line N: reason", or empty. A run checks this before it starts.
std::string scriptWritesRefused(const std::vector<ScriptCommand>& commands, const OutputFolder* folder);

class ScriptRunner {
public:
    // frameDt: the frame time of a step that names none. picture: the backend's screenshot
    // (null when the backend cannot take screenshots).
    ScriptRunner(Game& game, float frameDt, TakePicture picture);
    // Runs the commands; on the first failure returns false with "line N: reason".
    bool run(const std::vector<ScriptCommand>& commands, std::string* error);
    // One command; a step runs all of its frames.
    bool runCommand(const ScriptCommand& c, std::string* error);
    void stepFrames(int n);
    // One frame of the given length; every frame the runner runs goes through here.
    void frame(float unscaledDt);
    // The length of each frame of a step.
    float frameTime(const ScriptCommand& step) const { return step.frameTime >= 0 ? step.frameTime : frameDt_; }
    // Presses, spawns, scene loads and frames are told to the recorder as they run (touches
    // reach it through the input).
    void setRecorder(ScriptRecorder* recorder) { recorder_ = recorder; }
    // Where a replay's downloads are answered from; `download` lines are checked against it.
    void setDownloads(ScriptHttp* downloads) { downloads_ = downloads; }
    // Where `dump` and `screenshot` lines write; null (the default): they fail.
    void setOutputFolder(const OutputFolder* folder) { outputs_ = folder; }

    // How `spawn` puts a thing into the world when the game has its own way (placement,
    // registration, limits): returns an empty string, or why the thing was not spawned.
    // Without one, `spawn` builds the template at the point and nothing more.
    using Spawner = std::function<std::string(Scene& scene, const std::string& templateName, Vec2 at)>;
    void setSpawner(Spawner spawner);
    // What `key NAME` does: an empty string, or why the key did nothing it could ("unknown
    // key ..."). Without one, `key` is an error.
    using Keys = std::function<std::string(Scene& scene, const std::string& key)>;
    void setKeys(Keys keys) { keys_ = std::move(keys); }

private:
    Game& game_;
    float frameDt_;
    TakePicture picture_;
    Spawner spawner_;
    Keys keys_;
    const OutputFolder* outputs_ = nullptr;
    ScriptRecorder* recorder_ = nullptr;
    ScriptHttp* downloads_ = nullptr;
    long framesRun_ = 0;
    std::vector<int> down_;  // fingers down as far as the script is concerned
};

}  // namespace eng
