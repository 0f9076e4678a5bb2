#include "app/recorder.h"

#include <ctime>
#include <filesystem>

#include "app/run.h"
#include "platform/desktop_platform.h"

namespace app {

eng::ScriptHeader recordingHead(const Options& o, Backends& b, eng::Game& game, uint64_t seed) {
    eng::ScriptHeader h;
    h.any = true;
    h.seed = seed;
    h.platform = platform::platformIdName(b.platform->id());
    h.scene = game.sceneIndex();
    h.ads = o.ads;
    h.settings = b.settings->values();
    for (auto& [key, value] : b.services.config)
        if (!value.empty()) h.deployment[key] = value;
    return h;
}

std::string newRecordingPath(const Options& o) {
    std::string folder = dataFolder(o);
    if (folder.empty()) return {};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = std::filesystem::path(folder) / (std::string("recording-") + stamp);
    // Two recordings in one second get their own files.
    std::filesystem::path p = base.string() + ".txt";
    for (int n = 2; std::filesystem::exists(p); ++n) p = base.string() + "-" + std::to_string(n) + ".txt";
    return p.string();
}

RunRecorder::~RunRecorder() { stop(); }

bool RunRecorder::start(const std::string& path, const eng::ScriptHeader& head, eng::Game& game, eng::RecordedHttp* http,
                        std::string* why) {
    stop();
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        *why = "cannot write the recording " + path;
        return false;
    }
    path_ = path;
    script_ = std::make_unique<eng::ScriptRecorder>(
        [this](const std::string& lines) {
            file_ << lines;
            file_.flush();
        },
        kFixedFrame);
    file_ << "# A recording of a sandbox run: play it with sandbox --script " << std::filesystem::path(path).filename().string()
          << "\n";
    script_->header(head);
    script_->attach(game.input());
    http_ = http;
    if (http_) http_->setRecorder(script_.get());
    return bool(file_);
}

bool RunRecorder::stop() {
    if (!script_) return true;
    if (http_) http_->setRecorder(nullptr);
    http_ = nullptr;
    script_.reset();  // writes the frames not yet written, and lets go of the input
    file_.close();
    bool ok = !file_.fail();
    file_.clear();
    return ok;
}

}  // namespace app
