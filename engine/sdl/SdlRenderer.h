#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Image;
class LineRenderer;
class ParticleSystem;
class SkeletonRenderer;
class SpriteRenderer;
class Text;
class Texture;

// Draws the scene into a pixel canvas of the reference size: the world through the main
// camera (renderers in sorting order), then the canvases by sorting order. SDL_ttf sets the
// texts; every pixel is composed by our own canvas.
class SdlRenderer {
 public:
  explicit SdlRenderer(PixelCanvas& canvas);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Loads the interface font; false with `error` set when it cannot be found or opened.
  bool LoadFonts(std::string& error);
  void DrawFrame();

 private:
  struct CachedText {
    std::vector<std::uint32_t> pixels;  // outline and colour baked in
    int w = 0, h = 0;
    int margin = 0;  // outline room on each side
    int lastUsed = 0;
  };
  // A picture already scaled, flipped and tinted to its size on screen, so drawing it is a
  // plain copy.
  struct Baked {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    bool opaque = false;
    int lastUsed = 0;
  };
  // texture, version, source rect in 1/64 texels, size on screen, visible part, tint (colour
  // only: alpha is applied as the picture lands), white
  using BakeKey = std::tuple<const Texture*, std::uint64_t, std::array<int, 4>, std::array<int, 6>, std::uint32_t, bool>;

  void DrawWorld();
  void DrawCanvases();
  void DrawSprite(SpriteRenderer& sprite);
  void DrawLine(LineRenderer& line);
  void DrawParticles(ParticleSystem& particles);
  void DrawSkeleton(SkeletonRenderer& skeleton);
  void DrawImage(Image& image);
  void DrawText(Text& text);
  // Corners in canvas pixels, uv in 0..1; axis-aligned quads are blitted, others are drawn as
  // two triangles.
  void DrawQuad(const std::shared_ptr<Texture>& texture, Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl, float u0,
                float v0, float u1, float v1, Color color, bool white);
  void DrawBaked(const std::shared_ptr<Texture>& texture, float x0, float y0, float x1, float y1, float u0, float v0,
                 float u1, float v1, Color color, bool white);
  TTF_Font* Font(int size, bool bold);
  Vector2 ToScreen(Vector3 world) const;  // canvas pixels, y down
  void EvictStale();

  PixelCanvas& canvas_;
  int width_, height_;
  int frame_ = 0;
  std::string fontPath_, boldFontPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, bool, int, int, std::uint32_t, std::uint32_t>, CachedText> texts_;
  std::map<BakeKey, Baked> baked_;
  std::shared_ptr<Texture> dot_;  // soft round particle
  float camPpu_ = 1;
  Vector3 camPos_;
};

}  // namespace engine
