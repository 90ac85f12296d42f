#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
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

// A turned picture that skips reading its clear blocks lands exactly as one that reads every
// texel: lone faint texels keep their blocks, clear texels of any colour land as nothing.
TEST(PixelCanvasTest, TurnedPicturesSkipOnlyClearBlocks) {
    constexpr int kTw = 37, kTh = 29;  // blocks cut short at the right and bottom edges
    std::vector<std::uint32_t> tex(kTw * kTh);
    for (int y = 0; y < kTh; ++y)
        for (int x = 0; x < kTw; ++x) {
            const int dx = x - 12, dy = y - 14;
            const int alpha = dx * dx + dy * dy < 64 ? 255 : (x * 7 + y * 3) % 41 == 0 ? 1 + x * 5 % 200 : 0;
            tex[y * kTw + x] = Rgba(x * 6, y * 8, 255 - x * 3, alpha);
        }
    const std::vector<std::uint8_t> clear = PixelCanvas::ClearBlocks(tex.data(), kTw, kTh);
    ASSERT_EQ(clear.size(), 5u * 4u);
    EXPECT_TRUE(std::count(clear.begin(), clear.end(), 1) > 0) << "some blocks must be clear to skip";
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (float turn : {0.3f, 1.2f, 2.5f, 4.0f})
        for (auto [tint, corner, white] : {std::tuple{0xffffffffu, 0xffffffffu, false},
                                           {Rgba(200, 90, 255, 180), Rgba(200, 90, 255, 180), false},
                                           {Rgba(255, 255, 255, 255), Rgba(30, 200, 90, 120), false},
                                           {0xffffffffu, 0xffffffffu, true}}) {
            const float c = std::cos(turn) * 70, s = std::sin(turn) * 70;
            const std::vector<PixelCanvas::Vertex> quad{{100 - c + s, 100 - s - c, tint, 0, 0},
                                                        {100 + c + s, 100 + s - c, tint, 1, 0},
                                                        {100 + c - s, 100 + s + c, corner, 1, 1},
                                                        {100 - c - s, 100 - s + c, tint, 0, 1}};
            PixelCanvas::TextureView view{tex.data(), kTw, kTh, white};
            PixelCanvas reading = Canvas(200, 200), skipping = Canvas(200, 200);
            reading.Triangles(quad.data(), 4, idx, 6, &view);
            view.clear = clear.data();
            skipping.Triangles(quad.data(), 4, idx, 6, &view);
            ASSERT_GT(CountNot(reading, kSky), 1000);
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x)
                    ASSERT_EQ(skipping.At(x, y), reading.At(x, y))
                        << "turn " << turn << " at " << x << "," << y;
        }
}

// Long runs are sampled several pixels at a time; a one-pixel clip leaves every run a single
// pixel, sampled alone. Both must take the same texels: turned pictures with and without their
// clear blocks, and upright ones shrunk, stretched and mirrored.
TEST(PixelCanvasTest, PixelsSampledInGroupsMatchPixelsSampledAlone) {
    constexpr int kTw = 45, kTh = 38;
    std::vector<std::uint32_t> tex(kTw * kTh);
    for (int y = 0; y < kTh; ++y)
        for (int x = 0; x < kTw; ++x)  // every texel its own colour; clear blocks round a disc
            tex[y * kTw + x] = Rgba(x * 5, y * 6, (x * 7 + y * 11) % 256,
                                    (x - 22) * (x - 22) + (y - 19) * (y - 19) < 220 ? 255
                                    : (x + y) % 9                                   ? 0
                                                                                    : 90);
    const std::vector<std::uint8_t> clear = PixelCanvas::ClearBlocks(tex.data(), kTw, kTh);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    struct Case {
        float turn, half;  // radians; half the side in pixels
        bool clearBlocks, mirrored;
    };
    for (const Case& k :
         {Case{0.4f, 60, true, false}, Case{2.2f, 35, true, false}, Case{1.1f, 80, false, false},
          Case{0, 15, false, false}, Case{0, 50, false, false}, Case{0, 50, false, true}}) {
        const float c = std::cos(k.turn) * k.half, s = std::sin(k.turn) * k.half;
        const float u0 = k.mirrored ? 1.0f : 0.0f, u1 = 1 - u0;
        const std::vector<PixelCanvas::Vertex> quad{{100 - c + s, 100 - s - c, 0xffffffffu, u0, 0},
                                                    {100 + c + s, 100 + s - c, 0xffffffffu, u1, 0},
                                                    {100 + c - s, 100 + s + c, 0xffffffffu, u1, 1},
                                                    {100 - c - s, 100 - s + c, 0xffffffffu, u0, 1}};
        PixelCanvas::TextureView view{tex.data(), kTw, kTh, false};
        if (k.clearBlocks) view.clear = clear.data();
        PixelCanvas whole = Canvas(200, 200), alone = Canvas(200, 200);
        whole.Triangles(quad.data(), 4, idx, 6, &view);
        for (int x = 0; x < 200; ++x) {
            alone.SetClip({x, 0, 1, 200});
            alone.Triangles(quad.data(), 4, idx, 6, &view);
        }
        ASSERT_GT(CountNot(whole, kSky), 400);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(whole.At(x, y), alone.At(x, y)) << "turn " << k.turn << " at " << x << "," << y;
    }
}

// Two triangles on one edge are drawn a row at a time, their halves of a row shaded into one
// run: the picture must be the one the triangles make drawn one after the other, for quads
// upright and turned, strips, a pair that folds back over itself (the second blends over the
// first), tints shared or not, gradients, the flash and plain colours.
TEST(PixelCanvasTest, TrianglesDrawnInPairsMatchTrianglesDrawnOneByOne) {
    constexpr int kTw = 21, kTh = 17;
    std::vector<std::uint32_t> tex(kTw * kTh);
    for (int i = 0; i < kTw * kTh; ++i) tex[i] = Rgba(i * 7 % 256, i * 13 % 256, i * 29 % 256, i * 47 % 256);
    const PixelCanvas::TextureView picture{tex.data(), kTw, kTh, false}, flash{tex.data(), kTw, kTh, true};
    const std::uint32_t tint = Rgba(200, 120, 255, 180), other = Rgba(90, 255, 40, 220),
                        solid = Rgba(30, 200, 90, 255), white = 0xffffffffu;
    auto quad = [](float cx, float cy, float half, float turn, std::uint32_t a, std::uint32_t b) {
        const float c = std::cos(turn) * half, s = std::sin(turn) * half;
        return std::vector<PixelCanvas::Vertex>{{cx - c + s, cy - s - c, a, 0, 0},
                                                {cx + c + s, cy + s - c, a, 1, 0},
                                                {cx + c - s, cy + s + c, b, 1, 1},
                                                {cx - c - s, cy - s + c, a, 0, 1}};
    };
    struct Case {
        const char* name;
        std::vector<PixelCanvas::Vertex> v;
        std::vector<int> idx;
        const PixelCanvas::TextureView* texture;
    };
    const std::vector<int> halves{0, 1, 2, 0, 2, 3};
    // A strip along a bend, each step's two triangles sharing an edge as a line's are.
    std::vector<PixelCanvas::Vertex> strip;
    std::vector<int> steps;
    for (int i = 0; i < 7; ++i) {
        const float x = 10 + i * 13.3f, y = 20 + i * i * 2.1f;
        strip.push_back({x, y - 6, Rgba(255, i * 30, 0, 150), i / 6.0f, 0});
        strip.push_back({x + 3, y + 6, Rgba(0, 255, i * 30, 200), i / 6.0f, 1});
        if (i > 0) steps.insert(steps.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    const Case cases[] = {
        {"upright tinted", quad(40.3f, 50.6f, 17.2f, 0, tint, tint), halves, &picture},
        {"upright small", quad(50.5f, 50.5f, 4.6f, 0, tint, tint), halves, &picture},
        {"turned tinted", quad(60, 60, 30, 0.7f, tint, tint), halves, &picture},
        {"turned untinted", quad(60, 60, 30, 2.6f, white, white), halves, &picture},
        {"corners tinted apart", quad(60, 60, 25, 0.3f, tint, other), halves, &picture},
        {"flash", quad(50, 70, 22, 0.2f, tint, tint), halves, &flash},
        {"plain translucent", quad(60, 60, 28, 0.5f, tint, tint), halves, nullptr},
        {"plain solid", quad(60, 60, 28, 0.5f, solid, solid), halves, nullptr},
        {"gradient", quad(60, 60, 28, 1.2f, tint, other), halves, nullptr},
        {"strip", strip, steps, nullptr},
        {"strip textured", strip, steps, &picture},
        // The second triangle shares an edge but lies over the first.
        {"folded", quad(60, 60, 28, 0.4f, tint, tint), {0, 1, 2, 0, 1, 3}, &picture},
        {"folded plain", quad(60, 60, 28, 0.4f, tint, tint), {0, 1, 2, 2, 0, 3}, nullptr},
    };
    for (const Case& k : cases) {
        for (const PixelRect clip : {PixelRect{0, 0, 120, 120}, PixelRect{37, 41, 29, 23}}) {
            PixelCanvas paired = Canvas(120, 120), single = Canvas(120, 120);
            paired.SetClip(clip);
            single.SetClip(clip);
            const int vertices = static_cast<int>(k.v.size());
            paired.Triangles(k.v.data(), vertices, k.idx.data(), static_cast<int>(k.idx.size()), k.texture);
            for (std::size_t i = 0; i + 2 < k.idx.size(); i += 3)
                single.Triangles(k.v.data(), vertices, k.idx.data() + i, 3, k.texture);
            ASSERT_GT(CountNot(single, kSky), 20) << k.name;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 120; ++x)
                    ASSERT_EQ(paired.At(x, y), single.At(x, y)) << k.name << " at " << x << "," << y;
        }
    }
}

// An upright picture stretched wide takes, for every pixel, the texel under its centre, read
// forwards or mirrored, wherever a clip starts the row.
TEST(PixelCanvasTest, StretchedPicturesTakeTheTexelUnderEachPixel) {
    struct Case {
        int texels, x0, width;
        bool mirrored;
    };
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Texel edges fall on whole pixels, half a pixel from any centre.
    for (const Case& c : {Case{4, 0, 100, false},
                          {4, 0, 100, true},
                          {7, 5, 70, false},
                          {16, 3, 80, true},
                          {3, 20, 150, true}}) {
        std::vector<std::uint32_t> tex(static_cast<std::size_t>(c.texels));
        for (int i = 0; i < c.texels; ++i) tex[i] = Rgba(i * 15, 255 - i * 9, i * 40 % 256, 255);
        const PixelCanvas::TextureView view{tex.data(), c.texels, 1};
        const float u0 = c.mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
        const float x0 = static_cast<float>(c.x0), x1 = static_cast<float>(c.x0 + c.width);
        const std::vector<PixelCanvas::Vertex> quad{{x0, 0, 0xffffffffu, u0, 0},
                                                    {x1, 0, 0xffffffffu, u1, 0},
                                                    {x1, 4, 0xffffffffu, u1, 1},
                                                    {x0, 4, 0xffffffffu, u0, 1}};
        for (int clipX : {0, 13, 37, 61}) {
            PixelCanvas canvas = Canvas(200, 4);
            canvas.SetClip({clipX, 0, 200 - clipX, 4});
            canvas.Triangles(quad.data(), 4, idx, 6, &view);
            for (int x = 0; x < 200; ++x) {
                std::uint32_t expected = kSky;
                if (x >= clipX && x >= c.x0 && x < c.x0 + c.width) {
                    const int t = (x - c.x0) * c.texels / c.width;
                    expected = tex[c.mirrored ? c.texels - 1 - t : t];
                }
                ASSERT_EQ(canvas.At(x, 1), expected)
                    << c.texels << " texels over " << c.width << (c.mirrored ? " mirrored" : "")
                    << ", clip at " << clipX << ", pixel " << x;
            }
        }
    }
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

// Between two texels an enlargement takes the alpha-weighted mean of each channel, rounded to
// nearest, and the plain mean of alpha: the same whether the two alphas agree or not.
// A picture of one colour stretched is that colour everywhere; one other texel at the edge of
// the part read, or a clear colour, is not painted over.
TEST(PixelCanvasTest, ResampledFlatPicturesKeepTheirOneOtherTexel) {
    using engine::pixels::Resample;
    const std::uint32_t ground = Rgba(70, 52, 44, 255), odd = Rgba(200, 10, 10, 255);
    std::vector<std::uint32_t> tex(16, ground), out(64 * 48);
    Resample(tex.data(), 4, 4, 0, 4, 0, 4, 64, 48, 0, 0, 64, 48, out.data());
    EXPECT_EQ(std::count(out.begin(), out.end(), ground), 64 * 48);
    // The part read is texels 1..2 each way; texel (2, 2) at its corner shows at the bottom right.
    tex[2 * 4 + 2] = odd;
    Resample(tex.data(), 4, 4, 1, 3, 1, 3, 64, 48, 0, 0, 64, 48, out.data());
    EXPECT_EQ(out[47 * 64 + 63], odd);
    EXPECT_EQ(out[0], ground);
    // Shrunk: nearest texels (1 and 3 each way), an odd one among them.
    tex[2 * 4 + 2] = ground;
    tex[1 * 4 + 3] = odd;
    Resample(tex.data(), 4, 4, 0, 4, 0, 4, 2, 2, 0, 0, 2, 2, out.data());
    EXPECT_NE(std::count(out.begin(), out.begin() + 4, odd), 0);
    // Clear texels enlarge to nothing, not to their colour.
    const std::vector<std::uint32_t> clear(16, Rgba(9, 9, 9, 0));
    Resample(clear.data(), 4, 4, 0, 4, 0, 4, 64, 48, 0, 0, 64, 48, out.data());
    EXPECT_EQ(std::count(out.begin(), out.end(), 0u), 64 * 48);
}

TEST(PixelCanvasTest, ResampleWeighsChannelsByAlpha) {
    using engine::pixels::Resample;
    const std::uint32_t pairs[][2] = {
        {Rgba(255, 0, 0, 255), Rgba(0, 0, 255, 255)},
        {Rgba(201, 7, 90, 128), Rgba(3, 250, 17, 128)},
        {Rgba(10, 20, 30, 1), Rgba(250, 240, 230, 1)},
        {Rgba(255, 255, 255, 255), Rgba(0, 0, 0, 0)},
        {Rgba(200, 100, 50, 200), Rgba(9, 99, 199, 60)},
        {Rgba(40, 50, 60, 0), Rgba(70, 80, 90, 0)},
        // One texel twice: itself, unless it is clear.
        {Rgba(201, 7, 90, 77), Rgba(201, 7, 90, 77)},
        {Rgba(40, 50, 60, 0), Rgba(40, 50, 60, 0)},
    };
    for (const auto& pair : pairs) {
        // Two texels stretched over four pixels: the middle two weigh them 3:1 and 1:3.
        std::vector<std::uint32_t> out(4);
        Resample(pair, 2, 1, 0, 2, 0, 1, 4, 1, 0, 0, 4, 1, out.data());
        EXPECT_EQ(out[0], (pair[0] >> 24) ? pair[0] : 0u);
        for (int i : {1, 2}) {
            const double w[2] = {i == 1 ? 192.0 : 64.0, i == 1 ? 64.0 : 192.0};
            const double a[2] = {static_cast<double>(pair[0] >> 24), static_cast<double>(pair[1] >> 24)};
            const double weight = w[0] * a[0] + w[1] * a[1];
            std::uint32_t expected = static_cast<std::uint32_t>(std::lround(weight / 256)) << 24;
            for (int shift = 0; shift < 24 && weight > 0; shift += 8) {
                const double sum =
                    w[0] * a[0] * ((pair[0] >> shift) & 0xff) + w[1] * a[1] * ((pair[1] >> shift) & 0xff);
                expected |= static_cast<std::uint32_t>(std::lround(sum / weight)) << shift;
            }
            EXPECT_EQ(out[i], expected) << std::hex << pair[0] << " and " << pair[1] << ", pixel " << i;
        }
    }
}
