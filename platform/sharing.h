// Sharing a saved scene on the desktop: the file goes into a folder of the data folder (the
// player then sends it as they like), and a file comes in by being dropped on the window, so
// there is no picker. A replay writes nothing: it notes what it would have handed on.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services.h"

namespace platform {

class FolderSharing : public eng::Sharing {
public:
    explicit FolderSharing(std::filesystem::path folder) : folder_(std::move(folder)) {}
    bool send(const std::string& name, const std::string& bytes, std::string* where) override;
    bool canPick() const override { return false; }
    void pick(size_t, Picked) override {}

private:
    std::filesystem::path folder_;
};

class NotedSharing : public eng::Sharing {
public:
    bool send(const std::string& name, const std::string& bytes, std::string* where) override;
    bool canPick() const override { return false; }
    void pick(size_t, Picked) override {}
    std::vector<std::string> sent;  // the names, in order
};

}  // namespace platform
