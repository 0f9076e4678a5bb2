#include "platform/web/fetch_http.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/web_url.h"

namespace platform {

namespace {
// Stops the browser's request behind a fetch record (emscripten keeps them by id, counted
// from 1). Its handlers go first: they write into the record, which is freed right after, and
// a browser may still deliver an event it had queued.
EM_JS(void, abortRequest, (unsigned id), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
});
}  // namespace

// One download. The browser's callbacks and timers find it through their user data; it stops
// them all before it goes, so none of them ever sees it gone.
struct FetchHttp::Transfer {
    size_t cap = 0;
    long connectTimeoutMs = 0, totalTimeoutMs = 0;
    emscripten_fetch_t* fetch = nullptr;
    long connectTimer = 0, totalTimer = 0;
    bool done = false;
    std::string error;
    std::vector<unsigned char> body;

    ~Transfer() { stop(); }

    void finish(std::string why) {
        if (done) return;
        stop();
        error = std::move(why);
        if (!error.empty()) body.clear();
        done = true;
    }

    // Ends the browser's side: timers cleared, the request aborted and its record freed.
    void stop() {
        if (connectTimer) emscripten_clear_timeout(connectTimer);
        if (totalTimer) emscripten_clear_timeout(totalTimer);
        connectTimer = totalTimer = 0;
        if (!fetch) return;
        emscripten_fetch_t* f = fetch;
        fetch = nullptr;  // callbacks that the abort itself fires find nothing to do
        // emscripten_fetch_close alone frees the record but leaves the request's handlers in
        // place, and a later event (even the load that follows the last progress of a request
        // already complete) would write into the freed record: stop the request first. Closing
        // a request that had not ended calls onError, which finds this transfer gone from it.
        abortRequest(f->id);
        emscripten_fetch_close(f);
    }
};

namespace {

using Transfer = FetchHttp::Transfer;

Transfer* of(emscripten_fetch_t* f) {
    auto* t = static_cast<Transfer*>(f->userData);
    return t && t->fetch == f ? t : nullptr;
}

void onSuccess(emscripten_fetch_t* f) {
    Transfer* t = of(f);
    if (!t) return;
    if (f->numBytes > t->cap) return t->finish(http_error::tooLarge(t->cap));
    t->body.assign(f->data, f->data + f->numBytes);
    t->finish("");
}

void onError(emscripten_fetch_t* f) {
    Transfer* t = of(f);
    if (!t) return;
    // Status 0: no answer this page may read. The browser does not say which (an unreachable
    // host, a refused certificate, a redirect away from http, or the host's CORS rules).
    if (f->status == 0) return t->finish("no answer (unreachable, or not allowed by the host for this page)");
    t->finish(http_error::status(f->status));
}

void onProgress(emscripten_fetch_t* f) {
    Transfer* t = of(f);
    if (!t) return;
    // totalBytes is the length the answer announces (0 when it does not), dataOffset what has
    // arrived so far.
    if (f->totalBytes > t->cap || f->dataOffset > t->cap) t->finish(http_error::tooLarge(t->cap));
}

void onStateChange(emscripten_fetch_t* f) {
    Transfer* t = of(f);
    if (!t || f->readyState < 2 || !t->connectTimer) return;
    // The answer has begun: the connection stands.
    emscripten_clear_timeout(t->connectTimer);
    t->connectTimer = 0;
}

void onConnectTimeout(void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->connectTimer = 0;
    t->finish(http_error::timedOut(t->connectTimeoutMs));
}

void onTotalTimeout(void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->totalTimer = 0;
    t->finish(http_error::timedOut(t->totalTimeoutMs));
}

const std::vector<unsigned char>& noBytes() {
    static const std::vector<unsigned char> empty;
    return empty;
}

class FetchRequest : public eng::HttpRequest {
public:
    explicit FetchRequest(std::shared_ptr<Transfer> t) : t_(std::move(t)) {}
    bool done() const override { return t_->done; }
    std::string error() const override { return t_->done ? t_->error : std::string(); }
    const std::vector<unsigned char>& bytes() const override {
        return t_->done && t_->error.empty() ? t_->body : noBytes();
    }
    void cancel() override { t_->finish(http_error::cancelled()); }

private:
    std::shared_ptr<Transfer> t_;
};

}  // namespace

FetchHttp::FetchHttp(HttpLimits limits) : limits_(limits) {}

FetchHttp::~FetchHttp() {
    for (auto& w : started_)
        if (auto t = w.lock()) t->finish(http_error::closing());
}

std::shared_ptr<eng::HttpRequest> FetchHttp::get(const std::string& url, eng::HttpKind kind) {
    auto t = std::make_shared<Transfer>();
    t->cap = limits_.capFor(kind);
    t->connectTimeoutMs = limits_.connectTimeoutMs;
    t->totalTimeoutMs = limits_.totalTimeoutMs;
    auto request = std::make_shared<FetchRequest>(t);
    if (!isWebUrl(url)) {
        t->finish(http_error::refused());
        return request;
    }

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // Straight from the network: never a copy kept in or read from the page's own storage.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = 0;  // the two timers below keep the time
    attr.userData = t.get();
    attr.onsuccess = onSuccess;
    attr.onerror = onError;
    attr.onprogress = onProgress;
    attr.onreadystatechange = onStateChange;
    t->connectTimer = emscripten_set_timeout(onConnectTimeout, double(limits_.connectTimeoutMs), t.get());
    t->totalTimer = emscripten_set_timeout(onTotalTimeout, double(limits_.totalTimeoutMs), t.get());
    // The request only starts here; its events come later, between frames.
    t->fetch = emscripten_fetch(&attr, url.c_str());
    if (!t->fetch) {
        t->finish("could not start the download");
        return request;
    }

    started_.erase(std::remove_if(started_.begin(), started_.end(), [](auto& w) { return w.expired(); }),
                   started_.end());
    started_.push_back(t);
    return request;
}

size_t FetchHttp::activeTransfers() const {
    return size_t(std::count_if(started_.begin(), started_.end(), [](auto& w) {
        auto t = w.lock();
        return t && !t->done;
    }));
}

}  // namespace platform
