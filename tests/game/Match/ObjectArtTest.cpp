#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/CreatureBuilder/CreatureBuilder.h"
#include "game/CreatureBuilder/FragmentSprite.h"
#include "game/CreatureBuilder/ObjectPicture.h"
#include "game/Data/EnemyDataSO.h"

namespace {
using engine::Color;

const Color kRed = Color::FromBytes(255, 0, 0), kBlue = Color::FromBytes(0, 0, 255);

// 8 × 4, solid except the top row; red in the top-left solid pixel, blue bottom-right.
std::shared_ptr<engine::Texture> Painted() {
    auto t = engine::Texture::Create(8, 4);
    t->FillRect(0, 1, 8, 3, Color::FromBytes(0, 255, 0));
    t->SetPixel(0, 1, kRed);
    t->SetPixel(7, 3, kBlue);
    return t;
}

class ObjectArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::TextureLibrary::Clear();
        object.enemyName = "Pebble";
        object.guid = "cd304cd2";
        object.enemyImage.name = "object_test";
    }
    void TearDown() override {
        engine::Scene::Reset();
        engine::TextureLibrary::Clear();
    }
    EnemyDataSO object;
};

TEST_F(ObjectArtTest, APictureFromATextureKeepsItsPixelsWithRowsCountedFromTheBottom) {
    const ObjectPicture picture = ObjectPicture::FromTexture(*Painted(), 4);
    ASSERT_EQ(picture.width, 8);
    ASSERT_EQ(picture.height, 4);
    EXPECT_FLOAT_EQ(picture.pixelsPerUnit, 4);
    EXPECT_EQ(picture.SolidPixelCount(), 24);
    EXPECT_FALSE(picture.IsSolid(0, 3));  // the texture's clear top row
    auto at = [&](int x, int y) { return &picture.rgba[(y * 8 + x) * 4]; };
    EXPECT_EQ(at(0, 2)[0], 255);  // red, texture row 1
    EXPECT_EQ(at(7, 0)[2], 255);  // blue, texture row 3
    EXPECT_EQ(at(7, 0)[0], 0);
}

TEST_F(ObjectArtTest, ACutFragmentShowsOnlyItsOwnPixelsTheRightWayUp) {
    const ObjectPicture picture = ObjectPicture::FromTexture(*Painted(), 4);
    // The left half of the solid rows, minus one pixel that belongs to a neighbour.
    FragmentBuilder::Fragment f;
    f.x = 0, f.y = 0, f.width = 4, f.height = 3;
    f.mask.assign(12, 1);
    f.mask[0] = 0;  // picture (0, 0): bottom-left
    engine::GameObject* go = engine::GameObject::Create("Fragment");
    auto* sprite = go->AddComponent<FragmentSprite>();
    sprite->fragment = std::make_shared<const FragmentBuilder::Fragment>(f);
    sprite->Cut(picture);
    ASSERT_TRUE(sprite->sprite && sprite->sprite->texture);
    const engine::Texture& cut = *sprite->sprite->texture;
    ASSERT_EQ(cut.width(), 4);
    ASSERT_EQ(cut.height(), 3);
    EXPECT_EQ(cut.GetPixel(0, 0), kRed);  // top-left stays top-left
    EXPECT_EQ(cut.GetPixel(0, 2).a, 0);   // the neighbour's pixel is left out
    EXPECT_EQ(cut.GetPixel(3, 2).g, 1);
    EXPECT_FLOAT_EQ(sprite->sprite->worldSize().x, 1);  // 4 pixels at 4 per unit
}

TEST_F(ObjectArtTest, PaintedArtIsCutWhenItExistsAndTheSilhouetteStaysTheFallback) {
    // Without art (no loader: headless) the same silhouette every time.
    const ObjectPicture generated = CreatureBuilder::PictureOf(object);
    const ObjectPicture again = CreatureBuilder::PictureOf(object);
    EXPECT_EQ(generated.rgba, again.rgba);
    EXPECT_EQ(generated.rgba, ObjectPicture::Generate(object.guid).rgba);

    engine::TextureLibrary::Register("object_test", Painted());
    const ObjectPicture painted = CreatureBuilder::PictureOf(object);
    EXPECT_EQ(painted.width, 8);
    EXPECT_FLOAT_EQ(painted.width / painted.pixelsPerUnit, CreatureBuilder::kObjectWidth);

    // The fragments are drawn from the art, and the picture stands on the object's feet.
    engine::GameObject* holder = engine::GameObject::Create("Recompose");
    engine::GameObject::Create("Fragments", &holder->transform());
    auto* recompose = holder->AddComponent<CreatureRecompose>();
    ASSERT_GT(CreatureBuilder::AddFragments(*recompose, object), 0);
    engine::Transform* fragments = holder->transform().GetChild(0);
    EXPECT_FLOAT_EQ(fragments->localPosition.y, 4 / painted.pixelsPerUnit * 0.5f);
    int pixels = 0;
    for (int i = 0; i < fragments->childCount(); ++i) {
        auto* sprite = fragments->GetChild(i)->gameObject()->GetComponent<FragmentSprite>();
        ASSERT_TRUE(sprite && sprite->sprite);
        const engine::Texture& cut = *sprite->sprite->texture;
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x) pixels += cut.GetPixel(x, y).a > 0;
    }
    EXPECT_EQ(pixels, 24);
}
}  // namespace

// Each summon of an object reuses its cut; the fragments must still be what a fresh cut of the
// object's current picture gives, also when the art appears or is painted over in between.
TEST_F(ObjectArtTest, EverySummonGetsTheCutOfTheObjectsCurrentPicture) {
    auto summon = [&] {
        engine::GameObject* holder = engine::GameObject::Create("Recompose");
        auto* recompose = holder->AddComponent<CreatureRecompose>();
        CreatureBuilder::AddFragments(*recompose, object);
        return recompose;
    };
    // What the fragments show: each one's home and its texture's pixels.
    auto shown = [](CreatureRecompose* recompose) {
        std::vector<std::vector<std::uint32_t>> pixels;
        engine::Transform* fragments = recompose->transform().GetChild(0);
        for (int i = 0; i < fragments->childCount(); ++i) {
            engine::Transform* f = fragments->GetChild(i);
            auto* sprite = f->gameObject()->GetComponent<FragmentSprite>();
            EXPECT_EQ(recompose->fragments.at(f).x, sprite->fragment->position.x);
            pixels.push_back(sprite->sprite->texture->pixels());
        }
        return pixels;
    };
    auto freshCut = [&](const ObjectPicture& picture) {
        std::vector<std::vector<std::uint32_t>> pixels;
        for (const FragmentBuilder::Fragment& f : CreatureBuilder::DefaultSettings().Build(picture))
            pixels.push_back(FragmentSprite::CutTexture(f, picture)->pixels());
        return pixels;
    };

    CreatureRecompose* first = summon();
    CreatureRecompose* second = summon();
    EXPECT_EQ(shown(second), shown(first));
    EXPECT_EQ(shown(second), freshCut(ObjectPicture::Generate(object.guid)));

    auto art = Painted();
    engine::TextureLibrary::Register("object_test", art);
    EXPECT_EQ(shown(summon()), freshCut(CreatureBuilder::PictureOf(object)));
    art->SetPixel(1, 1, kBlue);
    const auto repainted = shown(summon());
    EXPECT_EQ(repainted, freshCut(CreatureBuilder::PictureOf(object)));
    EXPECT_NE(repainted, freshCut(ObjectPicture::FromTexture(*Painted(), 4)));
}
