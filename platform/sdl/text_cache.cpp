/*
 * Turns strings and single code points into textures through SDL_ttf and keeps them in maps. A
 * request looks in its map first; on a miss the font is opened if need be, the text is rendered to
 * a surface, and make() turns that into a texture and fills the entry. Failures are stored too, as
 * entries without a texture. endFrame() counts frames and ages out strings, so a returned texture
 * pointer should not be kept across frames.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cstdio>

#include "platform/line_break.h"

namespace platform {

namespace {
constexpr int kEmojiSize = 109;      // the one size the colour font has bitmaps for
constexpr long kKeepUnusedFrames = 180;
}  // namespace

TextCache::TtfLibrary::TtfLibrary() : ok(TTF_Init() == 0) {}
TextCache::TtfLibrary::~TtfLibrary() {
    if (ok) TTF_Quit();
}

TextCache::TextCache(SDL_Renderer* renderer, FontPaths paths) : renderer_(renderer), paths_(std::move(paths)) {}

TextCache::~TextCache() {
    // Textures and fonts before TTF_Quit (ttf_ is destroyed last).
    texts_.clear();
    glyphs_.clear();
    fonts_.clear();
    emojiFont_.reset();
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    // After one failed open the flag answers for every size, so the message is printed once and
    // the disk is not tried again.
    if (!ttf_.ok || textFontMissing_) return nullptr;
    FontPtr f(TTF_OpenFont(paths_.text.c_str(), pixelSize));
    if (!f) {
        std::fprintf(stderr, "sandbox: cannot open the font %s (%s); text is not drawn\n", paths_.text.c_str(),
                     TTF_GetError());
        textFontMissing_ = true;
        return nullptr;
    }
    return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

// A null surface is a valid input: the new entry then keeps its null texture and zero size, which
// callers get as nothing to draw.
TextCache::Entry TextCache::make(SurfacePtr surface, Rendered& into) {
    if (surface) {
        into.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (into.texture) {
            SDL_SetTextureBlendMode(into.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(into.texture.get(), SDL_ScaleModeLinear);
            into.w = surface->w;
            into.h = surface->h;
        }
    }
    into.lastUsed = frame_;
    return {into.texture.get(), into.w, into.h};
}

TextCache::Entry TextCache::text(const std::string& s, int pixelSize, int wrapWidth, int align) {
    if (s.empty()) return {};
    pixelSize = std::clamp(pixelSize, 4, 400);
    wrapWidth = std::max(wrapWidth, 0);
    auto key = std::make_tuple(s, pixelSize, wrapWidth, align);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.w, it->second.h};
    }
    TTF_Font* f = font(pixelSize);
    // The entry is made before rendering so that a failure is remembered as well. A std::map
    // reference stays valid through other inserts, so r can be filled later.
    Rendered& r = texts_[key];
    if (!f) return make(nullptr, r);
    TTF_SetFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // Our own breaks (at spaces and after hyphens, never inside a word); SDL_ttf then only
    // breaks where they are.
    std::string lines = wrapWidth > 0 ? breakLines(s, float(wrapWidth), [f](std::string_view line) {
        int w = 0, h = 0;
        std::string text(line);
        return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 ? float(w) : 0.0f;
    }) : s;
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    return make(std::move(surface), r);
}

TextCache::Entry TextCache::glyph(char32_t codePoint) {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return {it->second.texture.get(), it->second.w, it->second.h};
    // Unlike strings, glyphs are not aged out, so a code point the font lacks is looked up once
    // and stays empty.
    Rendered& r = glyphs_[codePoint];
    if (!emojiFont_ && ttf_.ok && !emojiFontMissing_) {
        emojiFont_.reset(TTF_OpenFont(paths_.emoji.c_str(), kEmojiSize));
        if (!emojiFont_) {
            std::fprintf(stderr, "sandbox: cannot open the emoji font %s (%s); emoji are not drawn\n",
                         paths_.emoji.c_str(), TTF_GetError());
            emojiFontMissing_ = true;
        }
    }
    if (!emojiFont_ || !TTF_GlyphIsProvided32(emojiFont_.get(), Uint32(codePoint))) return make(nullptr, r);
    return make(SurfacePtr(TTF_RenderGlyph32_Blended(emojiFont_.get(), Uint32(codePoint), SDL_Color{255, 255, 255, 255})), r);
}

void TextCache::endFrame() {
    ++frame_;
    // With a limit of 180, a string last asked for in frame 10 survives frame 190 (180 is not
    // above 180) and goes when the count reaches 191.
    std::erase_if(texts_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepUnusedFrames; });
}

}  // namespace platform
