/*
 * Shapes and strokes append triangles to vertices_ and indices_; a textured quad, a new clip or
 * the end of the frame flushes them first, so that things reach the screen in the order they were
 * drawn. draw sets up the frame, merges world sprites with lines and then runs drawUi. World and
 * UI sprites both go through drawSprite, which replays triangles that meshFor captured from
 * drawShape. meshFor borrows the live batch for that capture, so it sends what is pending first
 * and leaves the batch empty. scratch_ is shared by the outline builders, so points in it last
 * only until the next builder fills it.
 */
#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/triangulate.h"

namespace platform {

using eng::Vec2;

namespace {

// The clamp comes before the rounding so that the value fits in a Uint8. For example, 0.5 gives
// 127.5, which lround takes to 128.
Uint8 channel(float v) { return Uint8(std::lround(eng::clamp(v, 0, 1) * 255)); }
SDL_Color toSdl(eng::Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Enough segments that a circle looks round at its size on screen.
int segmentsFor(float radiusPx) { return std::clamp(int(radiusPx * 0.8f), 16, 96); }

// Rounds outwards, so that partly covered pixels are kept: x = 10.4 with w = 5.2 runs from 10 to
// 16, a width of 6. A negative size becomes 0.
SDL_Rect toRect(const eng::Rect& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// The root of the determinant is the geometric mean of the two axis scales, so 2 by 8 gives 4. The
// absolute value keeps mirrored transforms, whose determinant is negative, from giving NaN.
float Affine::linearScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

// This transform acts first and o second, so this one's translation also passes through o: tx = 3
// followed by a scale of 2 with tx = 1 ends at 7.
Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx,
            o.b * tx + o.d * ty + o.ty};
}

// Scales first, then rotates, then moves. With 90 degrees and a scale of (2, 1), the point (1, 0)
// lands at t + (0, 2).
Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
    float cs = std::cos(degrees * eng::kDeg2Rad), sn = std::sin(degrees * eng::kDeg2Rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, FontPaths fonts)
    : renderer_(renderer), text_(renderer, std::move(fonts)) {
    // SDL takes the blend mode of untextured geometry from the renderer, so without this
    // translucent shapes would be drawn opaque. Textures carry their own mode, set in
    // imageTexture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Indices count from the start of the current batch, so both lists must be cleared together. An
// empty batch makes no SDL call and is not counted.
void DrawListRenderer::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    ++calls_;
    verticesSent_ += long(vertices_.size());
    vertices_.clear();
    indices_.clear();
}

// Triangles already batched belong under the old clip, so they must go out before it changes.
void DrawListRenderer::clipTo(const SDL_Rect& rect) {
    flush();
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Makes one triangle from the centre to each edge, and the modulo closes the outline: with 4
// points the last triangle is base, base + 4, base + 1. This fills correctly when the centre sees
// the whole outline, as it does in a convex shape.
void DrawListRenderer::fillFan(const std::vector<Vec2>& px, Vec2 centre, SDL_Color color) {
    if (px.size() < 2) return;
    int base = int(vertices_.size());
    vertices_.push_back({{centre.x, centre.y}, color, {0, 0}});
    for (Vec2 p : px) vertices_.push_back({{p.x, p.y}, color, {0, 0}});
    int n = int(px.size());
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

// triangulate numbers the points of px from 0, so its indices are shifted past the vertices
// already in the batch.
void DrawListRenderer::fillPolygon(const std::vector<Vec2>& px, SDL_Color color) {
    if (px.size() < 3) return;
    int base = int(vertices_.size());
    for (Vec2 p : px) vertices_.push_back({{p.x, p.y}, color, {0, 0}});
    for (int i : triangulate(px)) indices_.push_back(base + i);
}

// Works in pixels and overwrites scratch_, so a caller that is still reading points, such as
// stroke, must keep them elsewhere.
void DrawListRenderer::disc(Vec2 centre, float radius, SDL_Color color) {
    int n = segmentsFor(radius);
    scratch_.clear();
    for (int i = 0; i < n; ++i) {
        float t = 2 * eng::kPi * float(i) / float(n);
        scratch_.push_back(centre + Vec2(std::cos(t), std::sin(t)) * radius);
    }
    fillFan(scratch_, centre, color);
}

// Draws each segment as its own quad, with width and colour blended by distance along the line and
// not by point number. For points at distances 0, 30 and 100 and widths from 10 to 20, the middle
// point gets 13. px must not be scratch_, because the round joints made by disc overwrite it.
void DrawListRenderer::stroke(const std::vector<Vec2>& px, float w0, float w1, eng::Color c0, eng::Color c1) {
    if (px.size() < 2) return;
    float total = 0;
    for (size_t i = 1; i < px.size(); ++i) total += distance(px[i - 1], px[i]);
    float along = 0;
    // total is 0 when all the points coincide; the start value then stands in for a division by
    // zero.
    auto at = [&](float t, float a, float b) { return total > 0 ? eng::lerp(a, b, t / total) : a; };
    auto colorAt = [&](float t) {
        return toSdl({at(t, c0.r, c1.r), at(t, c0.g, c1.g), at(t, c0.b, c1.b), at(t, c0.a, c1.a)});
    };
    for (size_t i = 1; i < px.size(); ++i) {
        Vec2 p = px[i - 1], q = px[i];
        float len = distance(p, q);
        // A repeated point has no direction, and the normal below would divide by zero. Skipping
        // it loses nothing, since it adds no length to along.
        if (len <= 0) continue;
        // The unit normal: each end of the segment is pushed out by half its width to both sides.
        Vec2 n = Vec2(-(q.y - p.y), q.x - p.x) / len;
        // The full width is held to at least one pixel, so that thin lines do not fade out between
        // pixels.
        float wa = std::max(at(along, w0, w1), 1.0f) * 0.5f;
        float wb = std::max(at(along + len, w0, w1), 1.0f) * 0.5f;
        SDL_Color ca = colorAt(along), cb = colorAt(along + len);
        int base = int(vertices_.size());
        vertices_.push_back({{p.x + n.x * wa, p.y + n.y * wa}, ca, {0, 0}});
        vertices_.push_back({{p.x - n.x * wa, p.y - n.y * wa}, ca, {0, 0}});
        vertices_.push_back({{q.x - n.x * wb, q.y - n.y * wb}, cb, {0, 0}});
        vertices_.push_back({{q.x + n.x * wb, q.y + n.y * wb}, cb, {0, 0}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        along += len;
        // Round joints so that bends do not show notches.
        if (i + 1 < px.size() && wb > 1.5f) disc(q, wb, cb);
    }
}

// Corners go in the order of the texture's top left, top right, bottom right and bottom left; a
// caller mirrors or turns the picture by where it puts them. The flush keeps triangles batched
// earlier underneath the quad.
void DrawListRenderer::quad(SDL_Texture* texture, const Vec2 corners[4], SDL_Color color) {
    flush();
    static const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    SDL_Vertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {{corners[i].x, corners[i].y}, color, {u[i], v[i]}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, q, 4, idx, 6);
    ++calls_;
}

SDL_Texture* DrawListRenderer::imageTexture(const std::shared_ptr<const eng::Texture>& t) {
    // SDL_UpdateTexture reads width * height * 4 bytes, so a shorter buffer would be read past its
    // end. The signs are tested first because a negative size would turn huge as size_t.
    if (!t || t->width <= 0 || t->height <= 0 || t->rgba.size() < size_t(t->width) * size_t(t->height) * 4)
        return nullptr;
    auto it = images_.find(t->id);
    // This can return null: a texture that could not be created is remembered too, so it is not
    // tried again every frame.
    if (it != images_.end()) return it->second.texture.get();
    TexturePtr tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width, t->height));
    if (tex) {
        SDL_UpdateTexture(tex.get(), nullptr, t->rgba.data(), t->width * 4);
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    }
    // Taken before the move below, which leaves tex empty. The entry holds the picture only
    // weakly, so the cache does not keep it alive, and draw can drop the upload once its owners
    // are gone.
    SDL_Texture* raw = tex.get();
    images_[t->id] = {t, std::move(tex)};
    return raw;
}

// Maps the shape's points through m and adds them to the batch, or draws a textured quad at once.
// meshFor calls it with a white tint to capture triangles; drawSprite calls it directly for glyphs
// and images.
void DrawListRenderer::drawShape(const eng::Shape& s, const Affine& m, eng::Color tint) {
    using K = eng::Shape::Kind;
    SDL_Color color = toSdl(s.color * tint);
    float scale = m.linearScale();
    switch (s.kind) {
    case K::Polygon:
        scratch_.clear();
        for (Vec2 p : s.points) scratch_.push_back(m.apply(p));
        fillPolygon(scratch_, color);
        break;
    case K::Circle: {
        // The scale in pixels only chooses the number of segments. The points are made in sprite
        // units and then mapped, so an uneven scale turns the circle into an ellipse, which disc
        // could not do.
        int n = segmentsFor(s.radius * scale);
        scratch_.clear();
        for (int i = 0; i < n; ++i) {
            float t = 2 * eng::kPi * float(i) / float(n);
            scratch_.push_back(m.apply(s.center + Vec2(std::cos(t), std::sin(t)) * s.radius));
        }
        fillFan(scratch_, m.apply(s.center), color);
        break;
    }
    case K::Capsule: {
        if (s.points.size() < 2) break;
        Vec2 a = s.points[0], b = s.points[1];
        float along = std::atan2(b.y - a.y, b.x - a.x);
        // Each end gets half a circle's segments, from 8 to 48.
        int half = segmentsFor(s.radius * scale) / 2;
        scratch_.clear();
        // Half circle round b, then round a: one convex outline.
        for (int end = 0; end < 2; ++end) {
            Vec2 c = end == 0 ? b : a;
            // The first arc runs from along - 90 to along + 90 degrees round b, and the second
            // goes on to along + 270 round a. For a = (0, 0) and b = (10, 0) they bulge right of b
            // and left of a. If the points coincide, atan2 gives 0 and the arcs make a full
            // circle.
            float from = along - eng::kPi / 2 + float(end) * eng::kPi;
            for (int i = 0; i <= half; ++i) {
                float t = from + eng::kPi * float(i) / float(half);
                scratch_.push_back(m.apply(c + Vec2(std::cos(t), std::sin(t)) * s.radius));
            }
        }
        fillFan(scratch_, m.apply((a + b) * 0.5f), color);
        break;
    }
    case K::Polyline: {
        // A vector of its own and not scratch_, because stroke calls disc, which clears scratch_
        // while these points are still being read.
        std::vector<Vec2> px;
        px.reserve(s.points.size());
        for (Vec2 p : s.points) px.push_back(m.apply(p));
        eng::Color c = s.color * tint;
        stroke(px, s.width * scale, s.width * scale, c, c);
        break;
    }
    case K::Glyph:
    case K::Image: {
        TextCache::Entry glyph;
        SDL_Texture* tex = nullptr;
        float hw = s.width * 0.5f, hh = s.height * 0.5f;
        if (s.kind == K::Glyph) {
            glyph = text_.glyph(s.glyph);
            tex = glyph.texture;
            if (tex && glyph.w > 0 && glyph.h > 0) {
                // Keep the glyph's own shape inside the box.
                float fit = std::min(s.width / float(glyph.w), s.height / float(glyph.h));
                // The smaller ratio wins, so the glyph touches the box on one axis and is centred
                // on the other. A 50 by 50 glyph in a 2 by 1 box has fit 0.02 and half sizes of
                // 0.5.
                hw = float(glyph.w) * fit * 0.5f;
                hh = float(glyph.h) * fit * 0.5f;
            }
        } else {
            tex = imageTexture(s.texture);
        }
        // No texture means nothing to draw, and the batch is left as it was.
        if (!tex) break;
        Vec2 c = s.center;
        // Box corners with y up in the sprite; the texture's first row is its top.
        Vec2 corners[4] = {m.apply(c + Vec2(-hw, hh)), m.apply(c + Vec2(hw, hh)), m.apply(c + Vec2(hw, -hh)),
                           m.apply(c + Vec2(-hw, -hh))};
        quad(tex, corners, color);
        break;
    }
    }
}

// Finds or builds the triangles for a sprite at about the given scale. The reference points into
// the sprite's byScale vector, so another call for the same sprite may move it; use it before
// then.
const DrawListRenderer::Mesh& DrawListRenderer::meshFor(const eng::Sprite& sprite, float pixelScale) {
    CachedSprite& c = meshes_[&sprite];
    // The map is keyed by address, which a new sprite can reuse after an old one is gone. A
    // different id therefore throws away the old meshes.
    if (c.id != sprite.id) c = CachedSprite{sprite.id, 0, {}};
    c.usedAt = frame_;
    // Scales within a factor of about 1.4 share one mesh.
    int level = int(std::lround(std::log2(std::max(pixelScale, 1e-3f)) * 2));
    for (auto& [l, mesh] : c.byScale)
        if (l == level) return mesh;
    Mesh mesh;
    mesh.scale = std::exp2(float(level) * 0.5f);
    // The shapes are drawn once into the batch at that scale, and what they add is kept.
    flush();
    const Affine made{mesh.scale, 0, 0, mesh.scale, 0, 0};
    for (const eng::Shape& shape : sprite.shapes) {
        Mesh::Piece piece;
        if (shape.kind == eng::Shape::Kind::Glyph || shape.kind == eng::Shape::Kind::Image) {
            // Keeps its place among the pieces, so the sprite's paint order holds. The pointer
            // goes into sprite.shapes, so the shapes must not move while this mesh is in use.
            piece.textured = &shape;
            mesh.pieces.push_back(piece);
            continue;
        }
        piece.firstVertex = int(mesh.points.size());
        piece.firstIndex = int(mesh.indices.size());
        // White leaves the shape's own colours in the mesh; drawSprite applies the real tint on
        // each draw.
        drawShape(shape, made, eng::Color::white());
        for (const SDL_Vertex& v : vertices_) {
            mesh.points.push_back({v.position.x, v.position.y});
            mesh.colors.push_back(v.color);
        }
        // The batch was empty before this shape, so these indices count from the piece's own first
        // vertex, and drawSprite has to add a base to them.
        for (int i : indices_) mesh.indices.push_back(i);
        piece.vertexCount = int(vertices_.size());
        piece.indexCount = int(indices_.size());
        // Cleared and not flushed: these triangles were only captured and must not reach the
        // screen. The next shape also needs an empty batch.
        vertices_.clear();
        indices_.clear();
        if (piece.indexCount > 0) mesh.pieces.push_back(piece);
    }
    // Glyphs and pictures count with their boxes.
    std::vector<Vec2> reach = mesh.points;
    for (const eng::Shape& shape : sprite.shapes)
        if (shape.kind == eng::Shape::Kind::Glyph || shape.kind == eng::Shape::Kind::Image)
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f})
                    reach.push_back((shape.center + Vec2{sx * shape.width, sy * shape.height}) * mesh.scale);
    // The circle is centred on the bounding box and reaches the farthest point. It need not be the
    // smallest one, but it holds every point in reach, which is what the test in drawSprite relies
    // on.
    if (!reach.empty()) {
        Vec2 lo = reach[0], hi = reach[0];
        for (Vec2 p : reach) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        mesh.centre = (lo + hi) * 0.5f;
        for (Vec2 p : reach) mesh.radius = std::max(mesh.radius, distance(p, mesh.centre));
    }
    c.byScale.emplace_back(level, std::move(mesh));
    return c.byScale.back().second;
}

void DrawListRenderer::drawSprite(const eng::Sprite& sprite, const Affine& m, eng::Color tint) {
    const Mesh& mesh = meshFor(sprite, m.linearScale());
    const float back = 1.0f / mesh.scale;
    // Undoes the scale the mesh was made at, then applies m. Drawn at scale 3 from a mesh made at
    // 2.83, the points grow by about 1.06.
    const Affine k = Affine{back, 0, 0, back, 0, 0}.then(m);
    // An empty visible_ turns the skipping off, which is how draw has UI sprites drawn whole.
    if (visible_.w > 0) {
        Vec2 c = k.apply(mesh.centre);
        // linearScale is a mean, so a stretched sprite reaches further than it says: at 2 by 1 the
        // mean is 1.41, and 1.5 times that is 2.12, which covers the 2. The margin holds for
        // stretches up to 2.25 to 1.
        float r = mesh.radius * k.linearScale() * 1.5f + 2;  // room for a stretched scale
        if (c.x + r < visible_.x || c.x - r > visible_.x + visible_.w || c.y + r < visible_.y || c.y - r > visible_.y + visible_.h)
            return;
    }
    // An all-white tint changes nothing, so the stored colours can be copied without the trip
    // through floats.
    const bool plain = tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
    for (const Mesh::Piece& piece : mesh.pieces) {
        if (piece.textured) {
            // Takes m and not k, because this shape is still in sprite units and not at the mesh's
            // scale.
            drawShape(*piece.textured, m, tint);
            continue;
        }
        // Read anew for each piece, since a textured piece before it may have flushed the batch
        // and set the count back to 0.
        int base = int(vertices_.size());
        for (int i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
            Vec2 p = k.apply(mesh.points[size_t(i)]);
            SDL_Color col = mesh.colors[size_t(i)];
            if (!plain) col = toSdl({col.r / 255.0f * tint.r, col.g / 255.0f * tint.g, col.b / 255.0f * tint.b, col.a / 255.0f * tint.a});
            vertices_.push_back({{p.x, p.y}, col, {0, 0}});
        }
        for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i)
            indices_.push_back(base + mesh.indices[size_t(i)]);
    }
}

// Draws one element under its own clip: a sprite, or a plain filled rect when it has neither
// sprite nor text, and then any text on top. Setting the clip flushes, so each element starts with
// an empty batch.
void DrawListRenderer::drawUi(const eng::UIDraw& u, const Letterbox& box) {
    SDL_Rect view = toRect(box.viewport());
    if (u.clip.w > 0) {
        Vec2 p0 = box.toOutput({u.clip.x, u.clip.y});
        SDL_Rect clip = toRect({p0.x, p0.y, u.clip.w * box.scale, u.clip.h * box.scale});
        SDL_Rect both;
        // An element clipped to an area outside the letterboxed view has nothing to show.
        if (!SDL_IntersectRect(&clip, &view, &both)) return;
        clipTo(both);
    } else {
        clipTo(view);
    }
    Vec2 centre = box.toOutput(u.rect.center());
    float k = box.scale;
    if (u.sprite) {
        eng::Rect b = u.sprite->bounds();
        // The sprite's box fills the rect (the scene has already fitted the rect to the sprite
        // where the image keeps its proportions). A flat sprite keeps its one real scale.
        float sx = b.w > 0 ? u.rect.w / b.w : 0, sy = b.h > 0 ? u.rect.h / b.h : 0;
        // A sprite 4 wide and 0 high in a rect 100 wide gets sx = 25 and sy = 0, and sy then
        // becomes 25. If both are still 0, there is no size to draw at.
        if (sx == 0) sx = sy;
        if (sy == 0) sy = sx;
        if (sx == 0) return;
        // Sprites have y up and the screen has y down, hence the minus on d; mirroring flips the
        // sign once more.
        Affine toRectPx{sx * k * (u.mirrorX ? -1.0f : 1.0f), 0, 0, -sy * k * (u.mirrorY ? -1.0f : 1.0f), 0, 0};
        // Puts the centre of the bounds on the centre of the rect, even if the sprite is not drawn
        // round its origin. With a = 25, a bounds centre at 1 and a rect centre at 200, tx is 175,
        // and 25 * 1 + 175 = 200.
        toRectPx.tx = centre.x - toRectPx.a * b.center().x;
        toRectPx.ty = centre.y - toRectPx.d * b.center().y;
        drawSprite(*u.sprite, toRectPx, u.color);
    } else if (u.text.empty()) {
        Vec2 p0 = box.toOutput({u.rect.x, u.rect.y}), p1 = box.toOutput({u.rect.x + u.rect.w, u.rect.y + u.rect.h});
        scratch_ = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
        fillFan(scratch_, centre, toSdl(u.color));
    }
    if (!u.text.empty() && u.fontSize > 0) {
        // Size and width are given in output pixels, so the quad below can use the texture's own
        // size without scaling.
        auto t = text_.text(u.text, int(std::lround(u.fontSize * k)), int(u.rect.w * k), u.align);
        if (!t.texture) return;
        float w = float(t.w), h = float(t.h);
        // Negative aligns left, positive right and zero to the centre. Text 60 wide, aligned right
        // in a rect that ends at 300, starts at 240. Vertically it is always centred.
        float left = u.align < 0 ? box.toOutput({u.rect.x, 0}).x
                   : u.align > 0 ? box.toOutput({u.rect.x + u.rect.w, 0}).x - w
                                 : centre.x - w * 0.5f;
        float top = centre.y - h * 0.5f;
        Vec2 corners[4] = {{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}};
        // Swapping the left and right corners flips the text in place, since quad ties each
        // corner's position in the array to a fixed texture corner.
        if (u.mirrorX) {
            std::swap(corners[0], corners[1]);
            std::swap(corners[2], corners[3]);
        }
        if (u.mirrorY) {
            std::swap(corners[0], corners[3]);
            std::swap(corners[1], corners[2]);
        }
        quad(t.texture, corners, toSdl(u.color));
    }
}

void DrawListRenderer::draw(const eng::DrawList& list, const Letterbox& box) {
    flush();
    calls_ = 0;
    verticesSent_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The whole output goes black first, which leaves the bars round the view black; the
    // background colour then fills the view alone.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect view = toRect(box.viewport());
    clipTo(view);
    // Turns on the skipping of sprites outside the view while the world is drawn.
    visible_ = box.viewport();
    SDL_Color bg = toSdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &view);

    // World units to output pixels, y up in the world, down on the screen.
    Vec2 screen = box.logical;
    // A view height of zero or less would divide by zero or turn the world over, so 5 is used
    // instead.
    float hh = list.viewHalfHeight > 0 ? list.viewHalfHeight : 5;
    // Output pixels per world unit: a logical height of 800, a half height of 5 and a box scale of
    // 2 give 800 / 10 * 2 = 160.
    float s = screen.y / (2 * hh) * box.scale;
    // The offsets bring viewCenter to the middle of the view. Its y term is added, not subtracted,
    // because the y axis is flipped.
    Affine world{s, 0, 0, -s, box.offset.x + box.scale * screen.x * 0.5f - list.viewCenter.x * s,
                 box.offset.y + box.scale * screen.y * 0.5f + list.viewCenter.y * s};

    // Merges two lists that must each be sorted by layer and then order already; nothing is sorted
    // here.
    size_t si = 0, li = 0;
    while (si < list.sprites.size() || li < list.lines.size()) {
        // On a tie the sprite goes first and the line is painted over it. The size test comes
        // before the comparison, so sprites[si] is not read past the end once the sprites run out.
        bool lineNext = li < list.lines.size() &&
                        (si == list.sprites.size() ||
                         std::pair(list.lines[li].layer, list.lines[li].order) <
                             std::pair(list.sprites[si].layer, list.sprites[si].order));
        if (lineNext) {
            const auto& l = list.lines[li++];
            std::vector<Vec2> px;
            px.reserve(l.points.size());
            for (Vec2 p : l.points) px.push_back(world.apply(p));
            stroke(px, l.startWidth * s, l.endWidth * s, l.startColor, l.endColor);
        } else {
            const auto& d = list.sprites[si++];
            // si has already moved on, so skipping an empty entry cannot stall the loop.
            if (!d.sprite) continue;
            Vec2 scale = d.scale;
            Affine m = Affine::trs(d.position, d.rotation, scale).then(world);
            drawSprite(*d.sprite, m, d.tint);
        }
    }
    // UI sprites are fitted to their rects and drawn whole.
    visible_ = {};
    for (const auto& u : list.ui) drawUi(u, box);
    flush();
    // The clip of the last UI element would otherwise stay set on the renderer.
    SDL_RenderSetClipRect(renderer_, nullptr);

    text_.endFrame();
    // Frees the uploads of pictures that nobody owns any more.
    std::erase_if(images_, [](const auto& kv) { return kv.second.source.expired(); });
    // Meshes of sprites not drawn for a while go (their sprite may be gone).
    constexpr long kKeepFrames = 600;
    // The sweep runs every 600 frames and drops what has gone unused for more than 600. A sprite
    // last drawn at frame 100 survives the sweep at 600 and goes at 1200.
    if (++frame_ % kKeepFrames == 0)
        std::erase_if(meshes_, [this](const auto& kv) { return frame_ - kv.second.usedAt > kKeepFrames; });
}

}  // namespace platform
