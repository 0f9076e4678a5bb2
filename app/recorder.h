// The record of a run: the head says where the run started (seed, platform, scene, ads,
// settings and deployment values), then every input as it comes (engine/script_recorder.h).
// It is kept from the start of every run, and again from every fresh start of the world;
// --record FILE, or R on the desktop, writes it to a file as the run goes too, so a run that
// ends badly still leaves its recording behind.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/backends.h"
#include "app/options.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "engine/script.h"
#include "engine/script_downloads.h"
#include "engine/script_recorder.h"

namespace app {

// The head of a recording of the game as it stands now, started from the seed.
eng::ScriptHeader recordingHead(const Options& o, Backends& b, eng::Game& game, uint64_t seed);

// The first free name of the form recording-DATE-TIME[-N].txt in the data folder for a
// recording started now ("" without a data folder).
std::string newRecordingPath(const Options& o);

class RunRecorder {
public:
    ~RunRecorder();
    // The record starts here, from this head: the world has just started, or started afresh.
    // It hears the game's input from now on; downloads through `http` are recorded too. A
    // file being written ends first.
    void begin(const eng::ScriptHeader& head, eng::Game& game, eng::RecordedHttp* http);
    // Writes the record to a file from its head on, as the run goes (called right after
    // begin(), so the file holds all of it). False with the reason when the file cannot be
    // made; with NewName a taken name fails too (nameTaken()).
    bool startFile(const std::string& path, eng::GrowingFile::Place place, std::string* why);
    // Ends the file; false when something of it could not be written.
    bool stopFile();
    // Writing to a file.
    bool active() const { return file_.isOpen(); }
    // The file could not take a line: it ends at the last whole one and takes no more.
    // stopFile() says so; the reason is in brokenReason().
    bool brokenOff() const { return active() && file_.failed(); }
    const std::string& brokenReason() const { return broken_; }
    bool nameTaken() const { return file_.nameTaken(); }
    // Null before begin().
    eng::ScriptRecorder* script() { return script_.get(); }
    const std::string& path() const { return path_; }
    // The record's head as written (seed, settings, saved scenes the run started from).
    const std::string& head() const { return head_; }

private:
    void write(const std::string& lines);
    eng::GrowingFile file_;
    std::unique_ptr<eng::ScriptRecorder> script_;
    std::string head_;  // the record's head lines, as written
    bool inHead_ = false;
    std::string path_, broken_;
    eng::RecordedHttp* http_ = nullptr;
};

}  // namespace app
