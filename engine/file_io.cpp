#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace eng {

namespace {

void say(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

ReadStatus readRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& out, std::string* why) {
    out.clear();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    Fd f{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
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
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp;
    Fd f;
    for (int attempt = 0; attempt < 100 && f.fd < 0; ++attempt) {
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        tmp = file;
        tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
               std::to_string(uint64_t(ticks) % 1000000);
        // O_EXCL makes the name ours alone; with O_NOFOLLOW a planted symlink is never followed.
        f.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (f.fd < 0 && errno != EEXIST) break;
    }
    if (f.fd < 0) return say(why, std::strerror(errno)), false;
    errno = 0;
    bool ok = writeAll(f.fd, data);
    int err = ok ? 0 : (errno ? errno : ENOSPC);
    if (ok && ::fsync(f.fd) != 0) ok = false, err = errno;
    int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (ok && std::rename(tmp.c_str(), file.c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        ::unlink(tmp.c_str());
        say(why, err ? std::strerror(err) : "write failed");
    }
    return ok;
}

}  // namespace eng
