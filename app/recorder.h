// Recording a run to a file (--record FILE, or R on the desktop): the head says where the run
// started (seed, platform, scene, ads, settings and deployment values), then every input as it
// comes (engine/script_recorder.h). The file is written as the run goes, so a run that ends
// badly still leaves its recording behind.
#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "app/backends.h"
#include "app/options.h"
#include "engine/game.h"
#include "engine/script.h"
#include "engine/script_downloads.h"
#include "engine/script_recorder.h"

namespace app {

// The head of a recording of the game as it stands now, started from the seed.
eng::ScriptHeader recordingHead(const Options& o, Backends& b, eng::Game& game, uint64_t seed);

// A file name for a recording started now, in the data folder ("" without one).
std::string newRecordingPath(const Options& o);

class RunRecorder {
public:
    ~RunRecorder();
    // Starts writing to the file: the head, then whatever the game's input and the caller
    // report. False with the reason when the file cannot be made.
    // Downloads through `http` are recorded too.
    bool start(const std::string& path, const eng::ScriptHeader& head, eng::Game& game, eng::RecordedHttp* http,
               std::string* why);
    // Ends the recording; false when something of it could not be written.
    bool stop();
    bool active() const { return script_ != nullptr; }
    // Null when not recording.
    eng::ScriptRecorder* script() { return script_.get(); }
    const std::string& path() const { return path_; }

private:
    std::ofstream file_;
    std::unique_ptr<eng::ScriptRecorder> script_;
    std::string path_;
    eng::RecordedHttp* http_ = nullptr;
};

}  // namespace app
