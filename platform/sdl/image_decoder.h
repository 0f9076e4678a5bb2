// Decodes downloaded pictures with SDL2_image. Only PNG and JPEG are accepted, recognised by
// their signatures: SDL_image would otherwise guess at formats without one (TGA) and "decode"
// random bytes. The size in the header is checked before decoding, so a small file that
// claims a huge picture is refused without allocating it, and so is what a PNG's data
// inflate to (platform/sdl/png_check.h), so a small size cannot hide a huge amount of work.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/services.h"

namespace platform {

struct ImageHeader {
    enum class Format { Png, Jpeg } format;
    int width = 0, height = 0;
};
// Reads the format and size from the first bytes; nothing when they are neither PNG nor JPEG.
std::optional<ImageHeader> readImageHeader(const std::vector<unsigned char>& bytes);

class SdlImageDecoder : public eng::ImageDecoder {
public:
    static constexpr int64_t kDefaultMaxPixels = int64_t(4096) * 4096;
    explicit SdlImageDecoder(int64_t maxPixels = kDefaultMaxPixels) : maxPixels_(maxPixels) {}
    std::shared_ptr<eng::Texture> decode(const std::vector<unsigned char>& bytes, std::string* error) override;

private:
    int64_t maxPixels_;
};

}  // namespace platform
