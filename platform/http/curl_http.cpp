/*
 * Runs downloads on one worker thread, so that get() returns without waiting for the network.
 * get() puts a shared Transfer in a queue guarded by a mutex and wakes the worker, which sets up a
 * curl handle for it, drives the active handles together and publishes the outcome through
 * Transfer::finish. The CurlRequest handed back reads that Transfer, and asks for a stop by
 * raising its flag. Easy handles are touched by the worker alone, and the destructor joins it
 * before the multi handle goes away.
 */
#include "platform/http/curl_http.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/web_url.h"

namespace platform {

namespace {

struct EasyDeleter {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the worker and the game's request object share. The worker writes the result fields,
// then sets `done` (release); the game reads them only after seeing `done` (acquire).
struct Transfer {
    std::string url;
    size_t cap = 0;
    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> done{false};
    std::string error;
    std::vector<unsigned char> body;
    // Worker only.
    EasyHandle easy;
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Ends the transfer for good. A failure throws away the partial body, and nothing may write to
    // the result after the store, because the game may already be reading it.
    void finish(std::string err) {
        error = std::move(err);
        if (!error.empty()) body.clear();
        done.store(true, std::memory_order_release);
    }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // A body of exactly the cap is allowed: with a cap of 1048576 and 1048000 bytes held, a piece
    // of 576 is kept and one of 577 stops the transfer.
    if (t->body.size() + n > t->cap) {
        t->overCap = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

const std::vector<unsigned char>& noBytes() {
    static const std::vector<unsigned char> empty;
    return empty;
}

class CurlRequest : public eng::HttpRequest {
public:
    explicit CurlRequest(std::shared_ptr<Transfer> t) : t_(std::move(t)) {}
    // Only raises a flag: the worker may still be writing into the Transfer, which its own
    // shared_ptr keeps alive until it is done with it.
    ~CurlRequest() override { t_->cancelRequested = true; }

    bool done() const override { return cancelled_ || t_->done.load(std::memory_order_acquire); }
    std::string error() const override {
        if (cancelled_) return http_error::cancelled();
        return t_->done.load(std::memory_order_acquire) ? t_->error : std::string();
    }
    const std::vector<unsigned char>& bytes() const override {
        if (cancelled_ || !t_->done.load(std::memory_order_acquire) || !t_->error.empty()) return noBytes();
        return t_->body;
    }
    void cancel() override {
        // A finished transfer keeps its result. Otherwise cancelled_ makes the request report done
        // at once, and hides whatever the worker publishes later.
        if (done()) return;
        cancelled_ = true;
        t_->cancelRequested = true;
    }

private:
    std::shared_ptr<Transfer> t_;
    bool cancelled_ = false;
};

std::string describe(CURLcode code, const Transfer& t, long timeoutMs) {
    // An abort by onBody arrives as a plain write error, so overCap is looked at before the code
    // is put into words.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return http_error::tooLarge(t.cap);
    if (code == CURLE_OPERATION_TIMEDOUT) return http_error::timedOut(timeoutMs);
    std::string msg = curl_easy_strerror(code);
    if (t.errorBuffer[0]) msg += std::string(": ") + t.errorBuffer;
    return msg;
}

}  // namespace

struct CurlHttp::Impl {
    HttpLimits limits;
    MultiHandle multi;
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> queued;  // guarded by mutex
    std::atomic<size_t> held{0};
    std::atomic<bool> stopping{false};
    std::thread worker;

    void run();
    bool setUp(Transfer& t);
    void finishDone(std::vector<std::shared_ptr<Transfer>>& active);
};

// Curl keeps pointers to the Transfer and its error buffer, so the Transfer must stay at its
// address until its handle is released; the shared_ptr in `active` sees to that.
bool CurlHttp::Impl::setUp(Transfer& t) {
    t.easy.reset(curl_easy_init());
    CURL* e = t.easy.get();
    if (!e) return false;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // get() checks only the first address, so redirects are held to the same two schemes here.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops early when the server announces a size over the cap; onBody catches bodies that grow
    // past it unannounced.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "sandbox/0.1");
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    return curl_multi_add_handle(multi.get(), e) == CURLM_OK;
}

void CurlHttp::Impl::finishDone(std::vector<std::shared_ptr<Transfer>>& active) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Both values are copied out first, since removing the handle below invalidates msg.
        CURL* e = msg->easy_handle;
        CURLcode code = msg->data.result;
        for (size_t i = 0; i < active.size(); ++i) {
            Transfer& t = *active[i];
            if (t.easy.get() != e) continue;
            std::string err;
            if (code != CURLE_OK) {
                err = describe(code, t, limits.totalTimeoutMs);
            } else {
                // Curl counts a 404 as a completed transfer, so the status is judged separately:
                // it becomes the error "HTTP 404", and finish() clears the body.
                long status = 0;
                curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
                if (!http_error::isSuccess(status)) err = http_error::status(status);
            }
            curl_multi_remove_handle(multi.get(), e);
            t.easy.reset();
            t.finish(std::move(err));
            active.erase(active.begin() + long(i));
            break;
        }
    }
}

void CurlHttp::Impl::run() {
    std::vector<std::shared_ptr<Transfer>> active;
    auto drop = [&](Transfer& t, std::string why) {
        if (t.easy) curl_multi_remove_handle(multi.get(), t.easy.get());
        t.easy.reset();
        t.finish(std::move(why));
    };
    while (!stopping) {
        {
            std::lock_guard lock(mutex);
            for (auto& t : queued) {
                if (t->cancelRequested) drop(*t, http_error::cancelled());
                else if (!setUp(*t)) drop(*t, "could not start the download");
                else active.push_back(t);
            }
            queued.clear();
        }
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        finishDone(active);
        // A request whose owner let go (or cancelled) is stopped here, mid-transfer.
        for (size_t i = 0; i < active.size();) {
            if (active[i]->cancelRequested) {
                drop(*active[i], http_error::cancelled());
                active.erase(active.begin() + long(i));
            } else {
                ++i;
            }
        }
        held = active.size() + [&] { std::lock_guard lock(mutex); return queued.size(); }();
        // get() and the destructor wake this poll early. A cancel does not, so with no network
        // activity it can wait up to 50 ms to be noticed.
        curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    // Requests may outlive the CurlHttp, so each one still held must end with a result, or its
    // owner would poll forever.
    for (auto& t : active) drop(*t, http_error::closing());
    std::lock_guard lock(mutex);
    for (auto& t : queued) drop(*t, http_error::closing());
    queued.clear();
    held = 0;
}

CurlHttp::CurlHttp(HttpLimits limits) : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->limits = limits;
    impl_->multi.reset(curl_multi_init());
    impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

CurlHttp::~CurlHttp() {
    impl_->stopping = true;
    curl_multi_wakeup(impl_->multi.get());
    impl_->worker.join();
}

std::shared_ptr<eng::HttpRequest> CurlHttp::get(const std::string& url, eng::HttpKind kind) {
    auto t = std::make_shared<Transfer>();
    t->url = url;
    t->cap = impl_->limits.capFor(kind);
    // A refused address never reaches the worker: the request comes back already done, with its
    // error set.
    if (!isWebUrl(url)) {
        t->finish(http_error::refused());
        return std::make_shared<CurlRequest>(t);
    }
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queued.push_back(t);
        ++impl_->held;
    }
    curl_multi_wakeup(impl_->multi.get());
    return std::make_shared<CurlRequest>(t);
}

size_t CurlHttp::activeTransfers() const { return impl_->held; }

}  // namespace platform
