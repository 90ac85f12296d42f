/*
 * Paints a frame by recording fills, blits and triangles in a draw list and then composing that
 * list onto the canvas. Upright pictures and texts are turned into ready pixels, kept in caches
 * that are looked up by content and aged by a shared frame counter; turned pictures, lines and
 * particles are recorded as triangles. Cached pixels are lent to the list by pointer, so their
 * entries must stay alive until it is composed. The world pass sets the camera position and scale
 * that the world drawing methods rely on.
 */
#include "engine/draw/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/draw/FontLocator.h"
#include "engine/draw/StbFont.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
struct Rgba8 {
    std::uint8_t r, g, b, a;
};

Rgba8 Bytes(Color c) {
    auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// 0xAABBGGRR, the byte order of engine textures and of the offscreen surface.
std::uint32_t Packed(Rgba8 c) {
    return c.r | (c.g << 8) | (c.b << 16) | (static_cast<std::uint32_t>(c.a) << 24);
}

PixelCanvas::Vertex Vertex(Vector2 p, Color c, float u = 0, float v = 0) {
    return {p.x, p.y, Packed(Bytes(c)), u, v};
}

PixelCanvas::TextureView View(const Texture& t, bool white = false) {
    return {t.pixels().data(), t.width(), t.height(), white};
}

// A texture's pixels as they are now.
std::uint64_t Source(const Texture& t) {
    // The id is spread by a large multiplier before the version is mixed in. With a bare xor,
    // texture 1 at version 2 and texture 2 at version 1 would both give 3.
    return t.id() * 0x9e3779b97f4a7c15ull ^ t.version();
}

}  // namespace

SceneRenderer::SceneRenderer(PixelCanvas& canvas)
    : canvas_(canvas), width_(canvas.width()), height_(canvas.height()) {
    dot_ = Texture::Create(32, 32);
    // The discs go from the widest to the narrowest, so the stronger centre lands on top of the
    // faint rim.
    dot_->FillEllipse(16, 16, 15, 15, Color{1, 1, 1, 0.35f});
    dot_->FillEllipse(16, 16, 10, 10, Color{1, 1, 1, 0.6f});
    dot_->FillEllipse(16, 16, 6, 6, Color::white());
}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::LoadFonts(std::string& error) {
    const std::string regular = FontLocator::Find(false, error);
    if (regular.empty()) return false;
    std::string ignored;
    // A missing bold face is not a failure: its message goes to a throwaway string and the empty
    // path is passed on to the font.
    const std::string bold = FontLocator::Find(true, ignored);
    return LoadFonts(regular, bold, error);
}

bool SceneRenderer::LoadFonts(const std::string& regularPath, const std::string& boldPath,
                              std::string& error) {
    auto font = std::make_unique<StbFont>();
    if (!font->Load(regularPath, boldPath, error)) return false;
    // The new font replaces the old one only after loading, so a failed call leaves the old font
    // and its texts in use. The text cache has to be emptied here because its keys do not say
    // which font drew them.
    font_ = std::move(font);
    texts_.clear();
    return true;
}

std::uint64_t SceneRenderer::Owner(const Component& component, std::size_t part) {
    // The low 20 bits hold the part, which leaves room for 1048576 parts before they run into the
    // next component's range. Component 3, part 2 gives 3 * 1048576 + 2 = 3145730.
    return (component.creationIndex() << 20) + part;
}

// Puts the camera's position at the middle of the canvas and turns y downwards. On an 800x600
// canvas with 100 pixels per unit, a point one unit right of and one above the camera lands at
// (500, 200). DrawWorld must have set the camera fields for this frame.
Vector2 SceneRenderer::ToScreen(Vector3 world) const {
    return {(world.x - camPos_.x) * camPpu_ + width_ * 0.5f,
            height_ * 0.5f - (world.y - camPos_.y) * camPpu_};
}

// Runs on every 30th frame after composing, and entries used in the current frame have an age of
// 0, so they stay. An entry last used in frame 30 has an age of exactly 30 in frame 60 and is
// kept; it goes in frame 90. Texts get a longer limit.
void SceneRenderer::EvictStale() {
    std::erase_if(baked_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > 30; });
    std::erase_if(unbaked_, [&](const auto& entry) { return frame_ - entry.second.frame > 30; });
    std::erase_if(clear_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > 30; });
    std::erase_if(texts_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > 120; });
}

void SceneRenderer::DrawFrame() {
    ++frame_;
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1};
    // The background is the bottom layer and covers the whole canvas, so it is made opaque
    // whatever alpha the camera's colour has.
    bg.a = 1;
    list_.Begin(width_, height_);
    list_.Fill({0, 0, width_, height_}, Packed(Bytes(bg)));
    // Set again in each frame, before the canvases update, because the value is shared by the
    // whole program and an update that reads it must see this renderer's size.
    Canvas::screenSize = {static_cast<float>(width_), static_cast<float>(height_)};
    Canvas::ForceUpdateCanvases();
    DrawCanvases(true);
    DrawWorld();
    DrawCanvases(false);
    lastDamage_ = list_.Compose(canvas_, !damageTracking_);
    if (frame_ % 30 == 0) EvictStale();
}

void SceneRenderer::DrawWorld() {
    Camera* cam = Camera::main();
    if (!cam) return;
    camPos_ = cam->transform().position();
    // The orthographic size is half the height of the view in world units: 3 on a 600 pixel canvas
    // gives 600 / 6 = 100 pixels per unit. A size of zero or less falls back to 1 instead of
    // dividing by it.
    camPpu_ = cam->orthographicSize > 0 ? height_ / (2 * cam->orthographicSize) : 1;
    for (Renderer* r : Renderer::VisibleInOrder()) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(r))
            DrawSprite(*s);
        else if (auto* l = dynamic_cast<LineRenderer*>(r))
            DrawLine(*l);
        else if (auto* p = dynamic_cast<ParticleSystem*>(r))
            DrawParticles(*p);
        else if (auto* k = dynamic_cast<SkeletonRenderer*>(r))
            DrawSkeleton(*k);
    }
}

void SceneRenderer::DrawSprite(SpriteRenderer& s) {
    if (!s.sprite || !s.sprite->texture || s.sprite->texture->width() <= 0 ||
        s.sprite->texture->height() <= 0)
        return;
    const Sprite& sp = *s.sprite;
    Vector2 size = sp.worldSize();
    // Lower left corner relative to the pivot, which sits at the local origin: a 2x1 sprite with
    // pivot (0.5, 0) starts at (-1, 0).
    Vector2 lo{-sp.pivot.x * size.x, -sp.pivot.y * size.y};
    float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
    float u0 = sp.rect.x / tw, u1 = (sp.rect.x + sp.rect.width) / tw;
    float v0 = sp.rect.y / th, v1 = (sp.rect.y + sp.rect.height) / th;
    // Flipping swaps texture coordinates only. The corners stay where the pivot put them, so the
    // picture mirrors inside its own rectangle, not around the pivot.
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(v0, v1);
    Color c = s.color;
    float fill = 0;
    if (s.material) {
        c = s.material->Tint(c, Time::time());
        fill = s.material->fillPhase();
    }
    // The four corners in one walk up the parents.
    Vector3 corners[4] = {{lo.x, lo.y + size.y, 0},
                          {lo.x + size.x, lo.y + size.y, 0},
                          {lo.x + size.x, lo.y, 0},
                          {lo.x, lo.y, 0}};
    s.transform().TransformPoints(corners, 4);
    const Vector2 tl = ToScreen(corners[0]), tr = ToScreen(corners[1]), br = ToScreen(corners[2]),
                  bl = ToScreen(corners[3]);
    DrawQuad(sp.texture, tl, tr, br, bl, u0, v0, u1, v1, c, false, Owner(s));
    // The flash is a second copy laid over the first, with its texels turned white but their alpha
    // kept, so it covers just the sprite's shape. It fades with the sprite: alpha 0.5 and fill 0.5
    // give a flash of 0.25.
    if (fill > 0)
        DrawQuad(sp.texture, tl, tr, br, bl, u0, v0, u1, v1, Color{1, 1, 1, c.a * fill}, true, Owner(s));
}

void SceneRenderer::DrawQuad(const std::shared_ptr<Texture>& texture, Vector2 tl, Vector2 tr, Vector2 br,
                             Vector2 bl, float u0, float v0, float u1, float v1, Color color, bool white,
                             std::uint64_t owner) {
    // A hundredth of a pixel absorbs the rounding noise of the transforms. A sprite turned by 180
    // degrees still passes, with its corners reversed, and DrawBaked swaps them back; one turned
    // by 90 degrees does not and goes to triangles.
    constexpr float eps = 0.01f;
    if (std::abs(tl.y - tr.y) < eps && std::abs(bl.y - br.y) < eps && std::abs(tl.x - bl.x) < eps &&
        std::abs(tr.x - br.x) < eps) {
        DrawBaked(texture, tl.x, tl.y, br.x, br.y, u0, v0, u1, v1, color, white, owner);
        return;
    }
    if (texture) TexturedQuad(*texture, tl, tr, br, bl, u0, v0, u1, v1, color, white);
}

void SceneRenderer::TexturedQuad(const Texture& texture, Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl,
                                 float u0, float v0, float u1, float v1, Color color, bool white) {
    if (texture.width() <= 0 || texture.height() <= 0) return;
    PixelCanvas::Vertex v[4] = {Vertex(tl, color, u0, v0), Vertex(tr, color, u1, v0),
                                Vertex(br, color, u1, v1), Vertex(bl, color, u0, v1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    PixelCanvas::TextureView view = View(texture, white);
    const std::uint64_t source = Source(texture);
    // A big picture turned reads its texels all over memory; its clear parts need not be read.
    if (texture.width() * texture.height() >= 128 * 128) {
        // The key includes the texture's version, so a changed picture gets a new entry and the
        // old one ages out. The view keeps a pointer into this entry, which later insertions do
        // not move.
        ClearBlocks& clear = clear_[source];
        if (clear.blocks.empty())
            clear.blocks = PixelCanvas::ClearBlocks(view.pixels, texture.width(), texture.height());
        clear.lastUsed = frame_;
        view.clear = clear.blocks.data();
    }
    list_.Triangles(v, 4, idx, 6, &view, source);
}

void SceneRenderer::DrawBaked(const std::shared_ptr<Texture>& texture, float x0, float y0, float x1, float y1,
                              float u0, float v0, float u1, float v1, Color color, bool white,
                              std::uint64_t owner) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    // Mirrored corners flip the picture instead.
    if (x1 < x0) std::swap(x0, x1), std::swap(u0, u1);
    if (y1 < y0) std::swap(y0, y1), std::swap(v0, v1);
    // Edges are rounded, not the size, so pictures sharing an edge meet without a gap or overlap.
    // One from 10.4 to 20.6 covers 10 up to 21 and is 11 wide; its neighbour from 20.6 starts at
    // 21.
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    int w = static_cast<int>(std::lround(x1)) - ix0, h = static_cast<int>(std::lround(y1)) - iy0;
    if (w <= 0 || h <= 0) return;
    // Only the part on screen is baked: parts of huge pictures stay small.
    int cx0 = std::max(0, -ix0), cy0 = std::max(0, -iy0);
    // The visible part is counted from the picture's own corner: 100 pixels wide at x = -30 gives
    // 30 to 100. It is part of the key below, so a picture sliding across the screen's edge needs
    // a new bake as the cut moves.
    int cx1 = std::min(w, width_ - ix0), cy1 = std::min(h, height_ - iy0);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    Rgba8 c = Bytes(color);
    if (c.a == 0) return;
    // The alpha is not baked: a fading picture keeps its bake.
    std::uint32_t tint = white ? 0xffffffu : Packed(Rgba8{c.r, c.g, c.b, 0});
    int tw = texture->width(), th = texture->height();
    // Rounding to 1/64 texel keeps tiny float differences in the source rectangle from making a
    // new key and so a needless bake.
    auto q = [](float f) { return static_cast<int>(std::lround(f * 64)); };
    float su0 = u0 * tw, su1 = u1 * tw, sv0 = v0 * th, sv1 = v1 * th;
    // The position is left out on purpose: a picture that moves while wholly on screen keeps its
    // bake as long as its rounded size stays the same.
    BakeKey key{
        texture->id(), texture->version(), {q(su0), q(sv0), q(su1), q(sv1)}, {w, h, cx0, cy0, cx1, cy1}, tint,
        white};
    auto found = baked_.find(key);
    if (found == baked_.end()) {
        // A picture baked anew frame after frame (it grows, shrinks or changes colour) would be
        // drawn twice over for each bake: it is drawn straight until it settles.
        Unbaked& last = unbaked_[owner * 2 + (white ? 1 : 0)];
        const std::size_t keyHash = KeyHash{}(key);
        // Say the size changes in frames 5 and 6, then holds. Frame 5, the first miss, bakes, as
        // the default frame of -10 is too old to count. Frame 6 misses with another key right
        // after and is drawn straight. Frame 7 misses with the same key as frame 6, so it bakes,
        // and later frames find it. Owners must differ between parts, or two parts with different
        // keys would look like one changing picture.
        const bool animating = last.frame >= frame_ - 1 && last.key != keyHash;
        last = {frame_, keyHash};
        if (animating) {
            // The straight drawing uses the same rounded rectangle as the bake, so the picture
            // does not shift when it settles.
            const float fx0 = static_cast<float>(ix0), fy0 = static_cast<float>(iy0);
            const float fx1 = static_cast<float>(ix0 + w), fy1 = static_cast<float>(iy0 + h);
            // The flash is white whatever the tint, as its bake would be.
            const Color tinted = white ? Color{1, 1, 1, color.a} : color;
            TexturedQuad(*texture, {fx0, fy0}, {fx1, fy0}, {fx1, fy1}, {fx0, fy1}, u0, v0, u1, v1, tinted,
                         white);
            return;
        }
        found = baked_.emplace(key, Baked{}).first;
    }
    Baked& baked = found->second;
    if (baked.pixels.empty()) {
        int bw = cx1 - cx0, bh = cy1 - cy0;
        baked.pixels.resize(static_cast<std::size_t>(bw) * bh);
        baked.w = bw;
        baked.h = bh;
        pixels::Resample(texture->pixels().data(), tw, th, su0, su1, sv0, sv1, w, h, cx0, cy0, bw, bh,
                         baked.pixels.data());
        // Gathers the alpha of the whole bake by and-ing the pixels together: one pixel at 254 is
        // enough to clear a bit and make the bake not opaque. The draw's own alpha is not counted
        // here and goes to the blit separately.
        std::uint32_t all = 0xff000000u;
        std::uint32_t tr = tint & 0xff, tg = (tint >> 8) & 0xff, tb = (tint >> 16) & 0xff;
        bool plain = tint == 0xffffffu && !white;
        for (int j = 0; j < bh; ++j) {
            std::uint32_t* out = baked.pixels.data() + static_cast<std::size_t>(j) * bw;
            for (int i = 0; i < bw; ++i) {
                std::uint32_t p = out[i];
                if (white) {
                    p |= 0x00ffffffu;
                } else if (!plain) {
                    // Adding 127 before dividing by 255 rounds to the nearest value, so a white
                    // tint channel leaves its colour channel unchanged: (200 * 255 + 127) / 255 is
                    // 200.
                    std::uint32_t r = ((p & 0xff) * tr + 127) / 255, g = (((p >> 8) & 0xff) * tg + 127) / 255,
                                  b = (((p >> 16) & 0xff) * tb + 127) / 255;
                    p = r | (g << 8) | (b << 16) | (p & 0xff000000u);
                }
                out[i] = p;
                all &= p;
            }
        }
        baked.opaque = (all & 0xff000000u) == 0xff000000u;
        // Texts take their numbers from the same counter, so a number never stands for two
        // different sets of pixels, even when a bake is evicted and made again.
        baked.serial = ++serial_;
    }
    baked.lastUsed = frame_;
    list_.Blit(baked.serial, baked.pixels.data(), baked.w, baked.w, baked.h, ix0 + cx0, iy0 + cy0, c.a,
               baked.opaque);
}

void SceneRenderer::DrawSkeleton(SkeletonRenderer& k) {
    SkeletonAnimation* animation = k.skeletonAnimation();
    if (!animation || !animation->valid()) return;
    std::shared_ptr<Material> material = k.MaterialToDraw();
    std::shared_ptr<Texture> atlas = material ? material->GetTexture(SkeletonRenderer::mainTexture) : nullptr;
    Color c = Color::white();
    float fill = 0;
    if (material) {
        c = material->Tint(c, Time::time());
        fill = material->fillPhase();
    }
    const Skeleton& skeleton = animation->skeleton;
    for (std::size_t index = 0; index < k.slots.size(); ++index) {
        const SkeletonRenderer::SlotLayout& slot = k.slots[index];
        const std::string& attachment = skeleton.GetAttachment(slot.slot);
        const Bone* bone = skeleton.FindBone(slot.bone);
        // A slot with nothing attached, or one whose bone is not in the skeleton, is left out; the
        // rest are still drawn in slot order.
        if (attachment.empty() || !bone) continue;
        std::shared_ptr<Texture> picture;
        Rect rect;
        // A 1x1 stand-in means the costume has no atlas picture; the part's own picture is better.
        if (slot.atlasRect.width > 0 && atlas && atlas->width() > 1) {
            picture = atlas;
            rect = slot.atlasRect;
        } else {
            picture = TextureLibrary::Find(attachment);
            if (picture)
                rect = {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
        }
        if (!picture || picture->width() <= 0 || picture->height() <= 0) continue;
        float tw = static_cast<float>(picture->width()), th = static_cast<float>(picture->height());
        float u0 = rect.x / tw, u1 = (rect.x + rect.width) / tw, v0 = rect.y / th,
              v1 = (rect.y + rect.height) / th;
        // `sx` and `sy` are -1 or 1 and pick a corner around the slot's centre: offset (1, 0) and
        // size (2, 4) put the top left at (0, 2) in the bone's space. The point then goes through
        // the bone, the object's transform and the camera, in that order.
        auto corner = [&](float sx, float sy) {
            Vector2 p = bone->LocalToWorld(
                {slot.offset.x + sx * slot.size.x * 0.5f, slot.offset.y + sy * slot.size.y * 0.5f});
            return ToScreen(k.transform().TransformPoint(Vector3{p.x, p.y, 0}));
        };
        Vector2 tl = corner(-1, 1), tr = corner(1, 1), br = corner(1, -1), bl = corner(-1, -1);
        DrawQuad(picture, tl, tr, br, bl, u0, v0, u1, v1, c, false, Owner(k, index));
        if (fill > 0)
            DrawQuad(picture, tl, tr, br, bl, u0, v0, u1, v1, Color{1, 1, 1, fill}, true, Owner(k, index));
    }
}

// Builds a ribbon with two vertices per point, set half a width to either side. The direction at
// an inner point runs from the previous point to the next, so neighbouring segments share their
// vertices and the bend has no gap; an end point uses its single neighbour.
void SceneRenderer::DrawLine(LineRenderer& line) {
    std::vector<Vector3> pts = line.WorldPositions();
    if (pts.size() < 2) return;
    std::vector<float> frac = line.Fractions();
    std::vector<PixelCanvas::Vertex> verts;
    std::vector<int> idx;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vector2 a = ToScreen(pts[i > 0 ? i - 1 : i]), b = ToScreen(pts[i + 1 < pts.size() ? i + 1 : i]);
        Vector2 d = (b - a).normalized();
        Vector2 n{-d.y, d.x};
        float half = line.WidthAt(frac[i]) * camPpu_ * 0.5f;
        Vector2 p = ToScreen(pts[i]);
        Color c = line.colorGradient.Evaluate(frac[i]);
        verts.push_back(Vertex(p + n * half, c));
        verts.push_back(Vertex(p - n * half, c));
        if (i > 0) {
            // Joins this pair of vertices to the previous one with two triangles: for the second
            // point `k` is 2 and the indices are 0, 1, 2 and 1, 3, 2.
            int k = static_cast<int>(i) * 2;
            idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    list_.Triangles(verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                    nullptr, 0);
}

// The whole system becomes one mesh over the shared dot texture, in the order the particles are
// stored. Size is the full width, so 0.5 units at 100 pixels per unit reach 25 pixels from the
// centre.
void SceneRenderer::DrawParticles(ParticleSystem& ps) {
    if (ps.particleCount() == 0) return;
    std::vector<PixelCanvas::Vertex> verts;
    std::vector<int> idx;
    for (const auto& p : ps.particles()) {
        Vector2 c = ToScreen(p.position);
        float h = ps.SizeOf(p) * camPpu_ * 0.5f;
        Color col = ps.ColorOf(p);
        int k = static_cast<int>(verts.size());
        verts.push_back(Vertex({c.x - h, c.y - h}, col, 0, 0));
        verts.push_back(Vertex({c.x + h, c.y - h}, col, 1, 0));
        verts.push_back(Vertex({c.x + h, c.y + h}, col, 1, 1));
        verts.push_back(Vertex({c.x - h, c.y + h}, col, 0, 1));
        idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    PixelCanvas::TextureView view = View(*dot_);
    list_.Triangles(verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                    &view, Source(*dot_));
}

void SceneRenderer::DrawCanvases(bool behindWorld) {
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        if (canvas->behindWorld != behindWorld) continue;
        for (Graphic* g : canvas->GraphicsInOrder()) {
            Rect clip;
            bool clipped = g->ClipRect(clip);
            if (clipped) {
                // Clip rectangles have y pointing up from the bottom, the list has it pointing
                // down: on a 600 pixel canvas, y = 100 with height 200 starts at row 300.
                PixelRect r{static_cast<int>(std::floor(clip.x)),
                            static_cast<int>(std::floor(height_ - clip.y - clip.height)),
                            static_cast<int>(std::ceil(clip.width)),
                            static_cast<int>(std::ceil(clip.height))};
                if (r.empty()) continue;
                list_.SetClip(r);
            }
            if (auto* image = dynamic_cast<Image*>(g))
                DrawImage(*image);
            else if (auto* text = dynamic_cast<Text*>(g))
                DrawText(*text);
            // The clip stays in force in the list until it is reset, so leaving it would cut the
            // graphics that follow.
            if (clipped) list_.ResetClip();
        }
    }
}

void SceneRenderer::DrawImage(Image& image) {
    Color c = image.DrawColor();
    if (c.a <= 0) return;
    Image::Visible v = image.VisiblePart();
    if (v.screen.width <= 0 || v.screen.height <= 0) return;
    float top = height_ - v.screen.y - v.screen.height;
    Vector2 tl{v.screen.x, top}, br{v.screen.x + v.screen.width, top + v.screen.height};
    const std::shared_ptr<Texture>& picture = image.sprite ? image.sprite->texture : nullptr;
    if (picture && picture->width() > 0 && picture->height() > 0) {
        const Sprite& sp = *image.sprite;
        float tw = static_cast<float>(picture->width()), th = static_cast<float>(picture->height());
        // Turns a fraction of the sprite's rectangle into one of the whole texture: for a
        // rectangle at 64, 64 wide, in a texture of 256, a half becomes 96 / 256 = 0.375.
        auto U = [&](float f) { return (sp.rect.x + f * sp.rect.width) / tw; };
        auto V = [&](float f) { return (sp.rect.y + f * sp.rect.height) / th; };
        // Each piece of a sliced image is a picture of its own to the bake cache.
        std::uint64_t owner = Owner(image);
        for (const Image::Visible& piece : image.Pieces()) {
            const float y0 = height_ - piece.screen.y - piece.screen.height;
            DrawBaked(picture, piece.screen.x, y0, piece.screen.x + piece.screen.width,
                      y0 + piece.screen.height, U(piece.u0), V(piece.v0), U(piece.u1), V(piece.v1), c, false,
                      owner++);
        }
        return;
    }
    auto px = [](float f) { return static_cast<int>(std::lround(f)); };
    // An image without a usable picture is a plain rectangle in its colour, with its edges rounded
    // as DrawBaked rounds them.
    list_.Fill({px(tl.x), px(tl.y), px(br.x) - px(tl.x), px(br.y) - px(tl.y)}, Packed(Bytes(c)));
}

void SceneRenderer::DrawText(Text& text) {
    if (text.text.empty() || !font_) return;
    Color c = text.DrawColor();
    if (c.a <= 0) return;
    RectTransform* rt = text.rectTransform();
    if (!rt) return;
    Rect box = rt->WorldRect();
    float scale = rt->transform().lossyScale().y;
    int size = std::max(4, static_cast<int>(std::lround(text.fontSize * scale)));
    Vector2 align = AnchorFractions(text.alignment);
    // Zero means no wrapping, so a box narrower than a pixel is raised to 1 to keep wrapping on.
    int wrap = text.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    int alignCode = align.x < 0.25f ? 0 : align.x > 0.75f ? 2 : 1;
    // Colours and the outline are baked in: one plain copy per text instead of five tinted ones.
    Rgba8 fill = Bytes(Color{c.r, c.g, c.b, 1});
    Rgba8 outline = Bytes(text.outlineColor);
    // The text's own alpha is not in the key: the fill is baked at full alpha and the fade is
    // applied by the blit, so a fading text is drawn by the font only once.
    auto key = std::make_tuple(text.text, size, text.bold, wrap, alignCode, Packed(fill),
                               text.outline ? Packed(outline) : 0u);
    CachedText& cached = texts_[key];
    if (cached.pixels.empty()) {
        TextMask mask;
        const TextAlign how = alignCode == 0   ? TextAlign::left
                              : alignCode == 2 ? TextAlign::right
                                               : TextAlign::center;
        if (!font_->Render(text.text, std::min(size, 400), text.bold, wrap, how, mask)) {
            // The lookup above has already inserted an empty entry. It is removed so that no entry
            // without pixels stays behind, and the next frame tries again; `cached` must not be
            // touched after this.
            texts_.erase(key);
            return;
        }
        // The outline is a sixteenth of the size and at least one pixel: 2 pixels for size 32.
        int m = text.outline ? static_cast<int>(std::lround(std::max(1.0f, size / 16.0f))) : 0;
        int w = mask.w, h = mask.h, bw = w + 2 * m, bh = h + 2 * m;
        std::vector<std::uint32_t>& out = cached.pixels;
        out.assign(static_cast<std::size_t>(bw) * bh, 0);
        // The glyphs' coverage with room round it for the outline and for the four looks left,
        // right, up and down that make it.
        const int pad = 2 * m, cw = w + 2 * pad;
        // The padding is twice the margin so that the looks below never leave the buffer. With `w`
        // 100 and `m` 2 a row holds 108 values; the last output pixel, 103, reads from 105 and
        // looks as far as 107, the last one.
        std::vector<std::uint8_t> cover(static_cast<std::size_t>(cw) * (h + 2 * pad), 0);
        for (int y = 0; y < h; ++y)
            std::copy_n(mask.alpha.data() + static_cast<std::size_t>(y) * w, w,
                        cover.data() + static_cast<std::size_t>(y + pad) * cw + pad);
        // The outline is the glyphs stamped four times in one colour, the fill once over it: one
        // pass, in whole numbers.
        for (int y = 0; y < bh; ++y) {
            const std::uint8_t* c = cover.data() + static_cast<std::size_t>(y + m) * cw + m;
            std::uint32_t* to = out.data() + static_cast<std::size_t>(y) * bw;
            for (int x = 0; x < bw; ++x, ++c) {
                // Each name tells which way the stamp was moved: the one moved left covers this
                // pixel if the glyph does so `m` pixels to the right.
                const int left = c[m], right = c[-m], up = c[static_cast<std::ptrdiff_t>(m) * cw],
                          down = c[-static_cast<std::ptrdiff_t>(m) * cw];
                if ((c[0] | left | right | up | down) == 0) continue;
                const int f = c[0] * fill.a / 255;
                int o = 0;
                if (m > 0) {
                    int clear = 255;
                    // Multiplies what the stamps let through. Two stamps of coverage 128 under a
                    // solid outline leave 255, then 127, then 63, so the outline's coverage is
                    // 192.
                    for (int k : {left, right, up, down}) clear = clear * (255 - k * outline.a / 255) / 255;
                    o = 255 - clear;
                }
                const int under = o * (255 - f);  // outline seen through the fill, times 255
                // The fill over the outline, scaled by 255 to stay in whole numbers; the largest
                // value is 65025. With `f` 128 and a solid outline it is 32640 + 32385 = 65025,
                // full alpha, and a white fill over black mixes to 128. Dividing by it in `mix`
                // keeps the colour free of its alpha.
                const int a255 = f * 255 + under;
                if (a255 == 0) continue;
                auto mix = [&](int fc, int oc) {
                    return static_cast<std::uint32_t>((fc * f * 255 + oc * under + a255 / 2) / a255);
                };
                to[x] = mix(fill.r, outline.r) | mix(fill.g, outline.g) << 8 | mix(fill.b, outline.b) << 16 |
                        static_cast<std::uint32_t>((a255 + 127) / 255) << 24;
            }
        }
        // Width and height are kept without the margin, so an outline does not shift the text when
        // it is aligned.
        cached.w = w;
        cached.serial = ++serial_;
        cached.h = h;
        cached.margin = m;
    }
    cached.lastUsed = frame_;
    float x = box.x + (box.width - cached.w) * align.x;
    // The box is measured from the bottom and the canvas from the top, hence 1 - align.y: a
    // fraction of 1 puts the text at the box's top edge. The margin is subtracted only at the
    // blit, so a 120 pixel text centred in a box of 200 starts 40 in, and its outline 38 in when
    // the margin is 2.
    float top = (height_ - box.y - box.height) + (box.height - cached.h) * (1 - align.y);
    const int m = cached.margin, bw = cached.w + 2 * m;
    list_.Blit(cached.serial, cached.pixels.data(), bw, bw, cached.h + 2 * m,
               static_cast<int>(std::floor(x)) - m, static_cast<int>(std::floor(top)) - m, Bytes(c).a, false);
}

}  // namespace engine
