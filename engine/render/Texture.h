#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// RGBA pixels in memory, row 0 at the top. Art is painted by code, so the few shape
// fills live here; `version` changes on every write so a backend knows to re-upload.
class Texture {
public:
    Texture(int width, int height, Color fill = Color::clear());

    // A copy is a texture of its own, with a new id.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);

    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::clear());
    // Painted by `paint` on the first look at its pixels, so art nobody shows costs nothing;
    // the size is known at once.
    static std::shared_ptr<Texture> CreatePainted(int width, int height, std::function<void(Texture&)> paint);
    // Whether the pixels exist yet (false until a painted texture is first looked at).
    bool painted() const { return painted_.load(std::memory_order_acquire); }

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const {
        Realize();
        return version_;
    }
    // Never shared by two textures, even one made where a freed one was: with `version` it
    // names the pixels exactly.
    std::uint64_t id() const { return id_; }
    // 0xAABBGGRR per pixel: bytes R, G, B, A in memory order.
    const std::vector<std::uint32_t>& pixels() const {
        Realize();
        return pixels_;
    }

    Color GetPixel(int x, int y) const;    // clear outside
    void SetPixel(int x, int y, Color c);  // ignored outside
    // Source-over onto what is there.
    void BlendPixel(int x, int y, Color c);

    void Fill(Color c);
    void FillRect(int x, int y, int w, int h, Color c);
    // Anti-aliased edges of about a pixel.
    void FillEllipse(float cx, float cy, float rx, float ry, Color c);
    // Any simple polygon (even-odd rule), points in pixels.
    void FillPolygon(const std::vector<Vector2>& points, Color c);

private:
    struct NoId {};
    Texture(int width, int height, Color fill, NoId);
    void Realize() const {
        if (!painted()) Paint();
    }
    void Paint() const;

    int width_, height_;
    // Filled by the painter on first use; pixels and version count as the texture's contents.
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::uint64_t version_ = 1;
    std::uint64_t id_;
    mutable std::function<void(Texture&)> painter_;
    mutable std::atomic<bool> painted_{true};
};

}  // namespace engine
