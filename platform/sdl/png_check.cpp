/*
 * Inflates a PNG's image data into a small reused buffer just to count the bytes, so that data
 * larger than the header allows are refused before the real decoder runs. pngDataBytes works out
 * the allowed count, and checkPngData walks the chunks against it, returning an empty string or
 * the reason for refusal. The count is only an upper limit: data that end early are not reported
 * here.
 */
#include "platform/sdl/png_check.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace platform {

namespace {

uint32_t be32(const std::vector<unsigned char>& b, size_t i) {
    return (uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) | uint32_t(b[i + 3]);
}

// Rounds up to whole bytes: 10 pixels of 1 bit take 2.
uint64_t rowBytes(uint64_t width, int bitsPerPixel) { return (width * uint64_t(bitsPerPixel) + 7) / 8; }

}  // namespace

// Gives the inflated size, or nothing for a depth the colour type does not allow or a size that is
// not positive.
std::optional<uint64_t> pngDataBytes(int64_t width, int64_t height, int bitDepth, int colourType, bool interlaced) {
    int channels = 0;
    bool depthOk = false;
    switch (colourType) {
    case 0: channels = 1, depthOk = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16; break;
    case 3: channels = 1, depthOk = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8; break;
    case 2: channels = 3, depthOk = bitDepth == 8 || bitDepth == 16; break;
    case 4: channels = 2, depthOk = bitDepth == 8 || bitDepth == 16; break;
    case 6: channels = 4, depthOk = bitDepth == 8 || bitDepth == 16; break;
    default: return std::nullopt;
    }
    if (!depthOk || width <= 0 || height <= 0) return std::nullopt;
    const int bpp = channels * bitDepth;
    const uint64_t w = uint64_t(width), h = uint64_t(height);
    // The extra 1 is the filter byte before each row. At 10 by 4 with 24 bits per pixel, that is 4
    // * (1 + 30) = 124.
    if (!interlaced) return h * (1 + rowBytes(w, bpp));
    // Adam7: each pass's first column and row, and its steps.
    static constexpr std::array<std::array<int, 4>, 7> kPasses = {{
        {0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2},
    }};
    uint64_t total = 0;
    for (const auto& [x0, y0, dx, dy] : kPasses) {
        // Rounds up the columns this pass takes. In the second pass, from column 4 in steps of 8,
        // a width of 5 gives 1 and a width of 4 gives 0. The comparison keeps the unsigned
        // subtraction from wrapping.
        uint64_t pw = w > uint64_t(x0) ? (w - uint64_t(x0) + uint64_t(dx) - 1) / uint64_t(dx) : 0;
        uint64_t ph = h > uint64_t(y0) ? (h - uint64_t(y0) + uint64_t(dy) - 1) / uint64_t(dy) : 0;
        if (pw > 0 && ph > 0) total += ph * (1 + rowBytes(pw, bpp));  // an empty pass has no rows at all
    }
    return total;
}

std::string checkPngData(const std::vector<unsigned char>& png) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 33 bytes are the signature and the whole IHDR chunk, so the fixed offsets read below are in
    // range.
    if (png.size() < 33 || std::memcmp(png.data(), kSignature, 8) != 0 || be32(png, 8) != 13 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return "not a PNG picture";
    auto expected = pngDataBytes(be32(png, 16), be32(png, 20), png[24], png[25], png[28] == 1);
    if (!expected) return "a PNG of a depth and colour type there are not";

    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "could not read the picture's data";
    std::array<unsigned char, 1 << 16> scratch;
    uint64_t out = 0;
    int status = Z_OK;
    // Chunks: length, type, data, CRC (left to the decoder).
    for (size_t at = 8; at + 12 <= png.size() && status == Z_OK;) {
        uint32_t length = be32(png, at);
        // The loop condition keeps this subtraction from wrapping.
        if (length > png.size() - at - 12) break;  // cut short: the decoder says so
        const unsigned char* type = png.data() + at + 4;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            // All IDAT chunks form one zlib stream, so z keeps its state from chunk to chunk.
            z.next_in = const_cast<unsigned char*>(png.data() + at + 8);
            z.avail_in = length;
            do {
                z.next_out = scratch.data();
                z.avail_out = uInt(scratch.size());
                status = inflate(&z, Z_NO_FLUSH);
                out += scratch.size() - z.avail_out;
                // Tested after each bufferful, so the work stops within 64 KiB of the limit.
                if (out > *expected) break;
                if (status == Z_BUF_ERROR) {  // no more to do without the next chunk
                    status = Z_OK;
                    break;
                }
            } while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
        }
        if (out > *expected) break;
        at += 12 + size_t(length);
    }
    inflateEnd(&z);
    // Tested before status, which may still be Z_OK when the limit stopped the loop.
    if (out > *expected)
        return "the picture's data inflate to more than its size (" + std::to_string(be32(png, 16)) + "x" +
               std::to_string(be32(png, 20)) + ") holds";
    // Z_OK here means that the stream did not finish, which is left to the decoder.
    if (status != Z_OK && status != Z_STREAM_END) return "the picture's data are damaged";
    return {};
}

}  // namespace platform
