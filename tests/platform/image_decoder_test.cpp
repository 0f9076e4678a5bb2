// Decoding downloaded pictures: real PNG and JPEG bytes made with SDL_image, then damaged ones.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/sdl/image_decoder.h"
#include "platform/sdl/sdl_handles.h"
#include "tests/support/png_maker.h"

namespace {

// A w x h picture: red on the left half, blue on the right, the top row half transparent.
platform::SurfacePtr testPicture(int w, int h) {
    platform::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = px + y * s->pitch + x * 4;
            bool left = x < w / 2;
            p[0] = left ? 255 : 0, p[1] = 0, p[2] = left ? 0 : 255, p[3] = y == 0 ? 128 : 255;
        }
    return s;
}

std::vector<unsigned char> encode(SDL_Surface* s, bool jpeg) {
    std::vector<unsigned char> out;
    SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
    EXPECT_EQ(jpeg ? IMG_SaveJPG_RW(s, rw, 0, 90) : IMG_SavePNG_RW(s, rw, 0), 0) << IMG_GetError();
    Sint64 size = SDL_RWsize(rw);
    out.resize(size_t(size));
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_RWread(rw, out.data(), 1, out.size());
    SDL_RWclose(rw);
    return out;
}

const unsigned char* pixel(const eng::Texture& t, int x, int y) { return &t.rgba[size_t(y * t.width + x) * 4]; }

TEST(ImageDecoder, ValidPngKeepsSizeColoursAndAlpha) {
    auto png = encode(testPicture(40, 30).get(), false);
    platform::SdlImageDecoder decoder;
    std::string error;
    auto t = decoder.decode(png, &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width, 40);
    EXPECT_EQ(t->height, 30);
    ASSERT_EQ(t->rgba.size(), 40u * 30 * 4);
    EXPECT_NE(t->id, 0u);
    const unsigned char* left = pixel(*t, 2, 10);
    const unsigned char* right = pixel(*t, 37, 10);
    EXPECT_EQ((std::array<int, 4>{left[0], left[1], left[2], left[3]}), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ((std::array<int, 4>{right[0], right[1], right[2], right[3]}), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(*t, 2, 0)[3], 128);  // rows run top to bottom
    EXPECT_NE(decoder.decode(png, nullptr)->id, t->id);
}

TEST(ImageDecoder, ValidJpegDecodes) {
    auto jpg = encode(testPicture(64, 48).get(), true);
    platform::SdlImageDecoder decoder;
    std::string error;
    auto t = decoder.decode(jpg, &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width, 64);
    EXPECT_EQ(t->height, 48);
    EXPECT_GT(pixel(*t, 5, 20)[0], 200);  // lossy, but still red
}

TEST(ImageDecoder, DamagedOrForeignBytesAreRefused) {
    auto png = encode(testPicture(40, 30).get(), false);
    auto jpg = encode(testPicture(40, 30).get(), true);
    std::vector<unsigned char> noise(4096);
    std::mt19937 rng(7);
    for (auto& b : noise) b = static_cast<unsigned char>(rng());
    // A BMP is a real picture, but not one a download may be.
    std::vector<unsigned char> bmp;
    {
        SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
        SDL_SaveBMP_RW(testPicture(8, 8).get(), rw, 0);
        bmp.resize(size_t(SDL_RWsize(rw)));
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        SDL_RWread(rw, bmp.data(), 1, bmp.size());
        SDL_RWclose(rw);
    }
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"png cut in half", std::vector<unsigned char>(png.begin(), png.begin() + long(png.size() / 2))},
        {"png signature only", std::vector<unsigned char>(png.begin(), png.begin() + 8)},
        {"jpeg cut after the header", std::vector<unsigned char>(jpg.begin(), jpg.begin() + 200)},
        {"random bytes", noise},
        {"bmp", bmp},
    };
    platform::SdlImageDecoder decoder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decoder.decode(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ImageDecoder, PixelCapIsCheckedFromTheHeader) {
    auto png = encode(testPicture(40, 30).get(), false);
    std::string error;
    EXPECT_TRUE(platform::SdlImageDecoder(40 * 30).decode(png, &error)) << error;
    EXPECT_FALSE(platform::SdlImageDecoder(40 * 30 - 1).decode(png, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);

    // A header claiming 100000 x 100000 pixels in a few bytes is refused before any decoding.
    std::vector<unsigned char> bomb(png.begin(), png.begin() + 33);
    const unsigned char side[4] = {0x00, 0x01, 0x86, 0xA0};  // 100000, big-endian
    std::copy(side, side + 4, bomb.begin() + 16);               // width
    std::copy(side, side + 4, bomb.begin() + 20);               // height
    auto header = platform::readImageHeader(bomb);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 100000);
    EXPECT_EQ(header->height, 100000);
    EXPECT_FALSE(platform::SdlImageDecoder().decode(bomb, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

// What a PNG's data inflate to is bounded by its size: one whose data hold more than its size
// says is refused before the decoder works through them (today's 1x1 with gigabytes of data
// stopped a frame for seconds), while pictures of every layout that hold what they say decode.
TEST(ImageDecoder, APngWhoseDataInflateBeyondItsSizeIsRefused) {
    struct Case {
        const char* name;
        uint32_t w, h;
        int depth, colour;
        bool interlaced;
        uint64_t extra;
        bool decodes;
    };
    const Case cases[] = {
        {"1x1 RGBA", 1, 1, 8, 6, false, 0, true},
        {"1x1 RGBA and 64 MiB more", 1, 1, 8, 6, false, uint64_t(64) << 20, false},
        {"1x1 RGBA and one byte more", 1, 1, 8, 6, false, 1, false},
        {"37x23 RGB interlaced", 37, 23, 8, 2, true, 0, true},
        {"37x23 RGB interlaced and one byte more", 37, 23, 8, 2, true, 1, false},
        {"3x2 RGBA 16 bits interlaced", 3, 2, 16, 6, true, 0, true},
        {"100x3 grey 1 bit", 100, 3, 1, 0, false, 0, true},
        {"9x9 grey and alpha, 8 MiB more", 9, 9, 8, 4, false, uint64_t(8) << 20, false},
    };
    platform::SdlImageDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto png = pngmaker::png(c.w, c.h, c.depth, c.colour, c.interlaced, c.extra);
        EXPECT_LT(png.size(), 200000u) << "small bytes: the download's own cap lets them through";
        std::string error;
        auto t = decoder.decode(png, &error);
        EXPECT_EQ(bool(t), c.decodes) << error;
        if (t) {
            EXPECT_EQ(t->width, int(c.w));
            EXPECT_EQ(t->height, int(c.h));
        } else {
            EXPECT_NE(error.find("inflate to more than its size"), std::string::npos) << error;
        }
    }
    // The sizes the check holds the data to: filter bytes and pixels, Adam7's seven passes.
    EXPECT_EQ(platform::pngDataBytes(8, 8, 8, 0, false), 72u);
    EXPECT_EQ(platform::pngDataBytes(8, 8, 8, 0, true), 79u);
    EXPECT_EQ(platform::pngDataBytes(1, 1, 8, 6, true), 5u);
    EXPECT_EQ(platform::pngDataBytes(10, 1, 1, 0, false), 3u);
    EXPECT_FALSE(platform::pngDataBytes(4, 4, 16, 3, false)) << "a palette has no 16-bit depth";
    EXPECT_FALSE(platform::pngDataBytes(4, 4, 8, 5, false)) << "no colour type 5";
}

TEST(ImageDecoder, JpegHeaderSizeIsFoundPastOtherSegments) {
    auto jpg = encode(testPicture(64, 48).get(), true);
    auto header = platform::readImageHeader(jpg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, platform::ImageHeader::Format::Jpeg);
    EXPECT_EQ(header->width, 64);
    EXPECT_EQ(header->height, 48);
}

}  // namespace
