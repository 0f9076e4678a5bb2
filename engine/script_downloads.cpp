/*
 * Writes the game's downloads into a script and plays them back from one. When recording, each
 * request wraps the real one and carries a number, an address and a state shared with its
 * recording; the first done() that returns true writes the answer. When replaying, the constructor
 * turns the download commands into answers with a due frame, get() hands them out in the order of
 * asking, and requests read a shared frame counter that setFrame() must advance. check() then
 * compares what was asked with what the line says.
 */
#include "engine/script_downloads.h"

#include "engine/base64.h"
#include "engine/script.h"
#include "engine/script_recorder.h"
#include "engine/text.h"

namespace eng {

// ---- recording ----

struct RecordedHttp::State {
    ScriptRecorder* recorder = nullptr;
    int next = 0;
};

namespace {

class RecordedRequest : public HttpRequest {
public:
    RecordedRequest(std::shared_ptr<HttpRequest> real, std::shared_ptr<RecordedHttp::State> state, int number,
                    std::string url)
        : real_(std::move(real)), state_(std::move(state)), number_(number), url_(std::move(url)) {}
    bool done() const override {
        // Asked once, so the value recorded and the value returned agree. Reading error() or
        // bytes() alone writes no line.
        bool d = real_->done();
        // The moment the game learns of the answer is the moment the replay must give it.
        if (d && !told_ && number_ >= 0 && state_->recorder) {
            told_ = true;
            std::string why = real_->error();
            state_->recorder->download(number_, url_, why.empty(), why.empty() ? toBase64(real_->bytes()) : why);
        }
        return d;
    }
    std::string error() const override { return real_->error(); }
    const std::vector<unsigned char>& bytes() const override { return real_->bytes(); }
    void cancel() override { real_->cancel(); }

private:
    std::shared_ptr<HttpRequest> real_;
    std::shared_ptr<RecordedHttp::State> state_;
    int number_;
    std::string url_;
    // Mutable because done() is const but must write the answer only once, however often the game
    // polls.
    mutable bool told_ = false;
};

}  // namespace

RecordedHttp::RecordedHttp(Http& real) : real_(real), state_(std::make_shared<State>()) {}
RecordedHttp::~RecordedHttp() = default;

void RecordedHttp::setRecorder(ScriptRecorder* recorder) {
    state_ = std::make_shared<State>();  // requests of an earlier recording stay out of this one
    state_->recorder = recorder;
}

std::shared_ptr<HttpRequest> RecordedHttp::get(const std::string& url, HttpKind kind) {
    // A request made with no recorder gets -1 and uses up no number, so the first recorded one is
    // 0.
    int number = state_->recorder ? state_->next++ : -1;
    return std::make_shared<RecordedRequest>(real_.get(url, kind), state_, number, url);
}

// ---- replaying ----

struct ScriptHttp::Answer {
    int line = 0;
    long frame = 0;  // frames run before its line
    std::string url;
    bool ok = false;
    std::vector<unsigned char> body;
    std::string error;
    std::string askedFor;  // what the game asked for under this number; empty: not yet
};

namespace {

class ScriptRequest : public HttpRequest {
public:
    ScriptRequest(std::shared_ptr<ScriptHttp::Answer> answer, std::shared_ptr<const long> frame)
        : answer_(std::move(answer)), frame_(std::move(frame)) {}
    // Without an answer only cancel() can finish the request.
    bool done() const override { return cancelled_ || (answer_ && *frame_ >= answer_->frame); }
    std::string error() const override {
        // Also catches a cancelled request that has no answer, so answer_ is not null below once
        // done() holds.
        if (cancelled_ && !(answer_ && *frame_ >= answer_->frame)) return "cancelled";
        return done() && !answer_->ok ? answer_->error : std::string();
    }
    const std::vector<unsigned char>& bytes() const override {
        // The result is a reference, so the empty body has to outlive the call.
        static const std::vector<unsigned char> none;
        return done() && !cancelled_ && answer_->ok ? answer_->body : none;
    }
    void cancel() override { cancelled_ = true; }

private:
    std::shared_ptr<ScriptHttp::Answer> answer_;  // null: never answered in the recording
    std::shared_ptr<const long> frame_;
    bool cancelled_ = false;
};

}  // namespace

ScriptHttp::ScriptHttp(const std::vector<ScriptCommand>& commands) {
    long frames = 0;
    for (const ScriptCommand& c : commands) {
        // With `step 3`, `download 0`, `step 2`, `download 1`, the answers fall due at frames 3
        // and 5; one before any step is due at 0.
        if (c.kind == ScriptCommand::Kind::Step) frames += c.count;
        if (c.kind != ScriptCommand::Kind::Download) continue;
        auto a = std::make_shared<Answer>();
        a->line = c.line;
        a->frame = frames;
        a->url = c.name;
        a->ok = c.ok;
        if (a->ok) a->body.assign(c.data.begin(), c.data.end());
        else a->error = c.data.empty() ? "failed" : c.data;  // a failure always reads as one
        answers_.emplace(c.count, std::move(a));
    }
}

ScriptHttp::~ScriptHttp() = default;

std::shared_ptr<HttpRequest> ScriptHttp::get(const std::string& url, HttpKind) {
    // The number advances even when no line names it, so later requests keep their recorded
    // numbers.
    auto found = answers_.find(asked_++);
    std::shared_ptr<Answer> a = found != answers_.end() ? found->second : nullptr;
    // Kept in script form to compare with the line's address, and set even on a mismatch so that
    // check() can report it.
    if (a) a->askedFor = scriptWord(url);
    // A request for another address than recorded gets no answer; its line says so.
    return std::make_shared<ScriptRequest>(a && a->askedFor == a->url ? a : nullptr, frame_);
}

std::string ScriptHttp::check(const ScriptCommand& download) const {
    auto found = answers_.find(download.count);
    const Answer* a = found != answers_.end() ? found->second.get() : nullptr;
    if (!a || a->askedFor.empty()) return "the game has not asked for download " + std::to_string(download.count);
    if (a->askedFor != a->url) return "the game asked for " + shownName(a->askedFor) + ", not " + shownName(a->url);
    return {};
}

}  // namespace eng
