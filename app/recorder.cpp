#include "app/recorder.h"

#include <ctime>
#include <filesystem>

#include "app/run.h"
#include "app/say.h"
#include "platform/crash_report.h"
#include "platform/desktop_platform.h"
#include "world/scene_file.h"
#include "world/slots.h"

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
    // The saved scenes the run may open (the menu's resume, the slots), so that the replay
    // opens the same ones and the player's own stay untouched.
    for (int slot = 0; slot <= game::kSlotCount; ++slot)
        for (const std::string& name : {game::slotFile(slot), game::slotPicture(slot)}) {
            std::string bytes;
            if (b.storage && b.storage->read(name, game::SceneLimits{}.maxBytes, bytes, nullptr) == eng::ReadStatus::Ok)
                h.stored[name] = std::move(bytes);
        }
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
    // Two recordings in one second get their own files. Anything under a name makes it taken,
    // a link that leads nowhere too.
    std::filesystem::path p = base.string() + ".txt";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(p, ec)); ++n)
        p = base.string() + "-" + std::to_string(n) + ".txt";
    return p.string();
}

RunRecorder::~RunRecorder() {
    stopFile();
    script_.reset();  // lets go of the input before the http's recorder is cleared
    if (http_) http_->setRecorder(nullptr);
}

void RunRecorder::write(const std::string& lines) {
    if (inHead_) head_ += lines;
    else platform::crash::recordLines(lines);  // a crash report carries the run too
    if (!file_.isOpen() || file_.failed()) return;
    std::string why;
    if (file_.append(lines, &why)) return;
    // Stopped at once: the file ends at its last whole line and replays up to there.
    broken_ = why;
    say("the recording " + path_ + " stopped: " + why + "; it replays up to where it stopped");
}

void RunRecorder::begin(const eng::ScriptHeader& head, eng::Game& game, eng::RecordedHttp* http) {
    stopFile();
    if (http_) http_->setRecorder(nullptr);
    script_ = std::make_unique<eng::ScriptRecorder>([this](const std::string& lines) { write(lines); }, kFixedFrame);
    head_.clear();
    inHead_ = true;
    script_->header(head);
    inHead_ = false;
    platform::crash::recordHead(head.seed.value_or(0), head_);
    script_->attach(game.input());
    http_ = http;
    if (http_) http_->setRecorder(script_.get());
}

bool RunRecorder::startFile(const std::string& path, eng::GrowingFile::Place place, std::string* why) {
    stopFile();
    if (!script_) return *why = "nothing to record", false;
    script_->flush();
    std::string first = "# A recording of a sandbox run: play it with sandbox --script " +
                        std::filesystem::path(path).filename().string() + "\n" + head_;
    std::string reason;
    if (!file_.open(path, first, place, &reason)) {
        *why = "cannot write the recording " + path + ": " + reason;
        return false;
    }
    path_ = path;
    broken_.clear();
    return true;
}

bool RunRecorder::stopFile() {
    if (!file_.isOpen()) return true;
    if (script_) script_->flush();  // the frames not yet written
    return file_.close();
}

}  // namespace app
