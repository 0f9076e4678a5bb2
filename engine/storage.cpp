/*
 * Two stores behind one interface, a map in memory and a folder on disk. Reads, writes and removes
 * all check the name first, so nothing that could climb out of the folder is joined to its path.
 * Reads empty the output before that check, so a refused name leaves no old text in it. The folder
 * store calls changed() after the disk step has succeeded, never after a failed one.
 */
#include "engine/storage.h"

#include <system_error>

namespace eng {

namespace {

// Gives false so that write and remove can return it directly; the reads use a comma to fill `why`
// and still return Failed.
bool refuse(const std::string& name, std::string* why) {
    if (why) *why = "\"" + name + "\" is not a plain file name";
    return false;
}

}  // namespace

// A limit of 0 bytes spares the copy: a stored 5-byte file answers TooBig, which still counts as
// there.
bool Storage::has(const std::string& name) {
    std::string out;
    return read(name, 0, out, nullptr) != ReadStatus::Missing;
}

ReadStatus MemoryStorage::read(const std::string& name, size_t maxBytes, std::string& out, std::string* why) {
    out.clear();
    if (!plainName(name)) return refuse(name, why), ReadStatus::Failed;
    auto it = files_.find(name);
    if (it == files_.end()) {
        if (why) *why = "does not exist";
        return ReadStatus::Missing;
    }
    // A file of exactly maxBytes still passes.
    if (it->second.size() > maxBytes) {
        if (why) *why = "is larger than " + std::to_string(maxBytes) + " bytes";
        return ReadStatus::TooBig;
    }
    out = it->second;
    return ReadStatus::Ok;
}

bool MemoryStorage::write(const std::string& name, std::string_view data, std::string* why) {
    if (!plainName(name)) return refuse(name, why);
    files_[name] = std::string(data);
    return true;
}

bool MemoryStorage::remove(const std::string& name, std::string* why) {
    if (!plainName(name)) return refuse(name, why);
    files_.erase(name);
    return true;
}

ReadStatus FolderStorage::read(const std::string& name, size_t maxBytes, std::string& out, std::string* why) {
    out.clear();
    if (!plainName(name)) return refuse(name, why), ReadStatus::Failed;
    return readRegularFile(folder_ / name, maxBytes, out, why);
}

bool FolderStorage::write(const std::string& name, std::string_view data, std::string* why) {
    if (!plainName(name)) return refuse(name, why);
    std::error_code ec;
    // Runs on every write: a folder that already exists is not an error.
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        if (why) *why = "cannot make " + folder_.string() + ": " + ec.message();
        return false;
    }
    if (!writeFileAtomically(folder_ / name, data, why)) return false;
    changed(folder_ / name);
    return true;
}

bool FolderStorage::remove(const std::string& name, std::string* why) {
    if (!plainName(name)) return refuse(name, why);
    std::error_code ec;
    // A missing file sets no error, so it counts as removed and changed() is still called.
    std::filesystem::remove(folder_ / name, ec);
    if (ec) {
        if (why) *why = ec.message();
        return false;
    }
    changed(folder_ / name);
    return true;
}

}  // namespace eng
