#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

class Component;
class FontRasterizer;
class Image;
class LineRenderer;
class ParticleSystem;
class SkeletonRenderer;
class SpriteRenderer;
class Text;
class Texture;

// Draws the scene into a pixel canvas of the reference size: the world through the main
// camera (renderers in sorting order), then the canvases by sorting order. Every pixel, texts
// included, is composed by our own canvas, and only where the frame changed: the window, the
// browser and offscreen pictures show the same frame.
class SceneRenderer {
public:
    explicit SceneRenderer(PixelCanvas& canvas);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Loads the interface font; false with `error` set when it cannot be found or opened.
    bool LoadFonts(std::string& error);
    // The same from named files (the browser has no font folders to search).
    bool LoadFonts(const std::string& regularPath, const std::string& boldPath, std::string& error);
    void DrawFrame();
    // Off: every frame is painted whole (the worst case, for measuring).
    void SetDamageTracking(bool on) { damageTracking_ = on; }
    // What the last frame painted; empty when nothing changed.
    PixelRect lastDamage() const { return lastDamage_; }
    // How many of the list's tiles the last frame repainted.
    int tilesPainted() const { return list_.tilesPainted(); }

private:
    struct CachedText {
        std::vector<std::uint32_t> pixels;  // outline and colour baked in
        std::uint64_t serial = 0;
        int w = 0, h = 0;
        int margin = 0;  // outline room on each side
        int lastUsed = 0;
    };
    // A picture already scaled, flipped and tinted to its size on screen, so drawing it is a
    // plain copy.
    struct Baked {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        std::uint64_t serial = 0;
        bool opaque = false;
        int lastUsed = 0;
    };
    // texture, version, source rect in 1/64 texels, size on screen, visible part, tint (colour
    // only: alpha is applied as the picture lands), white
    using BakeKey =
        std::tuple<std::uint64_t, std::uint64_t, std::array<int, 4>, std::array<int, 6>, std::uint32_t, bool>;

    void DrawWorld();
    // The canvases drawn behind the world, or those over it.
    void DrawCanvases(bool behindWorld);
    void DrawSprite(SpriteRenderer& sprite);
    void DrawLine(LineRenderer& line);
    void DrawParticles(ParticleSystem& particles);
    void DrawSkeleton(SkeletonRenderer& skeleton);
    void DrawImage(Image& image);
    void DrawText(Text& text);
    // Corners in canvas pixels, uv in 0..1; axis-aligned quads are blitted, others are drawn as
    // two triangles.
    void DrawQuad(const std::shared_ptr<Texture>& texture, Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl,
                  float u0, float v0, float u1, float v1, Color color, bool white, std::uint64_t owner);
    // Two triangles over the texture, tinted by `color`.
    void TexturedQuad(const Texture& texture, Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl, float u0,
                      float v0, float u1, float v1, Color color, bool white);
    void DrawBaked(const std::shared_ptr<Texture>& texture, float x0, float y0, float x1, float y1, float u0,
                   float v0, float u1, float v1, Color color, bool white, std::uint64_t owner);
    // What draws a picture, to the bake cache: the component by its creation number and which
    // of its parts (a skeleton slot, a piece of a sliced image). Never its address: a sprite
    // made where a destroyed one lay would take on that one's history, and where allocations
    // land depends on the timing of other threads, so the same frames could be drawn apart.
    static std::uint64_t Owner(const Component& component, std::size_t part = 0);
    Vector2 ToScreen(Vector3 world) const;  // canvas pixels, y down
    void EvictStale();

    PixelCanvas& canvas_;
    DrawList list_;
    bool damageTracking_ = true;
    PixelRect lastDamage_;
    std::uint64_t serial_ = 0;  // names every baked picture and text
    int width_, height_;
    int frame_ = 0;
    std::unique_ptr<FontRasterizer> font_;
    // Looked up for every picture and text of every frame: hashed, not ordered.
    struct KeyHash {
        template <typename... T>
        std::size_t operator()(const std::tuple<T...>& key) const {
            std::size_t h = 0;
            std::apply([&](const auto&... part) { (Add(h, part), ...); }, key);
            return h;
        }
        template <typename T>
        static void Add(std::size_t& h, const T& part) {
            if constexpr (requires { part.begin(); } && !std::is_same_v<T, std::string>) {
                for (const auto& p : part) Add(h, p);
            } else {
                h ^= std::hash<T>{}(part) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            }
        }
    };
    std::unordered_map<std::tuple<std::string, int, bool, int, int, std::uint32_t, std::uint32_t>, CachedText,
                       KeyHash>
        texts_;
    std::unordered_map<BakeKey, Baked, KeyHash> baked_;
    struct Unbaked {
        int frame = -10;
        std::size_t key = 0;
    };
    // By what draws it (`Owner`) and whether it is the flash: the last bake it missed.
    std::unordered_map<std::uint64_t, Unbaked> unbaked_;
    // The clear blocks of pictures drawn turned, by their pixels (`Source`).
    struct ClearBlocks {
        std::vector<std::uint8_t> blocks;
        int lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, ClearBlocks> clear_;
    std::shared_ptr<Texture> dot_;  // soft round particle
    float camPpu_ = 1;
    Vector3 camPos_;
};

}  // namespace engine
