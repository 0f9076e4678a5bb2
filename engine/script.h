// Scripts for automated play: one command a line, blank lines and lines starting with '#'
// ignored.
//
//   touch began|moved|stationary|ended|cancelled X Y        screen pixels (top-left origin)
//   touch began|moved|stationary|ended|cancelled world X Y  world units, through the camera
//   press NAME            presses the UI button on the active object of that name
//   step N                runs N frames
//   spawn TEMPLATE X Y    spawns a template at a world point (depth 0), or as the game's
//                         spawner says (see ScriptRunner::setSpawner)
//   dump FILE             writes the scene as JSON (see engine/dump.h)
//   screenshot FILE       asks the backend for a PNG of the current frame
//
// A touch command acts on finger 0 and takes effect on the next frame that runs.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace eng {

class Game;
class Scene;

struct ScriptCommand {
    enum class Kind { Touch, Press, Step, Spawn, Dump, Screenshot };
    Kind kind = Kind::Step;
    int line = 0;
    TouchPhase phase = TouchPhase::Began;
    bool world = false;
    Vec2 position;
    std::string name;  // button, template or file
    int count = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0: no error
    std::string error;  // the reason, without the line number
    bool ok() const { return errorLine == 0; }
};

ScriptParse parseScript(std::string_view text);
// "line N: reason", the form of every script error.
std::string scriptLineError(int line, const std::string& reason);

class ScriptRunner {
public:
    // frameDt: the fixed frame time of each step. screenshot: writes the current frame to a
    // file, false on failure (null when the backend cannot take screenshots).
    ScriptRunner(Game& game, float frameDt, std::function<bool(const std::string&)> screenshot);
    // Runs the commands; on the first failure returns false with "line N: reason".
    bool run(const std::vector<ScriptCommand>& commands, std::string* error);
    void stepFrames(int n);

    // How `spawn` puts a thing into the world when the game has its own way (placement,
    // registration, limits): returns an empty string, or why the thing was not spawned.
    // Without one, `spawn` builds the template at the point and nothing more.
    using Spawner = std::function<std::string(Scene& scene, const std::string& templateName, Vec2 at)>;
    void setSpawner(Spawner spawner);

private:
    Game& game_;
    float frameDt_;
    std::function<bool(const std::string&)> screenshot_;
    Spawner spawner_;
    bool touching_ = false;  // finger 0 is down as far as the script is concerned
};

}  // namespace eng
