#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Image;
class LineRenderer;
class ParticleSystem;
class SkeletonRenderer;
class SpriteRenderer;
class Text;
class Texture;

// Draws the scene onto an SDL renderer of a fixed logical size: the world through the main
// camera (renderers in sorting order), then the canvases by sorting order.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, int width, int height);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Loads the interface font; false with `error` set when it cannot be found or opened.
  bool LoadFonts(std::string& error);
  void DrawFrame();

 private:
  struct CachedTexture {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    SDL_Texture* white = nullptr;  // the same shape in plain white, for the hit flash
    std::uint64_t version = 0;
  };
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int lastUsed = 0;
  };

  void DrawWorld();
  void DrawCanvases();
  void DrawSprite(SpriteRenderer& sprite);
  void DrawLine(LineRenderer& line);
  void DrawParticles(ParticleSystem& particles);
  void DrawSkeleton(SkeletonRenderer& skeleton);
  void DrawImage(Image& image);
  void DrawText(Text& text);
  CachedTexture* Upload(const std::shared_ptr<Texture>& texture);
  TTF_Font* Font(int size, bool bold);
  Vector2 ToScreen(Vector3 world) const;  // SDL pixels, y down
  void EvictStale();

  SDL_Renderer* renderer_;
  int width_, height_;
  int frame_ = 0;
  std::string fontPath_, boldFontPath_;
  std::map<const Texture*, CachedTexture> textures_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, bool, int, int>, CachedText> texts_;
  std::shared_ptr<Texture> dot_;  // soft round particle
  float camPpu_ = 1;
  Vector3 camPos_;
};

}  // namespace engine
