// Downloads in recordings. Whatever the game downloads is input from outside too, so a
// recording keeps the answers: RecordedHttp passes the game's requests on to the real service
// and, the first time the game sees one done, has the recorder write the answer as a line
//
//   download N URL ok BASE64        the N-th request of the recording (from 0), and its body
//   download N URL failed REASON
//
// at that point of the run. A replay answers from those lines (ScriptHttp) and never goes to
// the network: each request is done from the frame its line says, with the recorded bytes.
// A request the recording never saw answered stays pending, as it was when the run ended.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"

namespace eng {

struct ScriptCommand;
class ScriptRecorder;

class RecordedHttp : public Http {
public:
    explicit RecordedHttp(Http& real);
    ~RecordedHttp() override;
    // Requests made from now on are numbered from 0 and their answers written to the recorder;
    // null stops that.
    void setRecorder(ScriptRecorder* recorder);
    std::shared_ptr<HttpRequest> get(const std::string& url, HttpKind kind) override;

    struct State;

private:
    Http& real_;
    std::shared_ptr<State> state_;
};

class ScriptHttp : public Http {
public:
    // The answers are the `download` commands of the script; each is due after the frames
    // that run before its line. Only the numbers the lines name are kept, whatever they are
    // (the parser has refused a number given twice).
    explicit ScriptHttp(const std::vector<ScriptCommand>& commands);
    ~ScriptHttp() override;
    std::shared_ptr<HttpRequest> get(const std::string& url, HttpKind kind) override;
    // The number of frames the replay has begun (the request is seen done within its frame).
    void setFrame(long frame) { *frame_ = frame; }
    // At the download line: empty, or why the run does not fit it (the game asked for another
    // address, or did not ask at all).
    std::string check(const ScriptCommand& download) const;

    struct Answer;

private:
    std::map<int, std::shared_ptr<Answer>> answers_;  // by request number
    std::shared_ptr<long> frame_ = std::make_shared<long>(0);  // shared with the requests
    int asked_ = 0;
};

}  // namespace eng
