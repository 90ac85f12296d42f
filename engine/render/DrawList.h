#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/PixelCanvas.h"

namespace engine {

// One frame's drawing, recorded, then composed into a canvas. Each tile of the screen
// carries a fingerprint of the drawing that touches it; compose repaints only the tiles
// whose fingerprint differs from the frame before, so a still interface costs nothing.
// Everything a recorded call needs must stay alive until Compose returns.
class DrawList {
public:
    static constexpr int kTile = 64;

    void Begin(int width, int height);
    void SetClip(PixelRect clip);
    void ResetClip();

    void Fill(PixelRect rect, std::uint32_t color);
    // `source` names the pixels: the same number must always mean the same picture.
    void Blit(std::uint64_t source, const std::uint32_t* pixels, int pitch, int w, int h, int x, int y,
              int alphaMod, bool opaque);
    // `source` names the texture's pixels as for Blit; unused without a texture.
    void Triangles(const PixelCanvas::Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   const PixelCanvas::TextureView* texture, std::uint64_t source);

    // Paints what changed since the last Compose into this canvas (everything the first time,
    // after a resize, or when asked) and returns the bounds of what it painted.
    PixelRect Compose(PixelCanvas& canvas, bool everything = false);

    int tilesPainted() const { return tilesPainted_; }
    std::size_t size() const { return ops_.size(); }

private:
    enum class Kind { fill, blit, triangles };
    struct Op {
        Kind kind = Kind::fill;
        PixelRect bounds;  // every pixel it may touch, inside its clip
        PixelRect clip;
        std::uint64_t hash = 0;
        PixelRect rect;  // fill: the rectangle; blit: the picture's place
        std::uint32_t color = 0;
        const std::uint32_t* pixels = nullptr;
        int pitch = 0, alphaMod = 255;
        bool opaque = false;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool textured = false;
        PixelCanvas::TextureView texture;
        int firstPiece = 0, pieceCount = 0;  // triangles: what each of them touches
    };
    // One triangle of a batch: a batch spread over the screen changes only the tiles its
    // triangles touch, not every tile of its bounds.
    struct Piece {
        PixelRect bounds;
        std::uint64_t hash = 0;
        int firstIndex = 0;  // into the op's indices
    };

    void Push(Op op);
    void Draw(PixelCanvas& canvas, const Op& op, const PixelRect& area) const;

    int width_ = 0, height_ = 0;
    PixelRect clip_;
    std::vector<Op> ops_;
    std::vector<PixelCanvas::Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
    std::vector<std::uint64_t> tiles_, lastTiles_;
    // Compose's scratch, kept so a frame allocates nothing.
    std::vector<PixelRect> areas_;
    std::vector<char> dirty_, taken_;
    std::vector<const Op*> reach_;
    const PixelCanvas* lastCanvas_ = nullptr;
    int lastWidth_ = -1, lastHeight_ = -1;
    int tilesPainted_ = 0;
};

}  // namespace engine
