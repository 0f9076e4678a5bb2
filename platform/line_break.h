// Where a label's lines break: at spaces, and after a hyphen ("Machine-" / "gun tank"), never in
// the middle of a word. A word wider than the label stands on a line of its own and runs over
// its edges rather than be cut; the layout gives labels room for their longest word.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The pieces a line may break between: words, each with the hyphen that ends it; spaces and
// line breaks are not part of any.
std::vector<std::string_view> breakableWords(std::string_view text);

// The text with a line break wherever the next piece would make the line wider than `width`
// (as `widthOf` measures a line), and where the text had one.
std::string breakLines(std::string_view text, float width, const std::function<float(std::string_view)>& widthOf);

}  // namespace platform
