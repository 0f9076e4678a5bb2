/*
 * Opens a window or an offscreen surface, draws lists into it and reads the result back as a PNG.
 * Both modes end in one SDL renderer and one DrawListRenderer, so drawing and reading back do not
 * depend on which was chosen; a null window_ marks offscreen. render() stores the letterbox it
 * drew with, and png() cuts its picture from that, so a render has to come first. Reading back
 * belongs before present(), after which SDL no longer promises the back buffer's contents.
 */
#include "platform/sdl/video.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/file_io.h"

namespace platform {

SdlLibrary::SdlLibrary() : ok_(SDL_Init(0) == 0) {}
SdlLibrary::~SdlLibrary() { SDL_Quit(); }

std::unique_ptr<Video> Video::open(const Options& options, std::string* error) {
    std::unique_ptr<Video> v(new Video());
    // Leaving early destroys the half-built Video, whose destructor copes with members still null,
    // so no failure path needs its own cleanup. SDL's error is copied before that happens.
    auto fail = [&](const char* what) -> std::unique_ptr<Video> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    int w = int(kLogicalSize.x), h = int(kLogicalSize.y);
    if (options.offscreen) {
        w = std::max(1, int(options.offscreenSize.x + 0.5f));
        h = std::max(1, int(options.offscreenSize.y + 0.5f));
        v->target_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!v->target_) return fail("cannot make the offscreen picture");
        v->renderer_.reset(SDL_CreateSoftwareRenderer(v->target_.get()));
        if (!v->renderer_) return fail("cannot make the offscreen renderer");
    } else {
        // The game takes finger events itself; no mouse made from touches, no touch from mice.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start the video");
        w = std::max(320, int(options.windowSize.x + 0.5f));
        h = std::max(180, int(options.windowSize.y + 0.5f));
        // Set only once the subsystems run, so that the destructor gives back exactly what was
        // started.
        v->videoSubsystem_ = true;
        v->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!v->window_) return fail("cannot open the window");
        SDL_SetWindowMinimumSize(v->window_.get(), 320, 180);
        v->renderer_.reset(SDL_CreateRenderer(v->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!v->renderer_) v->renderer_.reset(SDL_CreateRenderer(v->window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!v->renderer_) return fail("cannot make a renderer");
    }
    v->drawer_ = std::make_unique<DrawListRenderer>(v->renderer_.get(), options.fonts);
    return v;
}

int Video::drawCalls() const { return drawer_ ? drawer_->drawCalls() : 0; }
long Video::vertices() const { return drawer_ ? drawer_->vertices() : 0; }

Video::~Video() {
    // Textures before the renderer, the renderer before the window.
    drawer_.reset();
    renderer_.reset();
    window_.reset();
    target_.reset();
    if (videoSubsystem_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

eng::Vec2 Video::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return kLogicalSize;
    return {float(w), float(h)};
}

// A window 1280 points wide with 2560 output pixels gives 2. Offscreen there is no window scale,
// and a window reporting no size would mean dividing by zero, so both give 1.
eng::Vec2 Video::pixelsPerPoint() const {
    if (!window_) return {1, 1};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    eng::Vec2 out = outputSize();
    if (w <= 0 || h <= 0) return {1, 1};
    return {out.x / float(w), out.y / float(h)};
}

eng::Vec2 Video::sizeInPoints() const {
    if (!window_) return outputSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {float(w), float(h)};
}

void Video::render(const eng::DrawList& list) {
    drawn_ = letterbox(list.screenSize);
    drawer_->draw(list, drawn_);
}

void Video::present() { SDL_RenderPresent(renderer_.get()); }

namespace {

// An SDL stream that appends everything written to a string, so a picture is encoded whole in
// memory before any of it reaches the disk.
SDL_RWops* stringWriter(std::string& out) {
    // The stream keeps only a pointer to out, so the string has to outlive it; closing frees the
    // stream and leaves the string.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The PNG writer only ever asks where it is; it writes straight through.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("cannot seek a picture being encoded");
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

// The picture made smaller, each pixel the mean of the pixels it covers (a box filter: edges
// stay smooth where dropping pixels would leave them ragged).
SurfacePtr shrunk(SDL_Surface& from, int width) {
    // Keeps the shape: 1280 x 720 at width 320 gives 720 * 320 / 1280 = 180. The product is taken
    // in 64 bits so that it cannot overflow, and a very flat picture keeps one row.
    int height = std::max(1, int(int64_t(from.h) * width / from.w));
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!to) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Source rows from y0 up to but not including y1 feed row y. Shrinking 5 rows to 2 gives
        // 0-1 and 2-4: the ranges meet without gap or overlap. The max keeps at least one row in
        // each, so n below does not stay 0.
        int y0 = y * from.h / height, y1 = std::max(y0 + 1, (y + 1) * from.h / height);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < width; ++x) {
            int x0 = x * from.w / width, x1 = std::max(x0 + 1, (x + 1) * from.w / width);
            Uint32 sum[4] = {0, 0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + sy * from.pitch);
                for (int sx = x0; sx < x1; ++sx, ++n)
                    for (int c = 0; c < 4; ++c) sum[c] += (src[sx] >> (8 * c)) & 0xff;
            }
            Uint32 p = 0;
            // Adding half of n rounds to nearest: a sum of 10 over 4 pixels gives (10 + 2) / 4 =
            // 3, where plain division gives 2.
            for (int c = 0; c < 4; ++c) p |= ((sum[c] + n / 2) / n) << (8 * c);
            row[x] = p;
        }
    }
    return to;
}

bool Video::png(std::string& png, std::string* error, int width) {
    png.clear();
    eng::Rect r = letterbox().viewport();
    SDL_Rect view{int(r.x + 0.5f), int(r.y + 0.5f), int(r.w + 0.5f), int(r.h + 0.5f)};
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(renderer_.get(), &view, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // Only ever shrinks: 0, or a width at or above the view's, leaves the shot as it is. A failed
    // shrink leaves shot null and ends here.
    if (width > 0 && width < view.w && !(shot = shrunk(*shot, width))) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_RWops* out = stringWriter(png);
    // The 1 hands the stream to SDL_image, which closes it. After a failure png may hold part of a
    // picture, so callers go by the result, not by the string.
    if (!out || IMG_SavePNG_RW(shot.get(), out, 1) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

bool Video::savePng(const std::string& path, std::string* error) {
    std::string bytes;
    // A full disk or an unwritable folder fails in the write and leaves no half picture behind.
    return png(bytes, error) && eng::writeFileAtomically(path, bytes, error);
}

void Video::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Video::toggleFullscreen() {
    if (!window_) return;
    // The desktop flag includes the plain fullscreen bit, so the test is true for either kind of
    // fullscreen.
    bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
