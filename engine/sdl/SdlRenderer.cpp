/*
 * Draws each frame through SDL: black bars, the game rectangle in the camera's background colour,
 * the world, then the canvases on top. Pictures pass through Upload, which keeps an SDL texture
 * and a white silhouette for an engine texture; texts are rasterized by SDL_ttf and kept by
 * content and layout. EvictStale trims both caches, with frame_ as the clock. World drawing relies
 * on the camera position and scale that DrawWorld stores before any ToScreen call, and texts need
 * a successful LoadFonts first.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/FontLocator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
SDL_Color Bytes(Color c) {
  // Clamping comes first so that a channel outside 0..1 saturates instead of wrapping in the byte:
  // 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Vertex Vertex(Vector2 p, Color c, float u = 0, float v = 0) { return {{p.x, p.y}, Bytes(c), {u, v}}; }

// The colour-shifting look: the tint runs round the hue circle.
Color Shifted(Color c, float t) {
  float a = t * 2.5f;
  // The sines lie a third of a turn apart and each factor stays within 0.2..1, so no channel goes
  // fully dark. At t = 0 the factors are 0.6, about 0.95 and about 0.25.
  return {c.r * (0.6f + 0.4f * std::sin(a)), c.g * (0.6f + 0.4f * std::sin(a + 2.094f)),
          c.b * (0.6f + 0.4f * std::sin(a + 4.189f)), c.a};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  // Discs of shrinking radius and rising alpha give a dot that softens towards its rim. It is
  // white so that the vertex colour alone decides a particle's tint.
  dot_ = Texture::Create(32, 32);
  dot_->FillEllipse(16, 16, 15, 15, Color{1, 1, 1, 0.35f});
  dot_->FillEllipse(16, 16, 10, 10, Color{1, 1, 1, 0.6f});
  dot_->FillEllipse(16, 16, 6, 6, Color::white());
  // Geometry without a texture, such as lines and images with no sprite, takes its blending from
  // the renderer; without this their alpha would have no effect.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is not owned here and must outlive this object, because destroying it would
// free these textures first.
SdlRenderer::~SdlRenderer() {
  for (auto& [_, t] : textures_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.white) SDL_DestroyTexture(t.white);
  }
  for (auto& [_, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [_, f] : fonts_) TTF_CloseFont(f);
}

bool SdlRenderer::LoadFonts(std::string& error) {
  fontPath_ = FontLocator::Find(false, error);
  if (fontPath_.empty()) return false;
  std::string ignored;
  // The bold face is optional: when it is not found, bold text uses the regular file and the
  // message is dropped, so `error` only ever speaks of the regular font.
  boldFontPath_ = FontLocator::Find(true, ignored);
  if (boldFontPath_.empty()) boldFontPath_ = fontPath_;
  // Opening one size now reports an unreadable file at startup instead of leaving texts silently
  // missing later.
  if (!Font(40, false)) {
    error = "cannot open font " + fontPath_ + ": " + TTF_GetError();
    return false;
  }
  return true;
}

TTF_Font* SdlRenderer::Font(int size, bool bold) {
  // Clamped before the key is built, so requests for 400 and 500 share one font.
  size = std::clamp(size, 4, 400);
  auto key = std::make_pair(size, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldFontPath_ : fontPath_).c_str(), size);
  // A failed open is stored as null too, so the same size is not tried again on every frame.
  fonts_[key] = f;
  return f;
}

// The camera sits at the screen's centre and y turns over. At 100 pixels per unit on a 1080 by
// 1920 screen, a point one unit right of and one above the camera lands at (640, 860).
Vector2 SdlRenderer::ToScreen(Vector3 world) const {
  return {(world.x - camPos_.x) * camPpu_ + width_ * 0.5f, height_ * 0.5f - (world.y - camPos_.y) * camPpu_};
}

SdlRenderer::CachedTexture* SdlRenderer::Upload(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  CachedTexture& c = textures_[texture.get()];
  // The key is a bare address, which a new texture can get after an old one dies. The weak pointer
  // tells the two apart, and the old copies are destroyed before the entry is reused. A fresh
  // entry takes the same path with nothing to destroy.
  if (c.source.lock() != texture) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    if (c.white) SDL_DestroyTexture(c.white);
    c = CachedTexture{texture};
  }
  // A changed version refills the SDL textures already there; they are only created when the entry
  // has none.
  if (!c.texture || c.version != texture->version()) {
    int w = texture->width(), h = texture->height();
    if (!c.texture) {
      c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      c.white = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureBlendMode(c.white, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(c.texture, nullptr, texture->pixels().data(), w * 4);
    std::vector<std::uint32_t> white(texture->pixels());
    // Sets red, green and blue to full and keeps the alpha in the top byte: 0x80102030 becomes
    // 0x80ffffff. Vertex colours can only darken a texture, so fading a picture to white needs
    // this second copy.
    for (auto& p : white) p |= 0x00ffffffu;
    SDL_UpdateTexture(c.white, nullptr, white.data(), w * 4);
    c.version = texture->version();
  }
  return c.texture ? &c : nullptr;
}

// Textures go once their engine texture has died, texts once they have not been drawn for more
// than 120 frames. As this runs every 60th frame, a text last drawn in frame 10 survives frame 120
// and goes in frame 180.
void SdlRenderer::EvictStale() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      if (it->second.white) SDL_DestroyTexture(it->second.white);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::DrawFrame() {
  ++frame_;
  Camera* cam = Camera::main();
  // Without a camera the world is skipped, but the canvases still get a dark backdrop.
  Color bg = cam ? cam->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1};
  SDL_Color b = Bytes(bg);
  // A clear covers the whole window; only the game's own rectangle gets the sky, the
  // letterbox bars stay black.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
  SDL_Rect all{0, 0, width_, height_};
  SDL_RenderFillRect(renderer_, &all);
  // SDL paints in call order, so the interface has to follow the world to lie over it. Presenting
  // the frame is left to the caller.
  DrawWorld();
  DrawCanvases();
  if (frame_ % 60 == 0) EvictStale();
}

void SdlRenderer::DrawWorld() {
  Camera* cam = Camera::main();
  if (!cam) return;
  camPos_ = cam->transform().position();
  // orthographicSize is half the visible height in world units: 5 on a screen 1920 high gives 192
  // pixels per unit. Zero or less falls back to 1 instead of dividing by it.
  camPpu_ = cam->orthographicSize > 0 ? height_ / (2 * cam->orthographicSize) : 1;
  // The list's order is the painting order, later ones on top; a renderer of none of these four
  // kinds is passed over.
  for (Renderer* r : Renderer::VisibleInOrder()) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(r)) DrawSprite(*s);
    else if (auto* l = dynamic_cast<LineRenderer*>(r)) DrawLine(*l);
    else if (auto* p = dynamic_cast<ParticleSystem*>(r)) DrawParticles(*p);
    else if (auto* k = dynamic_cast<SkeletonRenderer*>(r)) DrawSkeleton(*k);
  }
}

void SdlRenderer::DrawSprite(SpriteRenderer& s) {
  if (!s.sprite || !s.sprite->texture) return;
  CachedTexture* tex = Upload(s.sprite->texture);
  if (!tex) return;
  const Sprite& sp = *s.sprite;
  Vector2 size = sp.worldSize();
  // The lower left corner relative to the pivot, which is a fraction of the size: a 2 by 4 sprite
  // with pivot (0.5, 0) starts at (-1, 0).
  Vector2 lo{-sp.pivot.x * size.x, -sp.pivot.y * size.y};
  float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
  float u0 = sp.rect.x / tw, u1 = (sp.rect.x + sp.rect.width) / tw;
  float v0 = sp.rect.y / th, v1 = (sp.rect.y + sp.rect.height) / th;
  // Flipping swaps texture coordinates and leaves the corners alone, so the picture mirrors inside
  // its own quad and the quad does not move about the pivot.
  if (s.flipX) std::swap(u0, u1);
  if (s.flipY) std::swap(v0, v1);
  Color c = s.color;
  float fill = 0;
  if (s.material) {
    if (s.material->shifting()) c = Shifted(c, Time::time());
    fill = s.material->fillPhase();
  }
  // Each corner goes through the transform by itself, so rotation and uneven scale reach the
  // screen without special handling.
  auto corner = [&](float x, float y) { return ToScreen(s.transform().TransformPoint(Vector3{x, y, 0})); };
  Vector2 bl = corner(lo.x, lo.y), br = corner(lo.x + size.x, lo.y);
  Vector2 tl = corner(lo.x, lo.y + size.y), tr = corner(lo.x + size.x, lo.y + size.y);
  auto quad = [&](SDL_Texture* t, Color col) {
    SDL_Vertex v[4] = {Vertex(tl, col, u0, v0), Vertex(tr, col, u1, v0), Vertex(br, col, u1, v1),
                       Vertex(bl, col, u0, v1)};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
  };
  quad(tex->texture, c);
  // The silhouette blends over the picture just drawn, so a fill of 0.5 takes an opaque sprite
  // halfway to white. Multiplying by c.a lets the flash fade along with the sprite.
  if (fill > 0) quad(tex->white, Color{1, 1, 1, c.a * fill});
}

void SdlRenderer::DrawSkeleton(SkeletonRenderer& k) {
  SkeletonAnimation* animation = k.skeletonAnimation();
  if (!animation || !animation->valid()) return;
  std::shared_ptr<Material> material = k.MaterialToDraw();
  std::shared_ptr<Texture> atlas = material ? material->GetTexture(SkeletonRenderer::mainTexture) : nullptr;
  Color c = Color::white();
  float fill = 0;
  if (material) {
    if (material->shifting()) c = Shifted(c, Time::time());
    fill = material->fillPhase();
  }
  const Skeleton& skeleton = animation->skeleton;
  for (const SkeletonRenderer::SlotLayout& slot : k.slots) {
    const std::string& attachment = skeleton.GetAttachment(slot.slot);
    const Bone* bone = skeleton.FindBone(slot.bone);
    // A slot with no attachment shows nothing at present, and one whose bone is missing has no
    // place to be drawn.
    if (attachment.empty() || !bone) continue;
    std::shared_ptr<Texture> picture;
    Rect rect;
    // A 1x1 stand-in means the costume has no atlas picture; the part's own picture is better.
    if (slot.atlasRect.width > 0 && atlas && atlas->width() > 1) {
      picture = atlas;
      rect = slot.atlasRect;
    } else {
      picture = TextureLibrary::Find(attachment);
      if (picture) rect = {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    }
    CachedTexture* tex = Upload(picture);
    if (!tex) continue;
    float tw = static_cast<float>(picture->width()), th = static_cast<float>(picture->height());
    float u0 = rect.x / tw, u1 = (rect.x + rect.width) / tw, v0 = rect.y / th, v1 = (rect.y + rect.height) / th;
    auto corner = [&](float sx, float sy) {
      // Corners are built in the bone's space, with sx and sy picking the side, then go through
      // bone, object and camera. Offset 1 and size 4 put the sides at -1 and 3.
      Vector2 p = bone->LocalToWorld({slot.offset.x + sx * slot.size.x * 0.5f, slot.offset.y + sy * slot.size.y * 0.5f});
      return ToScreen(k.transform().TransformPoint(Vector3{p.x, p.y, 0}));
    };
    Vector2 tl = corner(-1, 1), tr = corner(1, 1), br = corner(1, -1), bl = corner(-1, -1);
    auto quad = [&](SDL_Texture* t, Color col) {
      SDL_Vertex v[4] = {Vertex(tl, col, u0, v0), Vertex(tr, col, u1, v0), Vertex(br, col, u1, v1),
                         Vertex(bl, col, u0, v1)};
      int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
    };
    quad(tex->texture, c);
    // The tint starts as opaque white and Shifted keeps its alpha, so the fill alone sets the
    // overlay's strength. It is drawn slot by slot, so that later parts still cover the whitened
    // earlier ones.
    if (fill > 0) quad(tex->white, Color{1, 1, 1, fill});
  }
}

void SdlRenderer::DrawLine(LineRenderer& line) {
  std::vector<Vector3> pts = line.WorldPositions();
  if (pts.size() < 2) return;
  std::vector<float> frac = line.Fractions();
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, which lets adjoining
    // segments share one edge at a bend. The end points stand in for the neighbour they lack.
    Vector2 a = ToScreen(pts[i > 0 ? i - 1 : i]), b = ToScreen(pts[i + 1 < pts.size() ? i + 1 : i]);
    Vector2 d = (b - a).normalized();
    Vector2 n{-d.y, d.x};
    // frac is indexed along with pts, so Fractions must give one value for each point. Width is in
    // world units, half of it to either side.
    float half = line.WidthAt(frac[i]) * camPpu_ * 0.5f;
    Vector2 p = ToScreen(pts[i]);
    Color c = line.colorGradient.Evaluate(frac[i]);
    verts.push_back(Vertex(p + n * half, c));
    verts.push_back(Vertex(p - n * half, c));
    if (i > 0) {
      int k = static_cast<int>(i) * 2;
      // Each point adds two vertices, and this joins them to the previous pair: for i = 1, k is 2
      // and the triangles are 0, 1, 2 and 1, 3, 2.
      idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
    }
  }
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void SdlRenderer::DrawParticles(ParticleSystem& ps) {
  if (ps.particleCount() == 0) return;
  CachedTexture* tex = Upload(dot_);
  if (!tex) return;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (const auto& p : ps.particles()) {
    Vector2 c = ToScreen(p.position);
    float h = ps.SizeOf(p) * camPpu_ * 0.5f;
    Color col = ps.ColorOf(p);
    // Index of this particle's first corner. All particles share the dot texture, so they go out
    // in one call; the second one uses vertices 4 to 7.
    int k = static_cast<int>(verts.size());
    verts.push_back(Vertex({c.x - h, c.y - h}, col, 0, 0));
    verts.push_back(Vertex({c.x + h, c.y - h}, col, 1, 0));
    verts.push_back(Vertex({c.x + h, c.y + h}, col, 1, 1));
    verts.push_back(Vertex({c.x - h, c.y + h}, col, 0, 1));
    idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
  SDL_RenderGeometry(renderer_, tex->texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void SdlRenderer::DrawCanvases() {
  // Set before the update, so that anything laid out there can read the current size.
  Canvas::screenSize = {static_cast<float>(width_), static_cast<float>(height_)};
  Canvas::ForceUpdateCanvases();
  for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
    for (Graphic* g : canvas->GraphicsInOrder()) {
      Rect clip;
      bool clipped = g->ClipRect(clip);
      if (clipped) {
        // Clip rectangles count y up from the bottom and SDL counts down from the top: on a screen
        // 1920 high, y 100 and height 300 give a top of 1520.
        SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(height_ - clip.y - clip.height)),
                   static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &r);
      }
      if (auto* image = dynamic_cast<Image*>(g)) DrawImage(*image);
      else if (auto* text = dynamic_cast<Text*>(g)) DrawText(*text);
      // The clip stays set in SDL until it is lifted, and would cut the graphics that follow.
      if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
}

void SdlRenderer::DrawImage(Image& image) {
  Color c = image.DrawColor();
  if (c.a <= 0) return;
  Image::Visible v = image.VisiblePart();
  if (v.screen.width <= 0 || v.screen.height <= 0) return;
  float top = height_ - v.screen.y - v.screen.height;
  Vector2 tl{v.screen.x, top}, br{v.screen.x + v.screen.width, top + v.screen.height};
  // Stays null without a usable sprite, and the image is then a plain rectangle in its colour.
  SDL_Texture* t = nullptr;
  float u0 = v.u0, u1 = v.u1, v0 = v.v0, v1 = v.v1;
  if (image.sprite && image.sprite->texture) {
    if (CachedTexture* tex = Upload(image.sprite->texture)) {
      t = tex->texture;
      const Sprite& sp = *image.sprite;
      float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
      // The visible part is given in fractions of the sprite, which may be just a piece of its
      // texture: with x 16 and width 32 in a texture 64 wide, 0.25 becomes 0.375.
      auto U = [&](float f) { return (sp.rect.x + f * sp.rect.width) / tw; };
      auto V = [&](float f) { return (sp.rect.y + f * sp.rect.height) / th; };
      u0 = U(v.u0), u1 = U(v.u1), v0 = V(v.v0), v1 = V(v.v1);
    }
  }
  SDL_Vertex verts[4] = {Vertex(tl, c, u0, v0), Vertex({br.x, tl.y}, c, u1, v0), Vertex(br, c, u1, v1),
                         Vertex({tl.x, br.y}, c, u0, v1)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, verts, 4, idx, 6);
}

void SdlRenderer::DrawText(Text& text) {
  if (text.text.empty() || fontPath_.empty()) return;
  Color c = text.DrawColor();
  if (c.a <= 0) return;
  RectTransform* rt = text.rectTransform();
  if (!rt) return;
  Rect box = rt->WorldRect();
  float scale = rt->transform().lossyScale().y;
  // The font is opened at its final size on screen rather than stretched, so scaled text stays
  // sharp.
  int size = std::max(4, static_cast<int>(std::lround(text.fontSize * scale)));
  Vector2 align = AnchorFractions(text.alignment);
  // For SDL_ttf a wrap width of 0 means breaking at newlines only, so a very narrow box is held at
  // 1 to keep wrapping on.
  int wrap = text.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
  int alignCode = align.x < 0.25f ? 0 : align.x > 0.75f ? 2 : 1;
  // Colour is left out of the key because the text is rendered white and tinted as it is drawn; a
  // fading text keeps using one texture.
  auto key = std::make_tuple(text.text, size, text.bold, wrap, alignCode);
  CachedText& cached = texts_[key];
  if (!cached.texture) {
    TTF_Font* font = Font(size, text.bold);
    if (!font) return;
    // Fonts are shared by size and weight, so the alignment left by another text has to be
    // replaced before rendering.
    TTF_SetFontWrappedAlign(font, alignCode == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignCode == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(wrap));
    if (!surf) {
      texts_.erase(key);
      return;
    }
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    cached.w = surf->w;
    cached.h = surf->h;
    SDL_FreeSurface(surf);
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  }
  cached.lastUsed = frame_;
  float x = box.x + (box.width - cached.w) * align.x;
  // align.y counts from the bottom, hence the 1 - align.y: 1 puts the text at the box's top and 0
  // at its bottom. A text taller than its box overhangs by the same rule.
  float top = (height_ - box.y - box.height) + (box.height - cached.h) * (1 - align.y);
  auto blit = [&](float dx, float dy, Color col) {
    SDL_Color b = Bytes(col);
    // The tint stays on the cached texture, which texts of equal content share, so it is set anew
    // for each copy.
    SDL_SetTextureColorMod(cached.texture, b.r, b.g, b.b);
    SDL_SetTextureAlphaMod(cached.texture, b.a);
    SDL_FRect dst{x + dx, top + dy, static_cast<float>(cached.w), static_cast<float>(cached.h)};
    SDL_RenderCopyF(renderer_, cached.texture, nullptr, &dst);
  };
  if (text.outline) {
    // The outline is four copies shifted left, right, up and down by a sixteenth of the size, at
    // least one pixel: 2.5 at size 40. The text itself goes on last to cover their middle.
    float o = std::max(1.0f, size / 16.0f);
    Color oc = text.outlineColor;
    oc.a *= c.a;
    for (auto [dx, dy] : {std::pair{-o, 0.0f}, {o, 0.0f}, {0.0f, -o}, {0.0f, o}}) blit(dx, dy, oc);
  }
  blit(0, 0, c);
}

}  // namespace engine
