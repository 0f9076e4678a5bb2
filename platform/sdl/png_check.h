// A PNG's pixel data are inflated before they are decoded, and nothing in the header bounds
// how far: a file that says 1x1 may carry data that inflate to gigabytes, which the decoder
// works through in full. Before any decoding, the chunks are walked and the data inflated
// into a small scratch buffer only as far as the header's size allows, so a picture that
// holds more than its size says is refused after at most that much work.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The bytes the pixel data of a w x h PNG inflate to: each row's filter byte and pixels, in
// seven smaller passes when interlaced. Nothing for a depth and colour type PNG does not have.
std::optional<uint64_t> pngDataBytes(int64_t width, int64_t height, int bitDepth, int colourType, bool interlaced);

// Empty when the PNG's data inflate to no more than its header says (or the stream ends early,
// which the decoder reports itself); otherwise why it is refused.
std::string checkPngData(const std::vector<unsigned char>& png);

}  // namespace platform
