// The game's picture: a resizable high-DPI window with a renderer, or, for headless runs, an
// offscreen software renderer drawing into a surface (no video driver, no display). Both draw
// the same draw list the same way and can save the view as a PNG.
#pragma once
#include <memory>
#include <string>

#include "engine/render.h"
#include "platform/letterbox.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

// SDL itself: initialised first, shut down last; subsystems come and go inside it.
class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

class Video {
public:
    struct Options {
        bool offscreen = false;
        std::string title = "Stick Sandbox";
        FontPaths fonts;
        // The offscreen picture's size in pixels (a phone's screen, with --size and --dpr), and
        // the window's first size in points.
        eng::Vec2 offscreenSize = kLogicalSize;
        eng::Vec2 windowSize = kLogicalSize;
    };
    // Null with a reason when no window or renderer can be made.
    static std::unique_ptr<Video> open(const Options& options, std::string* error);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // Output pixels for the current window size (high-DPI aware).
    eng::Vec2 outputSize() const;
    // Output pixels per window coordinate (mouse events come in window coordinates).
    eng::Vec2 pixelsPerPoint() const;
    // The window's size in points (a CSS pixel on the page: the display's size in dp), and its
    // output pixels per point (the page's devicePixelRatio).
    eng::Vec2 sizeInPoints() const;
    float density() const { return pixelsPerPoint().y; }
    // Where a view of this size (the game's screen) stands in the output: as large as fits.
    Letterbox letterbox(eng::Vec2 view) const { return Letterbox::fit(outputSize(), view); }
    // Where the last render put the view.
    const Letterbox& letterbox() const { return drawn_; }

    void render(const eng::DrawList& list);
    void present();
    // SDL_RenderGeometry calls the last render made.
    int drawCalls() const;
    long vertices() const;  // sent in the last render
    // What the last render drew in the view, as a PNG; `width` above 0 makes it that many
    // pixels wide (and as high as keeps its shape) when the view is wider.
    bool png(std::string& out, std::string* error, int width = 0);
    // The same, written to a file.
    bool savePng(const std::string& path, std::string* error);
    void toggleFullscreen();
    void setTitle(const std::string& title);
    bool offscreen() const { return !window_; }

private:
    Video() = default;
    bool videoSubsystem_ = false;
    Letterbox drawn_;
    WindowPtr window_;
    SurfacePtr target_;  // offscreen only
    RendererPtr renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
};

}  // namespace platform
