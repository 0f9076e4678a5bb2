/*
 * Turns PNG or JPEG bytes into an engine texture with tightly packed RGBA rows. decode first has
 * readImageHeader find the size without decoding, checks it against the limit, has a PNG's data
 * measured, and only then gives the bytes to SDL_image. That order matters, since each check
 * bounds the work of the steps after it. A failure returns null, with the reason in error if the
 * caller passed one.
 */
#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/png_check.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

namespace {

int be16(const std::vector<unsigned char>& b, size_t i) { return (b[i] << 8) | b[i + 1]; }
// Widened to 64 bits before shifting, so a top byte of 0x80 or more does not come out negative.
// The caller must make sure that four bytes are there.
int64_t be32(const std::vector<unsigned char>& b, size_t i) {
    return (int64_t(b[i]) << 24) | (int64_t(b[i + 1]) << 16) | (int64_t(b[i + 2]) << 8) | int64_t(b[i + 3]);
}

bool isJpegFrameMarker(int m) {
    // Start-of-frame markers carry the size; C4 (tables), C8 (reserved) and CC (arithmetic
    // coding conditions) share the range but are not frames.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Starts after the two-byte start marker and hops from segment to segment by their lengths until a
// frame header gives the size.
std::optional<ImageHeader> readJpeg(const std::vector<unsigned char>& b) {
    size_t i = 2;
    while (i + 1 < b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        int marker = b[i + 1];
        if (marker == 0xFF) { ++i; continue; }  // fill byte
        // These markers stand alone, with no length after them.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { i += 2; continue; }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // data before any frame
        if (i + 4 > b.size()) return std::nullopt;
        int length = be16(b, i + 2);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) return std::nullopt;
        if (isJpegFrameMarker(marker)) {
            // Height sits at i + 5 and width at i + 7, so nine bytes are needed.
            if (i + 9 > b.size()) return std::nullopt;
            return ImageHeader{ImageHeader::Format::Jpeg, be16(b, i + 7), be16(b, i + 5)};
        }
        // Adds 2 for the marker alone: a length of 16 moves on by 18.
        i += 2 + size_t(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(const std::vector<unsigned char>& b) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes reach just to the end of the height field.
    if (b.size() >= 24 && std::memcmp(b.data(), png, 8) == 0 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        int64_t w = be32(b, 16), h = be32(b, 20);
        if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) return std::nullopt;
        return ImageHeader{ImageHeader::Format::Png, int(w), int(h)};
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return readJpeg(b);
    return std::nullopt;
}

std::shared_ptr<eng::Texture> SdlImageDecoder::decode(const std::vector<unsigned char>& bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<eng::Texture> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    auto header = readImageHeader(bytes);
    if (!header) return fail("not a PNG or JPEG picture");
    // Multiplied in 64 bits, so two large sizes cannot overflow. Exactly maxPixels_ is still
    // accepted.
    auto tooLarge = [&](int64_t w, int64_t h) { return w <= 0 || h <= 0 || w * h > maxPixels_; };
    if (tooLarge(header->width, header->height))
        return fail("picture too large (" + std::to_string(header->width) + "x" + std::to_string(header->height) + ")");
    // What the data inflate to is bounded by the size too, before the decoder inflates them.
    if (header->format == ImageHeader::Format::Png)
        if (std::string why = checkPngData(bytes); !why.empty()) return fail(why);

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    const char* type = header->format == ImageHeader::Format::Png ? "PNG" : "JPG";
    // The 1 has SDL_image close rw, even when loading fails.
    SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, type));
    if (!loaded) return fail(std::string("could not decode the picture: ") + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return fail(SDL_GetError());
    // Checked again on the decoded surface, whose size is what gets allocated below.
    if (tooLarge(rgba->w, rgba->h)) return fail("picture too large");

    auto tex = std::make_shared<eng::Texture>();
    tex->width = rgba->w;
    tex->height = rgba->h;
    tex->id = eng::Texture::nextId();
    size_t row = size_t(rgba->w) * 4;
    tex->rgba.resize(row * size_t(rgba->h));
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    // Copied row by row because the surface's pitch may be larger than the row.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->rgba.data() + row * size_t(y), static_cast<const unsigned char*>(rgba->pixels) + size_t(rgba->pitch) * size_t(y), row);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return tex;
}

}  // namespace platform
