#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    // Inline: the compose scans call it for every op of every band.
    PixelRect Intersect(const PixelRect& o) const {
        const int x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const int x1 = x + w < o.x + o.w ? x + w : o.x + o.w, y1 = y + h < o.y + o.h ? y + h : o.y + o.h;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    bool operator==(const PixelRect&) const = default;
};

// The frame the software renderer composes: opaque pixels, 0xAABBGGRR like engine textures,
// row 0 at the top. Sources carry straight alpha and land source-over; the canvas stays
// opaque because every frame starts with an opaque fill. All drawing is cut to the clip.
class PixelCanvas {
public:
    struct Vertex {
        float x = 0, y = 0;  // pixels, y down
        std::uint32_t color = 0xffffffffu;
        float u = 0, v = 0;  // 0..1 over the texture
    };
    // A picture to sample, borrowed for the call.
    struct TextureView {
        const std::uint32_t* pixels = nullptr;
        int width = 0, height = 0;
        bool white = false;  // colour channels read as white, alpha kept: the hit flash
        // Optional: per kClearBlock x kClearBlock block of texels, row by row, nonzero where
        // every texel of the block is fully transparent. Turned pictures skip reading those.
        const std::uint8_t* clear = nullptr;
    };
    static constexpr int kClearShift = 3;
    static constexpr int kClearBlock = 1 << kClearShift;
    // The blocks of `texels` that are fully transparent, as TextureView::clear reads them.
    static std::vector<std::uint8_t> ClearBlocks(const std::uint32_t* texels, int width, int height);

    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* pixels() { return pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    void SetClip(PixelRect clip);  // cut to the canvas
    void ResetClip() { clip_ = {0, 0, width_, height_}; }
    PixelRect clip() const { return clip_; }

    // A plain store when `color` is opaque, source-over otherwise.
    void Fill(PixelRect rect, std::uint32_t color);
    // A picture copied 1:1 with its top-left at (x, y), its alpha times alphaMod/255. `opaque`
    // says every source pixel has alpha 255, so a full alphaMod is a row copy.
    void Blit(const std::uint32_t* src, int srcPitch, int w, int h, int x, int y, int alphaMod = 255,
              bool opaque = false);
    // Triangles by index triples, sampled nearest from `texture` (none: vertex colours alone),
    // texel times vertex colour. Pixel centres decide coverage and shared edges belong to one
    // side only, so a quad of two triangles blends each pixel once.
    void Triangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   const TextureView* texture);

private:
    struct Raster;
    bool Prepare(const Vertex& a, const Vertex& b, const Vertex& c, const TextureView* texture,
                 Raster& r) const;
    // Row y's run [x0, x1) inside the clip; false when the triangle leaves the row empty.
    bool Span(const Raster& r, int y, int& x0, int& x1) const;
    // The run's source pixels: sampled, then coloured (a flat colour only when `tint`).
    void Shade(const Raster& r, int y, int x0, int n, bool tint, std::uint32_t* out) const;
    void Row(const Raster& r, int y, int x0, int x1);
    std::uint32_t* SpanBuffer(int n);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const TextureView* texture);
    void TrianglePair(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, const Vertex& e,
                      const Vertex& f, const TextureView* texture);

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    PixelRect clip_;
    std::vector<std::uint32_t> span_;  // one row of a triangle's source pixels
};

namespace pixels {
// x / 255 rounded, for x in 0..65025.
constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
// Source-over of a straight-alpha pixel at coverage `a` (0..255) onto an opaque one.
constexpr std::uint32_t Over(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= Div255(((src >> shift) & 0xff) * a + ((dst >> shift) & 0xff) * na) << shift;
    return out;
}
// Channel by channel product, alpha included.
constexpr std::uint32_t Modulate(std::uint32_t p, std::uint32_t c) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Div255(((p >> shift) & 0xff) * ((c >> shift) & 0xff)) << shift;
    return out;
}

// A texture's part [u0, u1) x [v0, v1) (in texels; reversed runs mirror) scaled to a w x h
// picture, of which the bw x bh block at (x0, y0) is written to `out`. Where the picture is
// larger than the part it is interpolated between texels (weighted by alpha, so clear texels
// do not darken the edge); where smaller, the nearest texel is taken. Never reads outside
// the part.
void Resample(const std::uint32_t* texels, int textureWidth, int textureHeight, float u0, float u1, float v0,
              float v1, int w, int h, int x0, int y0, int bw, int bh, std::uint32_t* out);
}  // namespace pixels

}  // namespace engine
