#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace {
using engine::Color;
using engine::Texture;

void Paint(Texture& t) {
    t.FillEllipse(8, 8, 6, 5, Color{0.9f, 0.3f, 0.2f, 1});
    t.FillRect(2, 10, 12, 3, Color{0.1f, 0.5f, 0.9f, 0.5f});
}

std::shared_ptr<Texture> Eager() {
    auto t = Texture::Create(16, 16);
    Paint(*t);
    return t;
}

// A painted texture whose painter counts its runs.
std::shared_ptr<Texture> Counted(int& runs) {
    return Texture::CreatePainted(16, 16, [&runs](Texture& t) {
        ++runs;
        Paint(t);
    });
}
}  // namespace

// Every way of looking at the pixels paints them once, and they are what painting at once gives.
TEST(TextureTest, APaintedTextureIsPaintedOnItsFirstLookOnly) {
    const std::shared_ptr<Texture> eager = Eager();
    const std::vector<std::function<void(Texture&)>> looks = {
        [](Texture& t) { (void)t.pixels(); },
        [](Texture& t) { (void)t.GetPixel(8, 8); },
        [](Texture& t) { (void)t.version(); },
        [](Texture& t) { Texture copy(t); },
    };
    for (std::size_t i = 0; i < looks.size(); ++i) {
        int runs = 0;
        auto t = Counted(runs);
        EXPECT_EQ(t->width(), 16);
        EXPECT_EQ(t->height(), 16);
        EXPECT_FALSE(t->painted()) << i;
        EXPECT_EQ(runs, 0) << i;
        looks[i](*t);
        looks[i](*t);
        EXPECT_TRUE(t->painted()) << i;
        EXPECT_EQ(runs, 1) << i;
        EXPECT_EQ(t->pixels(), eager->pixels()) << i;
        EXPECT_EQ(t->version(), eager->version()) << i;
    }
}

// A write before the first look lands on the painting, as it would on a texture painted at once;
// an assignment replaces the painting altogether.
TEST(TextureTest, WritesGoOverThePaintingAndAnAssignmentReplacesIt) {
    int runs = 0;
    auto t = Counted(runs);
    t->SetPixel(0, 0, Color::white());
    auto eager = Eager();
    eager->SetPixel(0, 0, Color::white());
    EXPECT_EQ(t->pixels(), eager->pixels());

    auto replaced = Counted(runs);
    const Texture plain(16, 16, Color{0, 1, 0, 1});
    *replaced = plain;
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(replaced->pixels(), plain.pixels());
    EXPECT_NE(replaced->id(), plain.id());
}

// A pile is painted from its resource's picture, itself painted on first sight.
TEST(TextureTest, APainterMayLookAtAnotherPaintedTexture) {
    int runs = 0;
    const std::shared_ptr<Texture> base = Counted(runs);
    auto pile = Texture::CreatePainted(16, 16, [base](Texture& t) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) t.SetPixel(x, y, base->GetPixel(15 - x, y));
    });
    EXPECT_EQ(pile->GetPixel(15 - 8, 8).r, base->GetPixel(8, 8).r);
    EXPECT_EQ(runs, 1);
}
