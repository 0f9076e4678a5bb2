// PNG bytes made by hand, for pictures SDL_image will not write: interlaced ones, and ones
// whose data inflate to more than their size (an "inflation bomb"). The pixels are all zero;
// `extra` zero bytes follow them in the compressed stream. Header-only: the benchmarks use it too.
#pragma once
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/png_check.h"

namespace pngmaker {

inline void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

inline void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// colour: 0 grey, 2 RGB, 4 grey and alpha, 6 RGBA.
inline std::vector<unsigned char> png(uint32_t w, uint32_t h, int depth, int colour, bool interlaced, uint64_t extra = 0) {
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<unsigned char> ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.insert(ihdr.end(), {static_cast<unsigned char>(depth), static_cast<unsigned char>(colour), 0, 0,
                             static_cast<unsigned char>(interlaced ? 1 : 0)});
    chunk(out, "IHDR", ihdr);
    // Zeros are filter type 0 and black pixels alike, so any count of them is a valid stream.
    uint64_t left = platform::pngDataBytes(w, h, depth, colour, interlaced).value_or(0) + extra;
    z_stream z{};
    deflateInit(&z, 9);
    static const std::vector<unsigned char> zeros(1 << 16, 0);
    std::vector<unsigned char> idat, buffer(1 << 16);
    int flush = Z_NO_FLUSH;
    do {
        uInt now = uInt(std::min<uint64_t>(left, zeros.size()));
        z.next_in = const_cast<unsigned char*>(zeros.data());
        z.avail_in = now;
        left -= now;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            idat.insert(idat.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace pngmaker
