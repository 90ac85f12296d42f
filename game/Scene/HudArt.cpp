/*
 * Paints the HUD's icons and effect sprites from plain shapes. Each public function keeps what it
 * made in a static, so the first call creates a sprite and later calls hand out the same shared
 * one. The drawing is done in callbacks passed to Texture::CreatePainted, which place ellipses,
 * rectangles and polygons or set pixels directly. Shapes are layered in drawing order, so holes
 * are cut after the shape they go through. Pixel rows count downwards from the top.
 */
#include "game/Scene/HudArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/Texture.h"

using engine::Color;
using engine::Texture;
using engine::Vector2;

namespace {
// Side of the square icon textures; the coordinates in Paint and PointingHand are written for 128
// and do not scale with it.
constexpr int kSize = 128;

std::shared_ptr<engine::Sprite> Wrap(std::shared_ptr<Texture> t) {
    return engine::Sprite::Create(std::move(t));
}

// Cuts a round hole: painting a clear colour blends to nothing, so the alpha is lowered here.
void Punch(Texture& t, float cx, float cy, float r) {
    // Scans the circle's bounding box with a pixel to spare on each side. Callers keep the circle
    // itself inside the texture.
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Share of the pixel that the hole takes, judged by the distance of its centre: 1 up
            // to half a pixel inside the rim, 0.5 right on it, 0 from half a pixel outside. At r
            // 18 and distance 18.25 it is 0.25, so the alpha keeps three quarters.
            const float cover = engine::Mathf::Clamp01(r - std::sqrt(dx * dx + dy * dy) + 0.5f);
            if (cover <= 0) continue;
            Color c = t.GetPixel(x, y);
            c.a *= 1 - cover;
            t.SetPixel(x, y, c);
        }
}

// A filled disc with its middle punched out, leaving a band of width w: radius 54 and width 10
// clear the inside up to 44. Whatever belongs inside the ring has to be drawn after this call.
void Ring(Texture& t, float cx, float cy, float r, float w, Color c) {
    t.FillEllipse(cx, cy, r, r, c);
    Punch(t, cx, cy, r - w);
}

// The switch has no default: a new Icon value needs a case here, or its texture gets no paint.
void Paint(Texture& t, HudArt::Icon icon) {
    const Color white{1, 1, 1, 1};
    const Color gold{1, 0.82f, 0.25f, 1};
    const Color dark{0.15f, 0.12f, 0.2f, 1};
    switch (icon) {
        case HudArt::Icon::sword:
            t.FillPolygon({{60, 8}, {68, 8}, {70, 84}, {58, 84}}, white);
            t.FillRect(36, 84, 56, 10, gold);
            t.FillRect(58, 94, 12, 22, Color{0.55f, 0.35f, 0.2f, 1});
            t.FillEllipse(64, 118, 8, 8, gold);
            break;
        case HudArt::Icon::skull:
            t.FillEllipse(64, 56, 44, 42, white);
            t.FillRect(40, 86, 48, 26, white);
            t.FillEllipse(46, 56, 11, 13, dark);
            t.FillEllipse(82, 56, 11, 13, dark);
            t.FillPolygon({{64, 70}, {58, 84}, {70, 84}}, dark);
            for (int x = 46; x < 86; x += 12) t.FillRect(x, 98, 4, 14, dark);
            break;
        case HudArt::Icon::bank:
            t.FillPolygon({{64, 10}, {118, 44}, {10, 44}}, gold);
            for (int x = 22; x <= 94; x += 24) t.FillRect(x, 50, 12, 52, gold);
            t.FillRect(10, 106, 108, 14, gold);
            break;
        case HudArt::Icon::scroll:
            t.FillRect(28, 20, 72, 90, Color{0.96f, 0.9f, 0.72f, 1});
            t.FillEllipse(28, 20, 12, 12, Color{0.8f, 0.65f, 0.4f, 1});
            t.FillEllipse(100, 110, 12, 12, Color{0.8f, 0.65f, 0.4f, 1});
            for (int y = 38; y < 100; y += 16) t.FillRect(40, y, 48, 6, dark);
            break;
        case HudArt::Icon::gift:
            t.FillRect(18, 50, 92, 66, Color{0.9f, 0.25f, 0.35f, 1});
            t.FillRect(12, 36, 104, 20, Color{0.95f, 0.35f, 0.45f, 1});
            t.FillRect(58, 36, 12, 80, gold);
            t.FillEllipse(48, 28, 16, 10, gold);
            t.FillEllipse(80, 28, 16, 10, gold);
            break;
        case HudArt::Icon::calendar:
            t.FillRect(14, 24, 100, 92, white);
            t.FillRect(14, 24, 100, 24, Color{0.9f, 0.3f, 0.3f, 1});
            t.FillRect(34, 12, 10, 22, dark);
            t.FillRect(84, 12, 10, 22, dark);
            for (int y = 58; y < 110; y += 18)
                for (int x = 26; x < 104; x += 20) t.FillRect(x, y, 12, 10, dark);
            break;
        case HudArt::Icon::gear:
            for (int i = 0; i < 8; ++i) {
                // Eight teeth, 45 degrees apart, centred on the rim of the body: at distance 46
                // with radius 13 they reach 59 from the middle and stay within the 128 pixels.
                const float a = i * 3.14159265f / 4;
                const float cx = 64 + std::cos(a) * 46, cy = 64 + std::sin(a) * 46;
                t.FillEllipse(cx, cy, 13, 13, white);
            }
            t.FillEllipse(64, 64, 46, 46, white);
            // Cut last, as the body's disc would fill it again.
            Punch(t, 64, 64, 18);
            break;
        case HudArt::Icon::arrowUp:
            t.FillPolygon({{64, 8}, {120, 66}, {86, 66}, {86, 120}, {42, 120}, {42, 66}, {8, 66}},
                          Color{0.4f, 1, 0.5f, 1});
            break;
        case HudArt::Icon::star: {
            std::vector<Vector2> pts;
            // Ten points 36 degrees apart, with radius 58 for the tips and 24 for the notches. The
            // first angle is -90 degrees, and with rows counting down that puts a tip at the top,
            // at (64, 8).
            for (int i = 0; i < 10; ++i) {
                const float a = -3.14159265f / 2 + i * 3.14159265f / 5;
                const float r = i % 2 ? 24 : 58;
                pts.push_back({64 + std::cos(a) * r, 66 + std::sin(a) * r});
            }
            t.FillPolygon(pts, gold);
            break;
        }
        case HudArt::Icon::shirt:
            t.FillPolygon({{40, 12},
                           {88, 12},
                           {122, 40},
                           {104, 60},
                           {94, 50},
                           {94, 118},
                           {34, 118},
                           {34, 50},
                           {24, 60},
                           {6, 40}},
                          Color{0.55f, 0.7f, 1, 1});
            // The neckline. The scan begins at row -1, but there the distance is over 12.5, so the
            // cover is 0 and no pixel outside the texture is touched.
            Punch(t, 64, 12, 12);
            break;
        case HudArt::Icon::picture:
            t.FillRect(10, 20, 108, 88, white);
            t.FillRect(18, 28, 92, 72, Color{0.45f, 0.7f, 0.95f, 1});
            t.FillPolygon({{18, 100}, {54, 54}, {80, 84}, {94, 70}, {110, 100}}, Color{0.3f, 0.65f, 0.3f, 1});
            t.FillEllipse(88, 46, 10, 10, gold);
            break;
        case HudArt::Icon::box:
            t.FillRect(14, 46, 100, 70, Color{0.75f, 0.5f, 0.25f, 1});
            t.FillRect(8, 30, 112, 22, Color{0.85f, 0.6f, 0.3f, 1});
            t.FillRect(56, 30, 16, 86, gold);
            t.FillEllipse(64, 78, 10, 10, dark);
            break;
        case HudArt::Icon::clock:
            Ring(t, 64, 64, 54, 10, white);
            t.FillRect(60, 24, 8, 44, white);
            t.FillRect(60, 60, 32, 8, white);
            break;
        case HudArt::Icon::flag:
            t.FillRect(24, 10, 10, 110, white);
            t.FillPolygon({{34, 14}, {112, 34}, {34, 62}}, Color{0.95f, 0.3f, 0.3f, 1});
            break;
    }
}
}  // namespace

std::shared_ptr<engine::Sprite> HudArt::IconSprite(Icon icon) {
    static std::map<Icon, std::shared_ptr<engine::Sprite>> cache;
    // A key seen for the first time gets an empty slot; being a reference, it stores the new
    // sprite in the map when filled below.
    auto& slot = cache[icon];
    // Painted on first sight: many icons sit on screens a session may never open.
    if (!slot) slot = Wrap(Texture::CreatePainted(kSize, kSize, [icon](Texture& t) { Paint(t, icon); }));
    return slot;
}

std::shared_ptr<engine::Sprite> HudArt::Vignette() {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int w = 64, h = 128;
    sprite = Wrap(Texture::CreatePainted(w, h, [](Texture& t) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Stronger on the left so a mirrored flash reads as movement.
                const float dx = (x + 0.5f) / w * 2 - 1.15f, dy = (y + 0.5f) / h * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Clear up to distance 0.6, full at 1.2. Halfway down, the left edge lies at about
                // 1.13 and gets an alpha of 0.71, while the right edge at 0.83 gets 0.31.
                const float a = std::clamp((d - 0.6f) / 0.6f, 0.0f, 1.0f);
                t.SetPixel(x, y, Color{1, 0.55f, 0.1f, a * 0.8f});
            }
    }));
    return sprite;
}

std::shared_ptr<engine::Sprite> HudArt::PointingHand() {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    sprite = Wrap(Texture::CreatePainted(kSize, kSize, [](Texture& t) {
        const Color rim = Color::FromBytes(90, 50, 35), skin = Color::FromBytes(255, 218, 178),
                    sleeve = Color::FromBytes(90, 150, 235);
        // Every part drawn grown in the rim colour first, then in its own: one outline round the hand.
        auto hand = [&](float g, Color c) {
            t.FillEllipse(64, 14, 11 + g, 11 + g, c);  // fingertip
            t.FillPolygon({{53 - g, 14}, {75 + g, 14}, {75 + g, 70}, {53 - g, 70}}, c);
            t.FillEllipse(68, 86, 33 + g, 27 + g, c);  // palm
            t.FillEllipse(88, 64, 12 + g, 12 + g, c);  // curled fingers
            t.FillEllipse(98, 78, 11 + g, 11 + g, c);
            t.FillEllipse(96, 94, 10 + g, 10 + g, c);
            t.FillPolygon({{28 - g, 58 - g}, {42 + g, 54 - g}, {54 + g, 86}, {40, 96 + g}, {24 - g, 72}},
                          c);  // thumb
        };
        // The whole rim pass comes before the skin pass; outlining part by part would leave rim
        // lines across the hand where parts overlap.
        hand(4, rim);
        hand(0, skin);
        // The sleeve goes over the lower palm and covers its edge. Its inner shape starts 4 pixels
        // in at the top and sides but shares the bottom row, so there is no outline where the arm
        // runs on.
        t.FillPolygon({{42, 106}, {94, 106}, {96, 127}, {40, 127}}, rim);
        t.FillPolygon({{46, 110}, {90, 110}, {92, 127}, {44, 127}}, sleeve);
        t.FillRect(77, 62, 10, 3, rim);  // knuckle creases
        t.FillRect(86, 76, 10, 3, rim);
        t.FillEllipse(64, 12, 6, 5, Color::FromBytes(255, 240, 225));  // nail
    }));
    return sprite;
}

std::shared_ptr<engine::Sprite> HudArt::Gloss() {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int w = 8, h = 64;
    sprite = Wrap(Texture::CreatePainted(w, h, [](Texture& t) {
        for (int y = 0; y < h; ++y) {
            // Runs from 1 in the top row to 1/64 in the bottom one, so the alpha falls from 1 to
            // about 0.75 and a tinted bar stays visible along its lower edge.
            const float f = 1 - static_cast<float>(y) / h;
            for (int x = 0; x < w; ++x) t.SetPixel(x, y, Color{1, 1, 1, 0.75f + 0.25f * f});
        }
    }));
    return sprite;
}
