// Text and colour-emoji glyphs as textures. Fonts are opened once per pixel size; rendered
// strings are kept while they are in use and dropped after a few seconds unseen; each emoji is
// rendered once (the colour font only has bitmaps at size 109, which are scaled on drawing).
#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/sdl_handles.h"

namespace platform {

struct FontPaths {
    std::string text = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int w = 0, h = 0;
    };

    TextCache(SDL_Renderer* renderer, FontPaths paths);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // White text (tinted when drawn), wrapped at wrapWidth pixels; align -1, 0, 1.
    Entry text(const std::string& s, int pixelSize, int wrapWidth, int align);
    Entry glyph(char32_t codePoint);
    void endFrame();

private:
    struct TtfLibrary {
        bool ok;
        TtfLibrary();
        ~TtfLibrary();
    };
    struct Rendered {
        TexturePtr texture;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);
    Entry make(SurfacePtr surface, Rendered& into);

    TtfLibrary ttf_;  // first member: opened before and closed after every font
    SDL_Renderer* renderer_;
    FontPaths paths_;
    std::map<int, FontPtr> fonts_;
    FontPtr emojiFont_;
    bool textFontMissing_ = false, emojiFontMissing_ = false;
    std::map<std::tuple<std::string, int, int, int>, Rendered> texts_;
    std::map<char32_t, Rendered> glyphs_;
    long frame_ = 0;
};

}  // namespace platform
