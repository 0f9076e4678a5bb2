// Sharing a saved scene from a browser page: the system's share sheet where the browser can
// share files (most phones), a download otherwise; the page's file picker brings one in.
#pragma once
#include "engine/services.h"

namespace platform {

class BrowserSharing : public eng::Sharing {
public:
    bool send(const std::string& name, const std::string& bytes, std::string* where) override;
    bool canPick() const override { return true; }
    void pick(size_t maxBytes, Picked got) override;
};

}  // namespace platform
