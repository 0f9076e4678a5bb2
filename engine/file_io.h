// Small files the game reads and writes itself (settings, deployment values, scripts, dumps,
// pictures, recordings, reports). Reading takes only a regular file of bounded size and never
// blocks on a FIFO or a device. Every write goes through one writer: a fresh temporary file
// beside the target, made exclusively and never through a link (O_CREAT|O_EXCL|O_NOFOLLOW),
// forced to disk and then renamed over the target. A failed or interrupted write never leaves
// half a file under the asked name, two processes writing the same file never share a
// temporary, and a link planted under the target's name is replaced, never written through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

enum class ReadStatus {
    Ok,
    Missing,     // nothing by that name
    NotRegular,  // a folder, FIFO, device or socket
    TooBig,      // larger than the cap
    Failed,      // exists but could not be opened or read
};

// Reads the whole file into `out` when it is a regular file of at most maxBytes. `why` gets a
// short reason on anything but Ok ("is a folder", "is larger than 1048576 bytes", ...).
ReadStatus readRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& out,
                           std::string* why = nullptr);

// Writes `data` to a new temporary file in the target's folder (created exclusively, never
// through a symlink), forces it to disk and renames it over `file`. On failure the target is
// unchanged, the temporary is gone, `why` says what failed and the result is false.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view data, std::string* why = nullptr);

// Whether new files can be made in the folder: it is there, is a folder, and takes one (a
// temporary is made and removed at once, so a read-only disk counts too). `why` says what is
// wrong otherwise.
bool folderTakesFiles(const std::filesystem::path& folder, std::string* why = nullptr);

// The same writer for a moment when nothing else may run (a signal handler): no allocation
// and nothing but system calls. The temporary's name is made ahead by the caller (beside the
// target, its own); the pieces are written in order. False when any step failed, and then the
// temporary is gone and the target as it was.
struct WritePiece {
    const char* data;
    size_t size;
};
bool writeFileAtomicallyNow(const char* temporary, const char* file, const WritePiece* pieces, size_t count);

// A file written as the run goes (a recording): its first piece goes into a temporary file
// made as above, which is forced to disk and put in place under the target's name; later
// pieces are appended to it there. A piece is written whole or not at all: one that cannot be
// written completely (a full disk, a file-size limit) is cut off again, so the file always
// ends where the last whole piece ended, and the file takes no more pieces after that.
class GrowingFile {
public:
    // Replace: the target's name is taken over whatever is there (a file, a link).
    // NewName: only a name nothing has yet; a taken one fails with nameTaken() true.
    enum class Place { Replace, NewName };

    GrowingFile() = default;
    ~GrowingFile();
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;

    // False with the reason when the file cannot be made or its first piece written; nothing
    // is then left under the target's name nor beside it.
    bool open(const std::filesystem::path& file, std::string_view first, Place place, std::string* why = nullptr);
    bool append(std::string_view piece, std::string* why = nullptr);
    // Forces what was written to disk and closes; false when that or an earlier piece failed.
    bool close(std::string* why = nullptr);
    bool isOpen() const { return fd_ >= 0; }
    bool failed() const { return failed_; }
    bool nameTaken() const { return nameTaken_; }
    // Bytes in the file: all whole pieces.
    uint64_t size() const { return size_; }

private:
    int fd_ = -1;
    uint64_t size_ = 0;
    bool failed_ = false;
    bool nameTaken_ = false;
};

// A folder that names given by a file from outside (a script's `dump` and `screenshot` lines)
// may write into. A name is a path relative to the folder, or an absolute path inside it; it
// has no ".." part; no folder on the way to it may be a link (a link at the name itself is
// replaced, as every write does). Missing folders are not made.
class OutputFolder {
public:
    explicit OutputFolder(const std::filesystem::path& root);
    const std::filesystem::path& root() const { return root_; }
    // Empty, or why the name is not one this folder takes.
    std::string check(const std::string& name) const;
    // Writes as writeFileAtomically does, inside the folder only.
    bool write(const std::string& name, std::string_view data, std::string* why = nullptr) const;

private:
    // The name's path below the root, or empty with the reason.
    std::filesystem::path below(const std::string& name, std::string* why) const;
    std::filesystem::path root_;  // absolute, normalised
};

}  // namespace eng
