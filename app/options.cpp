/*
 * Turns the command line into an Options value, or into nothing plus a reason. parseOptions()
 * walks the arguments once from left to right, and an option that needs a value takes the argument
 * after it. The small readers ahead of it accept a number only when the whole text is one. The
 * first fault ends the parse. Rules that join several options wait until the walk is over, so they
 * hold whatever order the options came in. An option given twice keeps its later value.
 */
#include "app/options.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <string_view>

#include "platform/desktop_platform.h"

namespace app {

namespace {

template <class T>
bool number(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" reads as 12 with `end` on
    // the x and is refused here. Empty text and a value too large for T set `ec`. An unsigned T
    // takes no minus sign.
    return ec == std::errc() && end == s.data() + s.size();
}

// A decimal number, whole (strtof: not every standard library reads floats with from_chars).
bool decimal(std::string_view s, float& out) {
    // strtof needs a terminated string, and `s` may be a piece from the middle of an argument, so
    // it is copied first.
    std::string text(s);
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// Numbers split by `sep`, each finite and within [low, high].
bool numbers(std::string_view s, char sep, float low, float high, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        // The last number takes all that remains, so a surplus one fails in decimal(): with four
        // wanted, "1,2,3,4,5" leaves "4,5" for the last. Too few leave no separator to find, which
        // gives npos.
        size_t end = i + 1 < count ? s.find(sep) : s.size();
        // The range test is written as a negated "inside" because every comparison with NaN is
        // false: strtof accepts "nan", and this form refuses it.
        if (end == std::string_view::npos || !decimal(s.substr(0, end), out[i]) || !(out[i] >= low && out[i] <= high))
            return false;
        // Steps over the number and its separator: "915x412" becomes "412". After the last number
        // `end` is already the size, and remove_prefix must not go beyond that, hence the min.
        s.remove_prefix(std::min(s.size(), end + 1));
    }
    return true;
}

// The same name, or another name of the same file (a hard link: the same device and inode).
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec1, ec2;
    // Different spellings of one path, or a symbolic link to it, come out equal here. Hard links
    // do not, so they need the stat below.
    if (std::filesystem::weakly_canonical(a, ec1) == std::filesystem::weakly_canonical(b, ec2)) return true;
    struct stat sa {}, sb {};
    // Both files must exist to match here, so a recording that is yet to be made counts as a
    // different file.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

const char* versionText() { return "sandbox 0.1.0\n"; }

// The defaults named in this text repeat the initialisers in Options, so a change to one needs the
// other.
const char* usage() {
    return "Usage: sandbox [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --headless             no window, fixed 1/60 s frames, silent\n"
           "  --frames N             run N frames, then quit\n"
           "  --script FILE          play a script of touches, presses and steps, or a recording\n"
           "                         (in a window at its own pace: Space pauses, Right steps)\n"
           "  --record FILE          record the run as a script that replays it\n"
           "  --screenshot FILE      write the last frame as a PNG\n"
           "  --out DIR              the folder a script's dump and screenshot lines write into\n"
           "                         (by names inside it; without it they are refused)\n"
           "  --size WxH             the screen in dp (CSS pixels), e.g. 915x412 as a phone in\n"
           "                         landscape (default 1280x720; in a window, its first size)\n"
           "  --dpr D                device pixels per dp, e.g. 2.625 (default 1): how sharp\n"
           "                         a headless screenshot is, not how large anything is\n"
           "  --safe-area L,T,R,B    dp at each edge that a phone's notch and corners take\n"
           "  --seed N               seed of the random numbers (default 1)\n"
           "  --data-dir DIR         folder of settings.txt and deployment.txt\n"
           "  --platform P           act as android, ios, editor or other (default)\n"
           "  --scene N              start in scene N (0 the menu, 1 the sandbox)\n"
           "  --set KEY=VALUE        override a deployment setting\n"
           "  --ads none|demo        no advertising (default) or the desktop demo (acts as\n"
           "                         android unless --platform says otherwise)\n"
           "  --monkey SEED          with --headless: random play for --frames N frames (default\n"
           "                         3600) in the sandbox, checking the world after every frame\n"
           "  --replay FILE          where --monkey writes the script of its run (by default only\n"
           "                         when an invariant breaks, to monkey-SEED.txt)\n"
           "  --font FILE            text font (default DejaVu Sans)\n"
           "  --emoji-font FILE      colour emoji font (default Noto Color Emoji)\n"
           "  --export-physics FILE  at the end, write the physics world as JSON\n"
           "  --load FILE            start in the sandbox with the scene saved in FILE\n"
           "  --save FILE            at the end, write the sandbox's scene to FILE\n"
           "Keys: F11 fullscreen, Space pause, Right one frame, R start / stop a recording,\n"
           "      Esc back to the menu / quit from the menu.\n";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string* error) {
    Options o;
    // Lets a branch report and leave in a single return. `error` may be null when the caller does
    // not want the reason.
    auto fail = [&](std::string why) -> std::optional<Options> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves `i` on, so a branch may call it only once. It takes the next argument whatever it
        // looks like: in "--script --headless" the file is named "--headless". At the end of the
        // line it returns null.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a wrong option later in the line still fails the
            // whole parse.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" || a == "--seed" || a == "--scene" || a == "--monkey") {
            const char* v = value();
            if (!v) return fail(std::string(a) + " needs a number");
            bool ok = a == "--seed"     ? number(v, o.seed)
                      : a == "--monkey" ? number(v, o.monkeySeed)
                                        : number(v, a == "--frames" ? o.frames : o.scene);
            // Both seeds are unsigned, so number() has already refused a minus sign there. Frames
            // and scene are int and would let "-1" through, which for frames means "not given".
            if (!ok || ((a == "--frames" || a == "--scene") && (a == "--frames" ? o.frames : o.scene) < 0))
                return fail(std::string(a) + ": not a number of the right kind: " + v);
            // Tells an explicit "--scene 0" from the default 0: with --load the first is refused
            // below and the second is fine.
            if (a == "--scene") o.sceneGiven = true;
            if (a == "--monkey") o.monkey = true;
        } else if (a == "--script" || a == "--screenshot" || a == "--data-dir" || a == "--font" || a == "--emoji-font" ||
                   a == "--replay" || a == "--record") {
            const char* v = value();
            // An empty argument counts as missing, because an empty string in these fields means
            // the option was not given.
            if (!v || !*v) return fail(std::string(a) + " needs a file or folder");
            (a == "--script" ? o.script : a == "--screenshot" ? o.screenshot : a == "--data-dir" ? o.dataDir
                                        : a == "--font"   ? o.font
                                        : a == "--replay" ? o.replay
                                        : a == "--record" ? o.record
                                                          : o.emojiFont) = v;
        } else if (a == "--out") {
            const char* v = value();
            if (!v || !*v) return fail("--out needs a folder");
            o.outputs = std::make_shared<eng::OutputFolder>(v);
        } else if (a == "--export-physics" || a == "--load" || a == "--save") {
            const char* v = value();
            if (!v || !*v) return fail(std::string(a) + " needs a file");
            (a == "--load" ? o.load : a == "--save" ? o.save : o.exportPhysics) = v;
        } else if (a == "--size" || a == "--dpr" || a == "--safe-area") {
            const char* v = value();
            // A missing value becomes empty text, which numbers() refuses, so one message serves
            // both mistakes.
            std::string_view text = v ? v : "";
            // Room for the longest list, the four safe-area edges. numbers() fills it as it goes,
            // so a list that fails halfway never reaches `o`.
            float n[4];
            if (a == "--size") {
                if (!numbers(text, 'x', 64, 16384, n, 2)) return fail("--size needs WxH in dp, each from 64 to 16384");
                o.size = {n[0], n[1]};
                o.sizeGiven = true;
            } else if (a == "--dpr") {
                if (!numbers(text, ',', 0.25f, 8, n, 1)) return fail("--dpr needs a number from 0.25 to 8");
                o.dpr = n[0];
            } else {
                if (!numbers(text, ',', 0, 4096, n, 4)) return fail("--safe-area needs L,T,R,B in dp");
                o.safeArea = {n[0], n[1], n[2], n[3]};
            }
        } else if (a == "--platform") {
            const char* v = value();
            auto id = v ? platform::parsePlatformId(v) : std::nullopt;
            if (!id) return fail("--platform must be android, ios, editor or other");
            o.platform = *id;
            o.platformGiven = true;
        } else if (a == "--set") {
            const char* v = value();
            std::string_view kv = v ? v : "";
            size_t eq = kv.find('=');
            // Refuses text without an equals sign, and "=x", which has no key. An empty value, as
            // in "KEY=", is allowed.
            if (eq == std::string_view::npos || eq == 0) return fail("--set needs KEY=VALUE");
            // Only the first equals sign splits: "a=b=c" sets "a" to "b=c".
            o.overrides[std::string(kv.substr(0, eq))] = std::string(kv.substr(eq + 1));
        } else if (a == "--ads") {
            const char* v = value();
            if (!v || (std::string_view(v) != "none" && std::string_view(v) != "demo"))
                return fail("--ads must be none or demo");
            o.ads = v;
        } else {
            return fail("unknown option: " + std::string(a));
        }
    }
    // Done after the loop so that a --platform later in the line than --ads still wins.
    if (o.ads == "demo" && !o.platformGiven) o.platform = eng::PlatformId::Android;
    if (o.monkey && !o.headless) return fail("--monkey needs --headless");
    if (o.monkey && !o.script.empty()) return fail("--monkey plays on its own: no --script");
    if (!o.replay.empty() && !o.monkey) return fail("--replay goes with --monkey");
    // A loaded scene is the sandbox's; a recording starts from a fresh one, which its replay
    // can make again (the file would not travel with it).
    if (!o.load.empty() && o.sceneGiven && o.scene != 1) return fail("--load puts a scene into the sandbox: --scene 1");
    if (!o.load.empty() && !o.record.empty()) return fail("--record starts from a fresh sandbox: no --load");
    if (!o.load.empty() && o.monkey) return fail("--monkey plays a fresh sandbox: no --load");
    if (!o.record.empty() && o.monkey) return fail("--monkey writes its run with --replay, not --record");
    // Compares the files rather than the two strings, since one file can be named in several ways.
    if (!o.record.empty() && !o.script.empty() && sameFile(o.record, o.script))
        return fail("--record would write over the script it plays");
    return o;
}

}  // namespace app
