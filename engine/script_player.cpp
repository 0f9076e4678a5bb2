/*
 * Walks the command list with next_ and pauses inside a step: nextFrame loads the step's count
 * into left_ and its length into stepTime_, then spends one frame per call, while other commands
 * run straight through.
 */
#include "engine/script_player.h"

namespace eng {

ScriptPlayer::ScriptPlayer(Game& game, std::vector<ScriptCommand> commands, float frameDt, TakePicture picture)
    : runner_(game, frameDt, std::move(picture)), commands_(std::move(commands)) {}

int ScriptPlayer::line() const {
    // next_ has already moved past a step while its frames run, so the step itself is one back.
    if (left_ > 0 && next_ > 0) return commands_[next_ - 1].line;
    return next_ < commands_.size() ? commands_[next_].line : 0;
}

bool ScriptPlayer::nextFrame(float* frameTime, std::string* error) {
    if (failed_) return false;
    while (left_ == 0) {
        if (next_ >= commands_.size()) return false;
        const ScriptCommand& c = commands_[next_++];
        if (c.kind == ScriptCommand::Kind::Step) {
            left_ = c.count;
            stepTime_ = runner_.frameTime(c);
        } else if (!runner_.runCommand(c, error)) {
            failed_ = true;
            return false;
        }
    }
    --left_;
    runner_.frame(stepTime_);
    if (frameTime) *frameTime = stepTime_;
    return true;
}

bool ScriptPlayer::finish(std::string* error) {
    float unused;
    while (nextFrame(&unused, error)) {
    }
    return !failed_;
}

}  // namespace eng
