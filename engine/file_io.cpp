#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

void say(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    void reset(int f = -1) {
        if (fd >= 0) ::close(fd);
        fd = f;
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

// Writes all of it; false with errno set (a short write with no error counts as a full disk).
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        data.remove_prefix(size_t(n));
    }
    return true;
}

// The folder a path names its file in, opened: the caller's own path, so links on the way are
// followed as the caller meant them.
int openParent(const std::filesystem::path& file) {
    std::filesystem::path parent = file.parent_path();
    if (parent.empty()) parent = ".";
    return ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A file name that is a name (not ".", ".." or empty).
bool isLeaf(const std::string& leaf) { return !leaf.empty() && leaf != "." && leaf != ".."; }

// A fresh temporary beside `leaf` in the folder, ours alone: O_EXCL makes the name ours, and
// with O_NOFOLLOW a link planted under it is never followed.
int makeTemporary(int dir, const std::string& leaf, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        tmp = leaf + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              std::to_string(uint64_t(ticks) % 1000000);
        int fd = ::openat(dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Puts the temporary in place under `leaf`: over whatever is there (rename never follows a
// link at the target, it replaces it), or only where nothing is (a dangling link counts).
bool publish(int dir, const std::string& tmp, const std::string& leaf, bool replace) {
    if (replace) return ::renameat(dir, tmp.c_str(), dir, leaf.c_str()) == 0;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (::renameat2(dir, tmp.c_str(), dir, leaf.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // Where the file system cannot rename without replacing: a hard link is made only where
    // the name is free.
    if (::linkat(dir, tmp.c_str(), dir, leaf.c_str(), 0) != 0) return false;
    ::unlinkat(dir, tmp.c_str(), 0);
    return true;
}

// Writes data under `leaf` in the open folder through a temporary; errno-style reason on failure.
bool writeIn(int dir, const std::string& leaf, std::string_view data, std::string* why) {
    if (!isLeaf(leaf)) return say(why, "not a file name"), false;
    std::string tmp;
    Fd f(makeTemporary(dir, leaf, tmp));
    if (f.fd < 0) return say(why, std::strerror(errno)), false;
    bool ok = writeAll(f.fd, data) && ::fsync(f.fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(f.release()) != 0 && ok) ok = false, err = errno;
    if (ok && !publish(dir, tmp, leaf, true)) ok = false, err = errno;
    if (!ok) {
        ::unlinkat(dir, tmp.c_str(), 0);
        return say(why, std::strerror(err ? err : EIO)), false;
    }
    ::fsync(dir);  // the rename itself on disk too; a folder that cannot be synced is no failure
    return true;
}

}  // namespace

ReadStatus readRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& out, std::string* why) {
    out.clear();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    Fd f(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (f.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return say(why, "does not exist"), ReadStatus::Missing;
        return say(why, std::strerror(errno)), ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return say(why, std::strerror(errno)), ReadStatus::Failed;
    if (S_ISDIR(st.st_mode)) return say(why, "is a folder"), ReadStatus::NotRegular;
    if (!S_ISREG(st.st_mode)) return say(why, "is not a regular file"), ReadStatus::NotRegular;
    const std::string tooBig = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (uint64_t(st.st_size) > maxBytes) return say(why, tooBig), ReadStatus::TooBig;
    // Read one byte past the cap, in case the file grew since fstat.
    out.resize(maxBytes + 1);
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(f.fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return say(why, std::strerror(errno)), ReadStatus::Failed;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    if (got > maxBytes) {
        out.clear();
        return say(why, tooBig), ReadStatus::TooBig;
    }
    out.resize(got);
    return ReadStatus::Ok;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view data, std::string* why) {
    Fd dir(openParent(file));
    if (dir.fd < 0) return say(why, std::strerror(errno)), false;
    return writeIn(dir.fd, file.filename().string(), data, why);
}

bool writeFileAtomicallyNow(const char* temporary, const char* file, const WritePiece* pieces, size_t count) {
    int fd = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier run that stopped halfway through this very write.
        ::unlink(temporary);
        fd = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) return false;
    bool ok = true;
    for (size_t i = 0; i < count && ok; ++i) ok = writeAll(fd, std::string_view(pieces[i].data, pieces[i].size));
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary, file) == 0;
    if (!ok) ::unlink(temporary);
    return ok;
}

bool folderTakesFiles(const std::filesystem::path& folder, std::string* why) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) {
        int err = errno;
        if (err == ENOTDIR) return say(why, "is not a folder"), false;
        if (err == ENOENT) return say(why, "does not exist"), false;
        return say(why, std::strerror(err)), false;
    }
    std::string tmp;
    Fd f(makeTemporary(dir.fd, ".write-test", tmp));
    if (f.fd < 0) return say(why, std::strerror(errno)), false;
    ::unlinkat(dir.fd, tmp.c_str(), 0);
    return true;
}

// ---- a file that grows ----

GrowingFile::~GrowingFile() { close(); }

bool GrowingFile::open(const std::filesystem::path& file, std::string_view first, Place place, std::string* why) {
    close();
    failed_ = nameTaken_ = false;
    size_ = 0;
    const std::string leaf = file.filename().string();
    if (!isLeaf(leaf)) return say(why, "not a file name"), false;
    Fd dir(openParent(file));
    if (dir.fd < 0) return say(why, std::strerror(errno)), false;
    std::string tmp;
    Fd f(makeTemporary(dir.fd, leaf, tmp));
    if (f.fd < 0) return say(why, std::strerror(errno)), false;
    // The file appears under its name only with its first piece whole and on disk.
    bool ok = writeAll(f.fd, first) && ::fsync(f.fd) == 0 && publish(dir.fd, tmp, leaf, place == Place::Replace);
    if (!ok) {
        int err = errno;
        nameTaken_ = err == EEXIST;
        ::unlinkat(dir.fd, tmp.c_str(), 0);
        return say(why, nameTaken_ ? "is already there" : std::strerror(err)), false;
    }
    ::fsync(dir.fd);
    fd_ = f.release();
    size_ = first.size();
    return true;
}

bool GrowingFile::append(std::string_view piece, std::string* why) {
    if (fd_ < 0 || failed_) return say(why, "the file takes nothing more"), false;
    if (writeAll(fd_, piece)) {
        size_ += piece.size();
        return true;
    }
    int err = errno;
    // Whatever part of the piece went in comes out again: the file ends at a whole piece.
    if (::ftruncate(fd_, off_t(size_)) == 0) ::lseek(fd_, off_t(size_), SEEK_SET);
    failed_ = true;
    return say(why, std::strerror(err)), false;
}

bool GrowingFile::close(std::string* why) {
    if (fd_ < 0) return !failed_;
    bool ok = ::fsync(fd_) == 0;
    int err = errno;
    if (::close(fd_) != 0 && ok) ok = false, err = errno;
    fd_ = -1;
    if (!ok) say(why, std::strerror(err));
    if (failed_ && ok) say(why, "not all of it could be written");
    return ok && !failed_;
}

// ---- a folder for outside names ----

OutputFolder::OutputFolder(const std::filesystem::path& root) {
    std::error_code ec;
    root_ = std::filesystem::absolute(root, ec).lexically_normal();
    if (ec) root_ = root.lexically_normal();
    // "dir/" and "dir" are the same folder.
    if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
}

std::filesystem::path OutputFolder::below(const std::string& name, std::string* why) const {
    std::filesystem::path p(name);
    for (const auto& part : p)
        if (part == "..") return say(why, "a name may not go up a folder (..)"), std::filesystem::path();
    if (name.empty() || !p.has_filename()) return say(why, "not a file name"), std::filesystem::path();
    std::filesystem::path rel = p.lexically_normal();
    if (p.is_absolute()) {
        auto r = root_.begin(), n = rel.begin();
        for (; r != root_.end() && n != rel.end(); ++r, ++n)
            if (*r != *n) break;
        if (r != root_.end() || n == rel.end())
            return say(why, "outside the folder given with --out (" + root_.string() + ")"), std::filesystem::path();
        std::filesystem::path rest;
        for (; n != rel.end(); ++n) rest /= *n;
        rel = rest;
    }
    return rel;
}

std::string OutputFolder::check(const std::string& name) const {
    std::string why;
    return below(name, &why).empty() ? why : std::string();
}

bool OutputFolder::write(const std::string& name, std::string_view data, std::string* why) const {
    std::filesystem::path rel = below(name, why);
    if (rel.empty()) return false;
    Fd dir(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return say(why, root_.string() + ": " + std::strerror(errno)), false;
    std::filesystem::path leaf = rel.filename();
    for (const auto& part : rel.parent_path()) {
        if (part == "." || part.empty()) continue;
        // O_NOFOLLOW: a folder on the way that is a link is refused, wherever it would lead.
        int next = ::openat(dir.fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            bool link = errno == ELOOP || errno == ENOTDIR;
            return say(why, part.string() + (link ? ": a link or not a folder" : std::string(": ") + std::strerror(errno))),
                   false;
        }
        dir.reset(next);
    }
    return writeIn(dir.fd, leaf.string(), data, why);
}

}  // namespace eng
