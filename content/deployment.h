// Deployment settings: the values that differ per release and never belong in code (store-page
// links, ad unit identifiers, remote text addresses). Read at start from "deployment.txt"
// (`key=value` lines) in the data folder when present; command-line values override it. The
// built-in defaults are empty.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// "store.android", "store.ios", "ads.android.interstitial", "ads.ios.interstitial",
// "ads.android.banner", "ads.ios.banner", "promo.text1", "promo.text2".
const std::vector<std::string>& deploymentKeys();

// The lines of a deployment file into `values` (known keys only); each line it ignores gives a
// warning naming fileName:line.
void parseDeployment(std::string_view text, const std::string& fileName, std::map<std::string, std::string>& values,
                     std::vector<std::string>* warnings);

// Unknown keys in the file or the overrides are ignored with a warning (not an error).
std::map<std::string, std::string> loadDeployment(const std::filesystem::path& dataDir,
                                                  const std::map<std::string, std::string>& overrides,
                                                  std::vector<std::string>* warnings);

}  // namespace content
