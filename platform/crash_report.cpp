#include "platform/crash_report.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

#include "engine/file_io.h"

namespace platform::crash {

namespace {

// A buffer made once, filled only from the main thread; `len` is what a report may read.
struct Buffer {
    char* data = nullptr;
    size_t cap = 0;
    std::atomic<size_t> len{0};

    void make(size_t bytes) {
        data = new char[bytes];
        cap = bytes;
        len = 0;
    }
    // Appends what fits; text meant to be one comment line stays one (no line breaks inside).
    void put(std::string_view s, bool oneLine = false) {
        size_t at = len.load(std::memory_order_relaxed);
        size_t n = s.size() < cap - at ? s.size() : cap - at;
        for (size_t i = 0; i < n; ++i) {
            char c = s[i];
            data[at + i] = oneLine && static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
        len.store(at + n, std::memory_order_release);
    }
    void set(std::string_view s, bool oneLine = false) {
        len.store(0, std::memory_order_release);
        put(s, oneLine);
    }
    eng::WritePiece piece() const { return {data, len.load(std::memory_order_acquire)}; }
};

struct State {
    bool on = false;
    std::string path, temp;  // made at install, only read (as C strings) afterwards
    Buffer about, seed, why, head, log;
    std::atomic<bool> leftOut{false};  // the oldest lines went for room
    std::atomic<bool> written{false};
};

State& state() {
    static State* s = new State;  // never destroyed: a crash may come during exit
    return *s;
}

constexpr std::string_view kTop =
    "# sandbox crash report: the game stopped here. Please send this file with a bug report.\n"
    "# It is a recording too: sandbox --script FILE replays the run since the world last started.\n";
constexpr std::string_view kLeftOut =
    "# The oldest part of the run was left out for room: this recording does not replay from its start.\n";

#ifndef __EMSCRIPTEN__
// The page has no signals to catch: a trap there ends in the page's own message.
const char* describe(int sig) {
    switch (sig) {
    case SIGSEGV: return "signal SIGSEGV (a bad memory access)";
    case SIGBUS: return "signal SIGBUS (a bad memory access)";
    case SIGFPE: return "signal SIGFPE (an arithmetic fault)";
    case SIGILL: return "signal SIGILL (an illegal instruction)";
    case SIGABRT: return "signal SIGABRT (the game aborted)";
    default: return "a fatal signal";
    }
}

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void onSignal(int sig) {
    writeReport(describe(sig));
    // Dies of the signal as it would have without us (SA_RESETHAND put the default back; the
    // signal is blocked until this handler returns).
    ::raise(sig);
}

void onTerminate() {
    std::string why = "an exception nobody caught";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            why += std::string(": ") + x.what();
        } catch (...) {
        }
    }
    writeReport(why);
    std::abort();
}
#endif

}  // namespace

bool installed() { return state().on; }

void install(const std::filesystem::path& folder, std::string_view about, size_t logBytes) {
#ifdef __EMSCRIPTEN__
    (void)folder, (void)about, (void)logBytes;
#else
    State& g = state();
    if (g.on || folder.empty()) return;
    g.path = (folder / "crash-report.txt").string();
    g.temp = g.path + ".tmp-" + std::to_string(::getpid());
    g.about.make(8 << 10);
    g.seed.make(64);
    g.why.make(1 << 10);
    g.head.make(64 << 10);
    g.log.make(logBytes);
    g.about.set(about);
    // A stack of its own: a crash that is a stack overflow has none left to run the handler on.
    static char* altStack = new char[1 << 16];
    stack_t st{};
    st.ss_sp = altStack;
    st.ss_size = 1 << 16;
    ::sigaltstack(&st, nullptr);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
    std::set_terminate(onTerminate);
    g.on = true;
#endif
}

void recordHead(uint64_t seed, std::string_view head) {
    State& g = state();
    if (!g.on) return;
    char line[64];
    std::snprintf(line, sizeof line, "# seed: %llu\n", static_cast<unsigned long long>(seed));
    g.seed.set(line);
    g.log.set({});
    g.leftOut = false;
    g.head.set(head);
}

void recordLines(std::string_view lines) {
    State& g = state();
    if (!g.on) return;
    Buffer& log = g.log;
    size_t len = log.len.load(std::memory_order_relaxed);
    if (lines.size() > log.cap - len) {
        // The oldest half goes, at a line's end; a report then reads nothing while it moves.
        const char* from = len > 0 ? static_cast<const char*>(std::memchr(log.data + len / 2, '\n', len - len / 2)) : nullptr;
        size_t keep = from ? len - size_t(from + 1 - log.data) : 0;
        if (lines.size() > log.cap - keep) keep = 0;
        log.len.store(0, std::memory_order_release);
        std::memmove(log.data, log.data + (len - keep), keep);
        log.len.store(keep, std::memory_order_release);
        g.leftOut = true;
        if (lines.size() > log.cap) return;  // a line larger than all the room: left out too
    }
    log.put(lines);
}

void writeReport(std::string_view why) {
    State& g = state();
    if (!g.on || g.written.exchange(true)) return;
    g.why.set("# stopped by: ");
    g.why.put(why, true);
    g.why.put("\n");
    eng::WritePiece pieces[] = {
        {kTop.data(), kTop.size()},
        g.about.piece(),
        g.seed.piece(),
        g.why.piece(),
        g.leftOut ? eng::WritePiece{kLeftOut.data(), kLeftOut.size()} : eng::WritePiece{nullptr, 0},
        g.head.piece(),
        g.log.piece(),
    };
    eng::writeFileAtomicallyNow(g.temp.c_str(), g.path.c_str(), pieces, sizeof pieces / sizeof pieces[0]);
}

std::string takeLastReport(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::filesystem::path report = folder / "crash-report.txt";
    struct stat st {};
    if (::lstat(report.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    std::tm local{};
    std::time_t when = st.st_mtime;
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::error_code ec;
    std::filesystem::path named = folder / (std::string("crash-") + stamp + ".txt");
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(named, ec)); ++n)
        named = folder / (std::string("crash-") + stamp + "-" + std::to_string(n) + ".txt");
    std::filesystem::rename(report, named, ec);
    return ec ? report.string() : named.string();
}

}  // namespace platform::crash
