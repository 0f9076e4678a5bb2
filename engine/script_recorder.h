// Recording a run as a script: everything the game takes from outside, in the order it came,
// written as the commands of engine/script.h, so that playing the recording back is running
// the script. The head says what the run started from; then each finger event, press, spawn
// and scene change as it happens, and the frames between them with their lengths. Frames of
// the same length in a row make one `step` line.
#pragma once
#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/math.h"

namespace eng {

struct ScriptHeader;

class ScriptRecorder {
public:
    // write: takes whole lines, each ending in '\n'. fixedFrame: the frame time a `step`
    // line without one means.
    ScriptRecorder(std::function<void(const std::string&)> write, float fixedFrame);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    void header(const ScriptHeader& h);
    // Hears every finger event of this input from now on, until detached or gone.
    void attach(Input& input);
    void detach();

    void finger(const FingerEvent& e);
    void screen(const Screen& s);
    void press(const std::string& button);
    void spawn(const std::string& templateName, Vec2 at);
    void load(int scene);
    void key(const std::string& name);
    void type(const std::string& text);
    // The answer to the N-th download of the recording (see engine/script_downloads.h): the
    // body in base64, or the reason it failed.
    void download(int number, const std::string& url, bool ok, const std::string& bodyOrReason);
    void frame(float unscaledDt);
    // Writes the frames counted so far (also done before every other line).
    void flush();

private:
    void line(const std::string& text);
    std::function<void(const std::string&)> write_;
    float fixedFrame_;
    Input* input_ = nullptr;
    int frames_ = 0;  // counted, not yet written
    float frameTime_ = 0;
};

}  // namespace eng
