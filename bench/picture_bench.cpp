// What a downloaded picture costs to decode: pictures that hold what their size says, and PNGs
// whose 1x1 header hides data that inflate to far more. Each is decoded by SDL_image alone (the
// decoder as it was) and by the game's decoder (the size check, then SDL_image). Prints one line
// per picture:
//   picture=NAME bytes=N sdl_image_ms=... decoder_ms=... check_ms=... decoded=yes|no
//
// usage: bench_picture_bench [runs=3] [NAME]   (NAME: only that picture, e.g. for callgrind)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/image_decoder.h"
#include "platform/sdl/png_check.h"
#include "tests/support/png_maker.h"

namespace {

double bestMs(int runs, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

bool sdlImageDecodes(const std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, "PNG");
    bool ok = s != nullptr;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    struct Picture {
        std::string name;
        std::vector<unsigned char> bytes;
    };
    std::vector<Picture> pictures = {
        {"512x256-rgba", pngmaker::png(512, 256, 8, 6, false)},
        {"2048x2048-rgba", pngmaker::png(2048, 2048, 8, 6, false)},
        {"1x1-rgba+64MiB", pngmaker::png(1, 1, 8, 6, false, uint64_t(64) << 20)},
        {"1x1-rgba+1GiB", pngmaker::png(1, 1, 8, 6, false, uint64_t(1) << 30)},
    };
    platform::SdlImageDecoder decoder;
    for (const Picture& p : pictures) {
        if (argc > 2 && p.name != argv[2]) continue;
        bool decoded = false;
        double sdl = bestMs(runs, [&] { sdlImageDecodes(p.bytes); });
        double ours = bestMs(runs, [&] { decoded = bool(decoder.decode(p.bytes, nullptr)); });
        double check = bestMs(runs, [&] { platform::checkPngData(p.bytes); });
        std::printf("picture=%s bytes=%zu sdl_image_ms=%.3f decoder_ms=%.3f check_ms=%.3f decoded=%s\n", p.name.c_str(),
                    p.bytes.size(), sdl, ours, check, decoded ? "yes" : "no");
    }
    return 0;
}
