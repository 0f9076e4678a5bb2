/*
 * Builds one map of settings in which each known key is present, from empty defaults, then the
 * file, then the overrides, so the later source wins. parseDeployment handles the file's lines and
 * loadDeployment the overrides, both with the same two tests: a known key and a printable value.
 * An entry that fails is dropped with a warning, and the value set before it stays.
 */
#include "content/deployment.h"

#include <algorithm>
#include <sstream>

#include "engine/file_io.h"

namespace content {

namespace {

// Far above any real deployment file; a larger one is a mistake or a trap (a link to a device).
constexpr size_t kMaxFileBytes = 1 << 20;

// Text that is all blanks must return early, since substr would throw on npos. For " ab " b is 1
// and e is 2, which gives a length of 2.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool known(const std::string& key) {
    const auto& keys = deploymentKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Links and identifiers are single printable lines; anything else is a damaged entry.
bool printable(const std::string& v) {
    // The cast is needed where char is signed: bytes of UTF-8 text from 0x80 up would be negative
    // there and fail the test against 0x20. A tab inside a value is refused.
    return std::all_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; });
}

// Callers may pass null when they do not want the warnings.
void warn(std::vector<std::string>* warnings, std::string text) {
    if (warnings) warnings->push_back(std::move(text));
}

}  // namespace

const std::vector<std::string>& deploymentKeys() {
    static const std::vector<std::string> keys = {
        "store.android",      "store.ios",           "ads.android.interstitial", "ads.ios.interstitial",
        "ads.android.banner", "ads.ios.banner",      "promo.text1",              "promo.text2",
    };
    return keys;
}

void parseDeployment(std::string_view text, const std::string& fileName, std::map<std::string, std::string>& values,
                     std::vector<std::string>* warnings) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and remarks are skipped, so the number in a warning matches
        // the line in the file.
        ++number;
        std::string t = trim(line);
        // Only a # at the start makes a remark; later in the line it belongs to the value, as in a
        // link with a fragment.
        if (t.empty() || t[0] == '#') continue;
        // Splits at the first =, so a value may hold more of them: "promo.text1=x?id=5" gives
        // "x?id=5".
        size_t eq = t.find('=');
        std::string where = fileName + ":" + std::to_string(number);
        if (eq == std::string::npos) {
            warn(warnings, where + ": not a key=value line, ignored");
            continue;
        }
        std::string key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
        if (!known(key)) {
            warn(warnings, where + ": unknown key \"" + key + "\", ignored");
        } else if (!printable(value)) {
            warn(warnings, where + ": value of \"" + key + "\" has control characters, ignored");
        } else {
            // A key given twice keeps its last value, and an empty value is accepted and clears an
            // earlier one.
            values[key] = value;
        }
    }
}

std::map<std::string, std::string> loadDeployment(const std::filesystem::path& dataDir,
                                                  const std::map<std::string, std::string>& overrides,
                                                  std::vector<std::string>* warnings) {
    std::map<std::string, std::string> out;
    for (const auto& k : deploymentKeys()) out[k] = "";

    std::filesystem::path file = dataDir / "deployment.txt";
    std::string text, why;
    eng::ReadStatus status = eng::readRegularFile(file, kMaxFileBytes, text, &why);
    // A missing file is normal and gives no warning. After any other failure the defaults stay and
    // the overrides below still apply.
    if (status != eng::ReadStatus::Ok && status != eng::ReadStatus::Missing)
        warn(warnings, file.string() + " " + why + "; using the defaults");
    if (status == eng::ReadStatus::Ok) parseDeployment(text, file.string(), out, warnings);
    for (const auto& [key, value] : overrides) {
        if (!known(key)) {
            warn(warnings, "unknown deployment key \"" + key + "\", ignored");
        } else if (!printable(value)) {
            warn(warnings, "value of \"" + key + "\" has control characters, ignored");
        } else {
            out[key] = value;
        }
    }
    return out;
}

}  // namespace content
