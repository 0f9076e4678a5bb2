#include "engine/script_recorder.h"

#include <cstring>

#include "engine/base64.h"
#include "engine/script.h"
#include "engine/settings.h"

namespace eng {

namespace {

// A run of still frames is written out at least this often, so a run that ends in a crash
// keeps nearly all of its frames.
constexpr int kLongestStep = 60;

// Head values come from files and the command line; a line break would end the line early.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

ScriptRecorder::ScriptRecorder(std::function<void(const std::string&)> write, float fixedFrame)
    : write_(std::move(write)), fixedFrame_(fixedFrame) {}

ScriptRecorder::~ScriptRecorder() {
    flush();
    detach();
}

void ScriptRecorder::line(const std::string& text) {
    flush();
    write_(text + "\n");
}

void ScriptRecorder::header(const ScriptHeader& h) {
    if (h.seed) line("seed " + std::to_string(*h.seed));
    if (!h.platform.empty()) line("platform " + oneLine(h.platform));
    if (h.scene) line("scene " + std::to_string(*h.scene));
    if (!h.ads.empty()) line("ads " + oneLine(h.ads));
    // Keys and values come from files and the command line: whatever they hold, they are
    // written so that they read back the same.
    for (auto& [key, value] : h.settings) {
        const int* number = std::get_if<int>(&value);
        line("setting " + scriptHeadText(key) + " " +
             (number ? std::to_string(*number) : settingListText(std::get<SettingList>(value))));
    }
    for (auto& [key, value] : h.deployment)
        line("deployment " + scriptHeadText(key, true) + (value.empty() ? "" : " " + scriptHeadText(value)));
    for (auto& [name, bytes] : h.stored)
        line("stored " + name + (bytes.empty() ? "" : " " + toBase64(std::vector<unsigned char>(bytes.begin(), bytes.end()))));
}

void ScriptRecorder::attach(Input& input) {
    detach();
    input_ = &input;
    input.observer = [this](const FingerEvent& e) { finger(e); };
    input.screenObserver = [this](const Screen& s) { screen(s); };
    // A run on another screen than the default says so before its first frame.
    if (!(input.screen() == Screen::fit(Screen().dp, 1, {}, input.widestAspect()))) screen(input.screen());
}

void ScriptRecorder::detach() {
    if (input_) {
        input_->observer = nullptr;
        input_->screenObserver = nullptr;
    }
    input_ = nullptr;
}

void ScriptRecorder::screen(const Screen& s) {
    std::string text = "screen " + scriptNumber(s.dp.x) + "x" + scriptNumber(s.dp.y) + " " + scriptNumber(s.density);
    const Insets& i = s.displaySafe;
    if (!(i == Insets{}))
        text += " safe " + scriptNumber(i.left) + " " + scriptNumber(i.top) + " " + scriptNumber(i.right) + " " +
                scriptNumber(i.bottom);
    line(text);
}

void ScriptRecorder::finger(const FingerEvent& e) {
    if (e.kind == FingerEvent::Kind::Wheel) {
        line("wheel " + scriptNumber(e.pos.x) + " " + scriptNumber(e.pos.y) + " " + scriptNumber(e.notches));
        return;
    }
    if (e.kind == FingerEvent::Kind::Context) {
        line("rightclick " + scriptNumber(e.pos.x) + " " + scriptNumber(e.pos.y));
        return;
    }
    static constexpr const char* kPhase[] = {"began", "moved", "ended", "cancelled"};
    std::string text = std::string("touch ") + kPhase[int(e.kind)] + " " + scriptNumber(e.pos.x) + " " + scriptNumber(e.pos.y);
    if (e.finger != 0) text += " finger " + std::to_string(e.finger);
    line(text);
}

void ScriptRecorder::press(const std::string& button) { line("press " + button); }

void ScriptRecorder::spawn(const std::string& templateName, Vec2 at) {
    line("spawn " + templateName + " " + scriptNumber(at.x) + " " + scriptNumber(at.y));
}

void ScriptRecorder::load(int scene) { line("load " + std::to_string(scene)); }

void ScriptRecorder::key(const std::string& name) { line("key " + name); }

void ScriptRecorder::type(const std::string& text) { line("type " + scriptHeadText(text)); }

void ScriptRecorder::download(int number, const std::string& url, bool ok, const std::string& bodyOrReason) {
    std::string rest = oneLine(bodyOrReason);
    line("download " + std::to_string(number) + " " + scriptWord(url) + (ok ? " ok" : " failed") + (rest.empty() ? "" : " " + rest));
}

void ScriptRecorder::frame(float unscaledDt) {
    // Lengths are compared as written: the same bits, or a new line.
    if (frames_ > 0 && (std::memcmp(&unscaledDt, &frameTime_, sizeof unscaledDt) != 0 || frames_ >= kLongestStep))
        flush();
    frameTime_ = unscaledDt;
    ++frames_;
}

void ScriptRecorder::flush() {
    if (frames_ == 0) return;
    std::string text = "step " + std::to_string(frames_);
    // Two appends, not " " + ...: GCC 12 at -O3 warns of a false overlap (-Wrestrict) in that operator+.
    if (std::memcmp(&frameTime_, &fixedFrame_, sizeof frameTime_) != 0) (text += ' ') += scriptNumber(frameTime_);
    frames_ = 0;
    write_(text + "\n");
}

}  // namespace eng
