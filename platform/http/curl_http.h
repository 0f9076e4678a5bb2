// HTTP GET with libcurl. One worker thread runs every transfer (curl's multi interface); the
// game only polls the request objects, so nothing blocks a frame. Only http and https are
// spoken, certificates are verified, and each kind of download has a size cap. Dropping the
// last reference to a request cancels it; destroying the CurlHttp cancels everything still
// running and joins the worker.
#pragma once
#include <cstddef>
#include <memory>

#include "engine/services.h"
#include "platform/http/http_rules.h"

namespace platform {

class CurlHttp : public eng::Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<eng::HttpRequest> get(const std::string& url, eng::HttpKind kind) override;
    // Transfers the worker still holds (queued or running).
    size_t activeTransfers() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
