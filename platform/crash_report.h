// A crash report a player can send. When the game dies of a fatal signal (a bad memory access,
// an abort, a kill by SIGSEGV and its kin) or of an exception nobody caught, it writes
// crash-report.txt in the data folder: the version, the seed, what stopped it, the command
// line, and the recording of the run since the world last started, so that the report itself
// is a script that replays the run (every other line of it is a `#` comment). The next start
// gives the report a name of its own and says where it is.
//
// A signal handler may do almost nothing: everything the report holds is kept ready in
// buffers made once at install(), and writing it takes only system calls, through the atomic
// writer's own form for such a moment (engine/file_io.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

namespace crash {

// Room for the recording: past this the oldest lines go, and the report says so (it then no
// longer replays from the start).
constexpr size_t kDefaultLogBytes = size_t(4) << 20;

// Takes over the fatal signals and std::terminate; the report goes into `folder`. `about`:
// lines said at the top of the report (the version, the command line). No-op in the browser.
void install(const std::filesystem::path& folder, std::string_view about, size_t logBytes = kDefaultLogBytes);
bool installed();

// The run's recording: its head, from the start of the run or the last fresh start of the
// world (the lines so far are dropped), and then each piece of whole lines as it is written.
void recordHead(uint64_t seed, std::string_view head);
void recordLines(std::string_view lines);

// Writes the report now, saying what stopped the game: for an error the game catches at its
// very top. Only the first report of a run is written.
void writeReport(std::string_view why);

// On the next start: the report a crash left in `folder`, moved to crash-DATE-TIME.txt so it
// is said only once; its new path, or "" when there is none.
std::string takeLastReport(const std::filesystem::path& folder);

}  // namespace crash

}  // namespace platform
