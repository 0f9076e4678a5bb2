/*
 * Hands a saved scene on by writing it to a folder or, for a replay, by only recording its name;
 * both report the outcome through where, which must not be null.
 */
#include "platform/sharing.h"

#include <system_error>

#include "engine/file_io.h"
#include "engine/storage.h"

namespace platform {

bool FolderSharing::send(const std::string& name, const std::string& bytes, std::string* where) {
    std::string why;
    if (!eng::Storage::plainName(name)) return *where = "\"" + name + "\" is not a plain file name", false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::filesystem::path file = folder_ / name;
    // A folder that already exists leaves ec clear. When ec is set, the write is not tried.
    if (ec || !eng::writeFileAtomically(file, bytes, &why)) return *where = ec ? ec.message() : why, false;
    *where = file.string();
    return true;
}

bool NotedSharing::send(const std::string& name, const std::string&, std::string* where) {
    sent.push_back(name);
    *where = "nowhere (a replay hands nothing on)";
    return true;
}

}  // namespace platform
