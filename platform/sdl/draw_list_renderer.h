// Rasterises the engine's draw list with SDL_Renderer: every filled shape becomes triangles for
// SDL_RenderGeometry (batched until a texture is needed), emoji and pictures are textured
// quads, text comes from SDL2_ttf. World sprites and lines are merged by sorting layer and
// order, then the UI is drawn on top, all inside the letterboxed view.
#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_cache.h"

namespace platform {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    eng::Vec2 apply(eng::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float linearScale() const;
    Affine then(const Affine& outer) const;  // outer ∘ this
    static Affine trs(eng::Vec2 t, float degrees, eng::Vec2 s);
};

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, FontPaths fonts);
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears the output and draws the list into the letterboxed view.
    void draw(const eng::DrawList& list, const Letterbox& box);
    // SDL_RenderGeometry calls the last draw made.
    int drawCalls() const { return calls_; }
    long vertices() const { return verticesSent_; }

private:
    // A sprite's filled shapes as triangles, worked out once in the sprite's own units (at a
    // scale near the one it is drawn at, so circles get segments to suit); textured shapes are
    // drawn as they come.
    struct Mesh {
        struct Piece {
            int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
            const eng::Shape* textured = nullptr;  // a glyph or picture instead of triangles
        };
        std::vector<eng::Vec2> points;
        std::vector<SDL_Color> colors;
        std::vector<int> indices;
        std::vector<Piece> pieces;
        float scale = 1;  // pixels per sprite unit it was made at
        eng::Vec2 centre;  // a circle round everything it draws, in the units it was made at
        float radius = 0;
    };
    struct CachedSprite {
        uint64_t id = 0;
        long usedAt = 0;
        std::vector<std::pair<int, Mesh>> byScale;  // by log2 of the scale
    };
    const Mesh& meshFor(const eng::Sprite& sprite, float pixelScale);
    void drawSprite(const eng::Sprite& sprite, const Affine& toPixels, eng::Color tint);
    void drawShape(const eng::Shape& shape, const Affine& toPixels, eng::Color tint);
    void drawUi(const eng::UIDraw& u, const Letterbox& box);
    void fillFan(const std::vector<eng::Vec2>& px, eng::Vec2 centre, SDL_Color color);
    void fillPolygon(const std::vector<eng::Vec2>& px, SDL_Color color);
    void stroke(const std::vector<eng::Vec2>& px, float startWidth, float endWidth, eng::Color startColor,
                eng::Color endColor);
    void disc(eng::Vec2 centre, float radius, SDL_Color color);
    void quad(SDL_Texture* texture, const eng::Vec2 corners[4], SDL_Color color);
    void flush();
    void clipTo(const SDL_Rect& rect);
    SDL_Texture* imageTexture(const std::shared_ptr<const eng::Texture>& t);

    SDL_Renderer* renderer_;
    TextCache text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<eng::Vec2> scratch_;
    struct Uploaded {
        std::weak_ptr<const eng::Texture> source;
        TexturePtr texture;
    };
    std::map<uint64_t, Uploaded> images_;
    std::unordered_map<const eng::Sprite*, CachedSprite> meshes_;
    long frame_ = 0;
    int calls_ = 0;
    eng::Rect visible_;  // output pixels being drawn to; sprites wholly outside are skipped
    long verticesSent_ = 0;
};

}  // namespace platform
