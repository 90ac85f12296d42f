#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/DrawList.h"

using engine::DrawList;
using engine::PixelCanvas;
using engine::PixelRect;

namespace {
constexpr int kW = 300, kH = 420;

// A small scene of pictures, panels and turned shapes; each frame some of it moves, fades
// or changes colour and some of it stays.
struct Scene {
    struct Thing {
        int kind;  // 0 fill, 1 blit, 2 textured quad, 3 coloured triangle, 4 clipped blit
        float x, y, dx, dy;
        int alpha;
        std::uint32_t color;
        float turn;
    };
    std::vector<Thing> things;
    std::vector<std::uint32_t> picture, solid;
    std::mt19937 random{7};

    Scene() {
        picture.resize(40 * 30);
        for (int i = 0; i < 40 * 30; ++i)
            picture[i] = (i * 2654435761u & 0x00ffffffu) | (static_cast<std::uint32_t>((i * 37) % 256) << 24);
        solid.assign(50 * 20, 0xff3080c0u);
        std::uniform_real_distribution<float> at(-30, 330), step(-9, 9);
        for (int i = 0; i < 40; ++i)
            things.push_back({i % 5, at(random), at(random) * 1.3f, i % 3 == 0 ? 0 : step(random),
                              i % 4 == 0 ? 0 : step(random), i % 2 ? 255 : 140,
                              0x80000000u | (i * 0x1234567u & 0xffffffu), i * 0.3f});
    }

    void Step() {
        std::uniform_int_distribution<int> pick(0, 9);
        for (Thing& t : things) {
            t.x += t.dx, t.y += t.dy;
            if (pick(random) == 0) t.alpha = (t.alpha + 60) % 256;
            if (pick(random) == 0) t.color ^= 0x00204080u;
            if (t.dx != 0) t.turn += 0.05f;
        }
    }

    void Record(DrawList& list) const {
        list.Begin(kW, kH);
        list.Fill({0, 0, kW, kH}, 0xff202020u);
        PixelCanvas::TextureView view{picture.data(), 40, 30};
        for (const Thing& t : things) {
            const int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
            switch (t.kind) {
                case 0:
                    list.Fill({x, y, 70, 35},
                              (t.color & 0x00ffffffu) | (static_cast<std::uint32_t>(t.alpha) << 24));
                    break;
                case 1:
                    list.Blit(1, picture.data(), 40, 40, 30, x, y, t.alpha, false);
                    break;
                case 4:
                    list.SetClip({x + 10, y, 25, 15});
                    list.Blit(2, solid.data(), 50, 50, 20, x, y, t.alpha, true);
                    list.ResetClip();
                    break;
                default: {
                    const float c = std::cos(t.turn) * 30, s = std::sin(t.turn) * 30;
                    const std::uint32_t tint =
                        (t.color & 0x00ffffffu) | (static_cast<std::uint32_t>(t.alpha) << 24);
                    PixelCanvas::Vertex v[4] = {{t.x - c + s, t.y - s - c, tint, 0, 0},
                                                {t.x + c + s, t.y + s - c, tint, 1, 0},
                                                {t.x + c - s, t.y + s + c, 0xffffffffu, 1, 1},
                                                {t.x - c - s, t.y - s + c, tint, 0, 1}};
                    const int idx[6] = {0, 1, 2, 0, 2, 3};
                    list.Triangles(v, 4, idx, t.kind == 2 ? 6 : 3, t.kind == 2 ? &view : nullptr, 1);
                }
            }
        }
    }
};

void ExpectSame(const PixelCanvas& a, const PixelCanvas& b, int frame) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(a.At(x, y), b.At(x, y)) << "frame " << frame << " at " << x << "," << y;
}
}  // namespace

// A screen-sized canvas and the list that paints it, frame after frame.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override { canvas.Resize(kW, kH); }

    // Paints a black screen with what `draw` adds to the list; returns the part painted.
    template <class Draw>
    PixelRect Frame(Draw draw) {
        list.Begin(kW, kH);
        list.Fill({0, 0, kW, kH}, 0xff000000u);
        draw();
        return list.Compose(canvas);
    }

    PixelCanvas canvas;
    DrawList list;
};

// Painting only the changed tiles must leave exactly the picture a full repaint makes,
// frame after frame, while things move, fade, turn, leave the screen and come back.
TEST_F(DrawListTest, ChangedTilesAloneGiveTheFullRepaintsPicture) {
    Scene scene;
    DrawList tracked, full;
    PixelCanvas kept, fresh;
    kept.Resize(kW, kH);
    fresh.Resize(kW, kH);
    int painted = 0;
    for (int frame = 0; frame < 40; ++frame) {
        scene.Record(tracked);
        tracked.Compose(kept);
        scene.Record(full);
        full.Compose(fresh, true);
        ExpectSame(kept, fresh, frame);
        if (frame > 0) painted += tracked.tilesPainted();
        scene.Step();
    }
    const int tiles = ((kW + 63) / 64) * ((kH + 63) / 64);
    EXPECT_LT(painted, tiles * 39) << "some frames should leave tiles alone";
}

TEST_F(DrawListTest, AStillFramePaintsNothingAndAMoveOnlyItsOldAndNewPlace) {
    std::vector<std::uint32_t> dot(8 * 8, 0xffffffffu);
    auto frame = [&](int x) { return Frame([&] { list.Blit(9, dot.data(), 8, 8, 8, x, 100, 255, true); }); };
    EXPECT_EQ(frame(10), (PixelRect{0, 0, kW, kH}));  // first frame: everything
    EXPECT_TRUE(frame(10).empty());
    EXPECT_EQ(list.tilesPainted(), 0);
    // From the first tile to the fourth: both places are painted, the old one now black.
    EXPECT_EQ(frame(200), (PixelRect{0, 64, 256, 64}));
    EXPECT_EQ(list.tilesPainted(), 2);
    EXPECT_EQ(canvas.At(12, 102), 0xff000000u);
    EXPECT_EQ(canvas.At(202, 102), 0xffffffffu);
    // Another canvas has none of this list's pictures: all of it is painted.
    PixelCanvas other;
    other.Resize(kW, kH);
    EXPECT_EQ(list.Compose(other), (PixelRect{0, 0, kW, kH}));
}

// A batch with a triangle that stays and one that moves repaints only the mover's tiles.
TEST_F(DrawListTest, ABatchRepaintsOnlyWhereItsTrianglesChanged) {
    auto frame = [&](float x) {
        return Frame([&] {
            const std::uint32_t white = 0xffffffffu;
            const PixelCanvas::Vertex v[6] = {{10, 10, white}, {30, 10, white},      {10, 30, white},
                                              {x, 380, white}, {x + 20, 380, white}, {x, 400, white}};
            const int idx[6] = {0, 1, 2, 3, 4, 5};
            list.Triangles(v, 6, idx, 6, nullptr, 0);
        });
    };
    frame(200);
    EXPECT_EQ(frame(210), (PixelRect{192, 320, 64, kH - 320}));
    EXPECT_EQ(canvas.At(203, 382), 0xff000000u) << "the old place is cleared";
    EXPECT_EQ(canvas.At(213, 382), 0xffffffffu);
    EXPECT_EQ(canvas.At(12, 12), 0xffffffffu) << "the still triangle stays drawn";
}

// A long batch of overlapping, translucent triangles, painted band by band with only the
// triangles that reach each band, must land exactly as the whole batch drawn at once.
TEST_F(DrawListTest, ABatchPaintedInBandsMatchesTheBatchDrawnWhole) {
    std::vector<PixelCanvas::Vertex> v;
    std::vector<int> idx;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(i * 37 % 280), y = static_cast<float>(i * 53 % 430) - 10;
        const std::uint32_t tint = 0x60000000u | (i * 0x2468acu & 0xffffffu);
        const int k = static_cast<int>(v.size());
        v.push_back({x, y, tint});
        v.push_back({x + 60, y + 25, tint | 0xff000000u});
        v.push_back({x + 10, y + 90, tint});
        idx.insert(idx.end(), {k, k + 1, k + 2});
    }
    PixelCanvas banded, whole;
    banded.Resize(kW, kH);
    whole.Resize(kW, kH);
    list.Begin(kW, kH);
    list.Fill({0, 0, kW, kH}, 0xff102030u);
    list.Triangles(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), nullptr,
                   0);
    list.Compose(banded, true);
    whole.Fill({0, 0, kW, kH}, 0xff102030u);
    whole.Triangles(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), nullptr);
    ExpectSame(banded, whole, 0);
}

// A big picture turned, clear but for its middle: as it moves and turns, only the tiles its
// visible texels reach are repainted (not every tile of its bounds), and what is left alone
// still matches a full repaint while the visible part and the picture's edges cross tiles.
TEST_F(DrawListTest, ATurnedPictureRepaintsOnlyWhereItsVisibleTexelsGo) {
    constexpr int kSide = 64;
    // Visible texels fill whole clear blocks (24..39 each way), so their edge is a block's edge.
    std::vector<std::uint32_t> middle(kSide * kSide, 0x00ffffffu), solid(kSide * kSide, 0xff8040c0u),
        faint(kSide * kSide, 0x00ffffffu);
    for (int y = 24; y < 40; ++y)
        for (int x = 24; x < 40; ++x) middle[y * kSide + x] = 0xff20c0f0u - static_cast<std::uint32_t>(x);
    faint[5 * kSide + 60] = 0x01000000u;  // alone in a far corner, faint but not nothing
    struct Case {
        const std::vector<std::uint32_t>* picture;
        bool small;  // the damage stays near the middle
    };
    DrawList full;
    PixelCanvas fresh;
    fresh.Resize(kW, kH);
    const int tiles = ((kW + 63) / 64) * ((kH + 63) / 64);
    for (const Case& test : {Case{&middle, true}, Case{&solid, false}, Case{&faint, false}}) {
        const std::vector<std::uint8_t> clear = PixelCanvas::ClearBlocks(test.picture->data(), kSide, kSide);
        PixelCanvas::TextureView view{test.picture->data(), kSide, kSide};
        view.clear = clear.data();
        // The solid one smaller, so its edges cross tiles inside the screen.
        const float half = test.small ? 140 : 60;
        auto record = [&](DrawList& to, float cx, float cy, float turn) {
            const float c = std::cos(turn) * half, s = std::sin(turn) * half;
            const PixelCanvas::Vertex v[4] = {{cx - c + s, cy - s - c, 0xffffffffu, 0, 0},
                                              {cx + c + s, cy + s - c, 0xffffffffu, 1, 0},
                                              {cx + c - s, cy + s + c, 0xffffffffu, 1, 1},
                                              {cx - c - s, cy - s + c, 0xffffffffu, 0, 1}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            to.Begin(kW, kH);
            to.Fill({0, 0, kW, kH}, 0xff000000u);
            to.Triangles(v, 4, idx, 6, &view, 5);
        };
        for (float turn : {0.0f, 0.4f, 0.785f, 2.1f}) {
            for (int frame = 0; frame < 40; ++frame) {
                // Steps of a fraction of a pixel and a slow turn, over a tile's width.
                const float cx = 100 + frame * 1.7f, cy = 170 + frame * 1.3f, t = turn + frame * 0.01f;
                record(list, cx, cy, t);
                const PixelRect painted = list.Compose(canvas);
                record(full, cx, cy, t);
                full.Compose(fresh, true);
                ExpectSame(canvas, fresh, frame);
                if (frame == 0) continue;
                EXPECT_GT(list.tilesPainted(), 0) << "turn " << turn << " frame " << frame;
                if (!test.small) continue;
                EXPECT_LT(list.tilesPainted(), tiles / 3) << "turn " << turn << " frame " << frame;
                // The picture's bounds span five tiles or more each way; its visible part ~100
                // pixels.
                EXPECT_LE(painted.w, 4 * 64) << "turn " << turn;
                EXPECT_LE(painted.h, 4 * 64) << "turn " << turn;
            }
        }
    }
}
