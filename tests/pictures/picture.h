// Pictures of a scenario's frames for the docs, drawn offscreen as a headless run draws them,
// into the folder PICTURES_DIR names (the current one by default).
#pragma once
#include <memory>
#include <string>

#include "platform/sdl/video.h"

class Scenario;

class Picture {
public:
    Picture();
    ~Picture();
    bool ok() const { return video_ != nullptr; }
    const std::string& why() const { return why_; }
    // Draws the scenario's current frame and writes it as a PNG named `file` in the pictures'
    // folder; false (and why()) on failure.
    bool save(Scenario& s, const std::string& file);
    static std::string folder();

private:
    platform::SdlLibrary sdl_;
    std::unique_ptr<platform::Video> video_;
    std::string why_;
};
