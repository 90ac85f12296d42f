#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/PixelCanvas.h"

using engine::PixelCanvas;
using engine::PixelRect;

namespace {
constexpr std::uint32_t kSky = 0xff604020u;  // opaque, channels 0x20, 0x40, 0x60

std::uint32_t Rgba(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) | (g << 8) | (b << 16) | (static_cast<std::uint32_t>(a) << 24);
}

// Source-over on an opaque pixel in plain arithmetic, rounded to nearest.
std::uint32_t Expected(std::uint32_t dst, std::uint32_t src, int mod) {
    double a = std::round((src >> 24) * mod / 255.0) / 255.0;
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        double s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
        out |= static_cast<std::uint32_t>(std::lround(s * a + d * (1 - a))) << shift;
    }
    return out;
}

PixelCanvas Canvas(int w, int h) {
    PixelCanvas canvas;
    canvas.Resize(w, h);
    canvas.Fill({0, 0, w, h}, kSky);
    return canvas;
}

int CountNot(const PixelCanvas& c, std::uint32_t value) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.At(x, y) != value;
    return n;
}
}  // namespace

// Rows of 1..13 pixels run the four-wide path and the tail; every alpha and modulation
// must agree with the plain formula, and empty or solid pixels must be exact.
TEST(PixelCanvasTest, BlitBlendsEveryAlphaLikeThePlainFormula) {
    for (int mod : {255, 200, 128, 1, 0}) {
        for (int n = 1; n <= 13; ++n) {
            std::vector<std::uint32_t> src(static_cast<std::size_t>(n) * 256);
            for (int a = 0; a < 256; ++a)
                for (int i = 0; i < n; ++i)
                    src[static_cast<std::size_t>(a) * n + i] =
                        Rgba((a * 7 + i * 31) & 0xff, 255 - a, i * 19 & 0xff, a);
            PixelCanvas canvas = Canvas(n, 256);
            canvas.Blit(src.data(), n, n, 256, 0, 0, mod);
            for (int a = 0; a < 256; ++a)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(canvas.At(i, a), Expected(kSky, src[static_cast<std::size_t>(a) * n + i], mod))
                        << "alpha " << a << " mod " << mod << " width " << n << " x " << i;
        }
    }
}

TEST(PixelCanvasTest, FillStoresOpaqueAndBlendsTranslucentColours) {
    PixelCanvas canvas = Canvas(9, 3);
    canvas.Fill({1, 0, 7, 1}, Rgba(10, 20, 30, 255));
    canvas.Fill({0, 1, 9, 1}, Rgba(250, 0, 100, 77));
    EXPECT_EQ(canvas.At(0, 0), kSky);
    EXPECT_EQ(canvas.At(1, 0), Rgba(10, 20, 30, 255));
    EXPECT_EQ(canvas.At(8, 0), kSky);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(canvas.At(x, 1), Expected(kSky, Rgba(250, 0, 100, 77), 255)) << x;
    EXPECT_EQ(CountNot(canvas, kSky), 7 + 9);
}

// Pictures half off the canvas or outside the clip touch nothing beyond it.
TEST(PixelCanvasTest, DrawingStaysInsideTheClipAndTheCanvas) {
    PixelCanvas canvas = Canvas(20, 20);
    std::vector<std::uint32_t> solid(10 * 10, Rgba(255, 255, 255, 255));
    canvas.Blit(solid.data(), 10, 10, 10, -5, -5, 255, true);
    EXPECT_EQ(CountNot(canvas, kSky), 25);
    canvas.Blit(solid.data(), 10, 10, 10, 15, 15, 128);
    EXPECT_EQ(CountNot(canvas, kSky), 50);

    PixelCanvas clipped = Canvas(20, 20);
    clipped.SetClip({4, 4, 3, 2});
    clipped.Fill({0, 0, 20, 20}, Rgba(1, 2, 3, 255));
    clipped.Blit(solid.data(), 10, 10, 10, 0, 0, 255, true);
    std::vector<PixelCanvas::Vertex> quad{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    clipped.Triangles(quad.data(), 4, idx, 6, nullptr);
    EXPECT_EQ(CountNot(clipped, kSky), 6);
    EXPECT_EQ(clipped.At(4, 4), 0xffffffffu);
    EXPECT_EQ(clipped.At(6, 5), 0xffffffffu);
    clipped.SetClip({-10, 18, 100, 100});
    EXPECT_EQ(clipped.clip(), (PixelRect{0, 18, 20, 2}));
}

// A translucent shape cut into triangles, axis-aligned or turned: each covered pixel is
// blended exactly once (a seam would show twice the colour), and the covered count is
// the shape's area.
TEST(PixelCanvasTest, TrianglesSharingEdgesBlendEachPixelOnce) {
    const std::uint32_t glass = Rgba(255, 255, 255, 100);
    const std::uint32_t once = Expected(kSky, glass, 255);
    struct Case {
        const char* name;
        std::vector<PixelCanvas::Vertex> corners;
        double area;
    };
    auto V = [&](float x, float y) { return PixelCanvas::Vertex{x, y, glass}; };
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    auto turned = [&](float x, float y) { return V(32 + (x * c - y * s), 32 + (x * s + y * c)); };
    const Case cases[] = {
        {"square", {V(4, 4), V(24, 4), V(24, 14), V(4, 14)}, 200},
        {"off the grid", {V(4.3f, 4.7f), V(24.3f, 4.7f), V(24.3f, 14.7f), V(4.3f, 14.7f)}, 200},
        {"turned", {turned(-12, -8), turned(12, -8), turned(12, 8), turned(-12, 8)}, 24 * 16},
    };
    for (const Case& k : cases) {
        // The quad as two triangles plus a fan around its centre: five triangles, many shared edges.
        PixelCanvas canvas = Canvas(64, 64);
        std::vector<PixelCanvas::Vertex> v = k.corners;
        const int halves[6] = {0, 1, 2, 0, 2, 3};
        canvas.Triangles(v.data(), 4, halves, 6, nullptr);
        int covered = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                std::uint32_t p = canvas.At(x, y);
                if (p == kSky) continue;
                ++covered;
                ASSERT_EQ(p, once) << k.name << " at " << x << "," << y;
            }
        EXPECT_NEAR(covered, k.area, k.area * 0.03) << k.name;

        PixelCanvas fan = Canvas(64, 64);
        PixelCanvas::Vertex centre = V((v[0].x + v[2].x) / 2, (v[0].y + v[2].y) / 2);
        v.push_back(centre);
        const int spokes[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        fan.Triangles(v.data(), 5, spokes, 12, nullptr);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(fan.At(x, y), canvas.At(x, y)) << k.name << " fan at " << x << "," << y;
    }
}

// Nearest texels times the vertex colour; the flash reads the texels as white.
TEST(PixelCanvasTest, TexturedTrianglesSampleNearestAndModulate) {
    const std::uint32_t tex[4] = {Rgba(255, 0, 0, 255), Rgba(0, 255, 0, 255), Rgba(0, 0, 255, 255),
                                  Rgba(0, 0, 0, 0)};
    PixelCanvas::TextureView view{tex, 2, 2};
    const std::uint32_t half = Rgba(255, 128, 255, 255);
    std::vector<PixelCanvas::Vertex> quad{
        {0, 0, half, 0, 0}, {4, 0, half, 1, 0}, {4, 4, half, 1, 1}, {0, 4, half, 0, 1}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    PixelCanvas canvas = Canvas(4, 4);
    canvas.Triangles(quad.data(), 4, idx, 6, &view);
    EXPECT_EQ(canvas.At(0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(canvas.At(1, 1), Rgba(255, 0, 0, 255));
    EXPECT_EQ(canvas.At(3, 0), Rgba(0, 128, 0, 255));
    EXPECT_EQ(canvas.At(0, 3), Rgba(0, 0, 255, 255));
    EXPECT_EQ(canvas.At(3, 3), kSky);

    view.white = true;
    PixelCanvas flash = Canvas(4, 4);
    flash.Triangles(quad.data(), 4, idx, 6, &view);
    EXPECT_EQ(flash.At(0, 0), Rgba(255, 128, 255, 255));
    EXPECT_EQ(flash.At(3, 3), kSky);
}

// Out-of-range indices and flat triangles draw nothing instead of reading past the list.
TEST(PixelCanvasTest, BadIndicesAndFlatTrianglesDrawNothing) {
    PixelCanvas canvas = Canvas(8, 8);
    std::vector<PixelCanvas::Vertex> v{{0, 0}, {8, 0}, {8, 8}, {4, 4}};
    const int bad[6] = {0, 1, 9, -1, 1, 2};
    canvas.Triangles(v.data(), 4, bad, 6, nullptr);
    const int flat[3] = {0, 3, 2};
    canvas.Triangles(v.data(), 4, flat, 3, nullptr);
    EXPECT_EQ(CountNot(canvas, kSky), 0);
}

// Enlarged pictures blend between texels, weighted by alpha so a clear neighbour fades the
// edge instead of darkening it; shrunk ones take the nearest texel; nothing is read from
// outside the part asked for, and a reversed run mirrors.
TEST(PixelCanvasTest, ResampleInterpolatesEnlargementsAndKeepsToThePart) {
    using engine::pixels::Resample;
    const std::uint32_t red = Rgba(255, 0, 0, 255), blue = Rgba(0, 0, 255, 255), clear = Rgba(0, 0, 0, 0),
                        green = Rgba(0, 255, 0, 255);
    // Row 0: red, blue, green (the green is outside the part); row 1: white, clear, green.
    const std::uint32_t tex[6] = {red, blue, green, Rgba(255, 255, 255, 255), clear, green};
    std::vector<std::uint32_t> out(8);
    Resample(tex, 3, 2, 0, 2, 0, 1, 8, 1, 0, 0, 8, 1, out.data());
    EXPECT_EQ(out.front(), red);
    EXPECT_EQ(out.back(), blue) << "the green beside the part must not bleed in";
    const std::uint32_t mid = out[4];
    EXPECT_GT(mid & 0xff, 0u);
    EXPECT_GT((mid >> 16) & 0xff, 0u);
    EXPECT_EQ((mid >> 8) & 0xff, 0u);

    Resample(tex, 3, 2, 0, 2, 1, 2, 8, 1, 0, 0, 8, 1, out.data());
    for (int i = 1; i < 7; ++i) {
        if (out[i] >> 24) {
            EXPECT_EQ(out[i] & 0x00ffffffu, 0x00ffffffu) << "still white where it fades, at " << i;
        }
        EXPECT_GE(out[i - 1] >> 24, out[i] >> 24) << "alpha falls towards the clear texel";
    }

    Resample(tex, 3, 2, 2, 0, 0, 1, 8, 1, 0, 0, 8, 1, out.data());
    EXPECT_EQ(out.front(), blue) << "mirrored";
    EXPECT_EQ(out.back(), red);

    std::vector<std::uint32_t> small(1);
    Resample(tex, 3, 2, 0, 2, 0, 1, 1, 1, 0, 0, 1, 1, small.data());
    EXPECT_TRUE(small[0] == red || small[0] == blue) << "a shrunk picture takes a texel as it is";
}

// A large enlargement repeats rows and columns, a shrink repeats texels; any block of the
// picture, wherever it starts, must be exactly that part of the whole.
TEST(PixelCanvasTest, ResampledBlocksMatchTheWholePicture) {
    using engine::pixels::Resample;
    constexpr int kTw = 40, kTh = 3;
    std::vector<std::uint32_t> tex(kTw * kTh);
    for (int i = 0; i < kTw * kTh; ++i)
        tex[i] = Rgba(i * 37 % 256, i * 91 % 256, i * 13 % 256, i % 5 == 0 ? 0 : (i * 53) % 256);
    for (auto [w, h] : {std::pair{700, 700}, {13, 700}, {700, 2}}) {
        std::vector<std::uint32_t> whole(static_cast<std::size_t>(w) * h);
        Resample(tex.data(), kTw, kTh, 0, kTw, 0, kTh, w, h, 0, 0, w, h, whole.data());
        for (auto [x0, y0, bw, bh] :
             {std::array{0, 0, 1, 1}, {w / 3, h / 2, w - w / 3, 1}, {w - 1, 0, 1, h}}) {
            std::vector<std::uint32_t> block(static_cast<std::size_t>(bw) * bh);
            Resample(tex.data(), kTw, kTh, 0, kTw, 0, kTh, w, h, x0, y0, bw, bh, block.data());
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x)
                    ASSERT_EQ(block[static_cast<std::size_t>(y) * bw + x],
                              whole[static_cast<std::size_t>(y0 + y) * w + x0 + x])
                        << w << "x" << h << ", block at " << x0 << "," << y0 << ", pixel " << x << "," << y;
        }
    }
}
