// Plays a script one frame at a time, for a window that shows a recording at its own pace:
// each call runs the commands up to and including the next frame and says how long that
// frame was in the recorded run, so the window can wait that long before the next one.
// The commands run through a ScriptRunner, so a paced replay and one run at once are the
// same run.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/script.h"

namespace eng {

class ScriptPlayer {
public:
    ScriptPlayer(Game& game, std::vector<ScriptCommand> commands, float frameDt, TakePicture picture);

    ScriptRunner& runner() { return runner_; }
    // Runs the commands up to the next frame and that frame. True when a frame ran (its length
    // in *frameTime); false at the end of the script, or on an error (in *error, "line N: ...").
    bool nextFrame(float* frameTime, std::string* error);
    // Runs what is left of the script after its last frame (a dump, a screenshot): true unless
    // a command failed.
    bool finish(std::string* error);
    bool done() const { return next_ >= commands_.size() && left_ == 0; }
    bool failed() const { return failed_; }
    // The line of the command that runs next, for showing where the replay stands.
    int line() const;

private:
    ScriptRunner runner_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    int left_ = 0;         // frames left of the current step
    float stepTime_ = 0;   // their length
    bool failed_ = false;
};

}  // namespace eng
