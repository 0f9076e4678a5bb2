// HTTP GET in a browser page, through the browser's own networking (emscripten_fetch). The
// same rules as the desktop's libcurl backend: http and https only, a size cap by kind that
// stops a download as soon as it is passed, a time-out for the answer to begin and one for the
// whole download, and any status but 2xx a failure. Everything happens on the page's one
// thread between frames; the game only polls. A host that does not allow this page to read its
// answers (CORS) fails like an unreachable one. Dropping the last reference to a request stops
// it; destroying the FetchHttp stops everything still running.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services.h"
#include "platform/http/http_rules.h"

namespace platform {

class FetchHttp : public eng::Http {
public:
    explicit FetchHttp(HttpLimits limits = {});
    ~FetchHttp() override;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;

    std::shared_ptr<eng::HttpRequest> get(const std::string& url, eng::HttpKind kind) override;
    // Downloads still running.
    size_t activeTransfers() const;

    struct Transfer;

private:
    HttpLimits limits_;
    std::vector<std::weak_ptr<Transfer>> started_;
};

}  // namespace platform
