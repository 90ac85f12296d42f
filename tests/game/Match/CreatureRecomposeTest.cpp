/*
 * Checks how an object is rebuilt from its fragments while it is summoned, and how a picture is
 * cut into those fragments. Recompose turns progress into a number of pieces and flies the new
 * ones in from lowest to highest, while the summon events drive a heartbeat on the pieces and the
 * outline. The first fixture builds a small hierarchy by hand with known positions.
 * FragmentBuilder is then tested alone on a drawn picture, and the last test joins both in the
 * real match flow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/CreatureBuilder/CreatureBuilder.h"
#include "game/CreatureBuilder/FragmentBuilder.h"
#include "game/CreatureBuilder/FragmentSprite.h"
#include "game/CreatureBuilder/ObjectPicture.h"
#include "game/Player/PlayerController.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
constexpr float dt = 0.02f;

// graphics → [Full, Picture → [Outline], Recompose → [Fragments → eight pieces]]. The pieces
// enter the map out of height order; the two at y 3 test that ties keep map order.
class CreatureRecomposeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        graphics = engine::GameObject::Create("Graphics");
        engine::GameObject::Create("Full", &graphics->transform());
        engine::GameObject* picture = engine::GameObject::Create("Picture", &graphics->transform());
        outline = &engine::GameObject::Create("Outline", &picture->transform())->transform();
        // An offset that is not zero, so the heartbeat test can see that the outline's new parent
        // takes over this position.
        outline->localPosition = {0.5f, 0.25f, 0};
        engine::GameObject* holder = engine::GameObject::Create("Recompose", &graphics->transform());
        // Kept inactive while the component is added and its map filled, so that it does not set
        // itself up with missing pieces. It is switched on once the eight pieces are in.
        holder->SetActive(false);
        engine::GameObject* fragsParent = engine::GameObject::Create("Fragments", &holder->transform());
        // Offset and scale make local and world positions differ: the piece at local (0.1, 0) has
        // its home at (1.2, 2) in the world. Code that mixed up the two spaces would fail.
        fragsParent->transform().localPosition = {1, 2, 0};
        fragsParent->transform().localScale = {2, 2, 1};
        recompose = holder->AddComponent<CreatureRecompose>();
        const float heights[] = {5, 0, 3, 7, 1, 3, 6, 2};
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* f =
                engine::GameObject::Create("f" + std::to_string(i), &fragsParent->transform());
            f->AddComponent<FragmentSprite>();
            pieces.push_back(&f->transform());
            recompose->fragments[&f->transform()] = {0.1f * i, heights[i]};
        }
        holder->SetActive(true);
        Frame();  // Init before the first frame
    }
    void TearDown() override { engine::Scene::Reset(); }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }
    // Counts the pieces' own active flags, so the result does not depend on whether a parent is
    // hidden.
    int Shown() const {
        int n = 0;
        for (engine::Transform* t : pieces) n += t->gameObject()->activeSelf();
        return n;
    }

    engine::GameObject* graphics = nullptr;
    engine::Transform* outline = nullptr;
    CreatureRecompose* recompose = nullptr;
    std::vector<engine::Transform*> pieces;
};

TEST_F(CreatureRecomposeTest, FragmentsArePlacedBottomToTopAsProgressRoundsHalvesToEven) {
    // Insertion 1 (y 0), 4 (y 1), 7, 2 and 5 (both y 3, map order), 0, 6, 3.
    const std::vector<int> order = {1, 4, 7, 2, 5, 0, 6, 3};
    ASSERT_EQ(recompose->totalFragmentsCount, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(recompose->orderedFrags[i], pieces[order[i]]) << i;
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(pieces[0]->gameObject()->GetComponent<FragmentSprite>()->color.a, 0);

    struct Step {
        float progress;
        int placed;
    };
    // With eight pieces the count is progress × 8, rounded. The steps share one component, so each
    // builds on what the earlier ones placed.
    const Step steps[] = {
        {0.25f, 2},    // 2 fragments
        {0.3125f, 2},  // 2.5 → 2: nothing new
        {0.4375f, 4},  // 3.5 → 4
        {0.4f, 4},     // falling progress places nothing and takes nothing back
        {1.0f, 8},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.progress);
        recompose->Recompose(s.progress, 0.35f);
        EXPECT_EQ(recompose->summonedFragmentsCount, s.placed);
        EXPECT_EQ(recompose->lastSummonedFragmentIndex, s.placed - 1);
        EXPECT_EQ(Shown(), s.placed);
        // No frame runs between the steps, so no animation can finish and the list has one entry
        // for each placed piece.
        EXPECT_EQ(static_cast<int>(recompose->animSequences.size()), s.placed);  // none started twice
    }
    EXPECT_EQ(recompose->currentSummoningFragmentsIndex, 7);
}

TEST_F(CreatureRecomposeTest, AFragmentFliesInFromBelowAndEndsAtHomeUnderThePlacedHolder) {
    // 0.125 × 8 = 1, so only the lowest piece flies, which is the one with y 0 at index 1.
    recompose->Recompose(0.125f, 0.35f);
    engine::Transform* f = pieces[1];
    FragmentSprite* sprite = f->gameObject()->GetComponent<FragmentSprite>();
    const engine::Vector3 home = recompose->fragsParent->TransformPoint({0.1f, 0, 0});
    EXPECT_EQ(f->localScale.x, 5);
    // The flight starts 3 world units under the home, at five times the size and drawn above the
    // resting pieces.
    EXPECT_NEAR(f->position().y, home.y - 3, 1e-4);
    EXPECT_EQ(sprite->sortingOrder, 1);
    // The aim is the piece's home, not the place below it where the piece is at this moment.
    const engine::Vector2 aim = recompose->GetCurrentFragPos();
    EXPECT_NEAR(aim.x, home.x, 1e-4);
    EXPECT_NEAR(aim.y, home.y, 1e-4);

    // 0.4 s is longer than the flight, so the sequence has ended and removed itself. The piece
    // then hangs under the holder of placed pieces with its world position kept.
    Frame(20);
    EXPECT_TRUE(recompose->animSequences.empty());
    EXPECT_EQ(f->parent(), recompose->summonedFragsParent);
    EXPECT_NEAR(f->position().x, home.x, 1e-4);
    EXPECT_NEAR(f->position().y, home.y, 1e-4);
    EXPECT_NEAR(f->localScale.x, 1, 1e-4);
    EXPECT_NEAR(sprite->color.a, 1, 1e-4);
    EXPECT_EQ(sprite->sortingOrder, 0);
}

TEST_F(CreatureRecomposeTest, TheHeartbeatDoesNotStackAndEndsAtRest) {
    engine::Transform* container = recompose->summonedFragsContainer;
    engine::Transform* outlineParent = recompose->newOutlineParent;
    ASSERT_NE(outlineParent, nullptr);
    EXPECT_EQ(outline->parent(), outlineParent);
    EXPECT_EQ(outlineParent->localPosition, (engine::Vector3{0.5f, 0.25f, 0}));

    RaiseEvent(PlayerController::OnSummonStart);
    const engine::SequenceHandle first = recompose->pulseAnimation;
    // A second start while the beat is running must keep the same sequence. Two at once would both
    // drive the same scale.
    RaiseEvent(PlayerController::OnSummonStart);
    EXPECT_EQ(recompose->pulseAnimation, first);
    Frame(7);  // 0.14 s: nearly at the top of the beat
    EXPECT_GT(container->localScale.x, 1.08f);
    EXPECT_NEAR(outlineParent->localScale.x, container->localScale.x, 1e-5);
    Frame(13);  // 0.4 s: resting between beats
    EXPECT_NEAR(container->localScale.x, 1, 1e-4);
    Frame(17);  // 0.74 s: one beat every 0.7 s, the second is under way
    EXPECT_GT(container->localScale.x, 1.01f);

    RaiseEvent(PlayerController::OnSummonEnd);
    // The end event stops the beat and puts both scales back to 1 in the same call, without
    // waiting for a frame. The frames after it show that nothing is still animating.
    EXPECT_FALSE(recompose->pulseAnimation.IsActive());
    EXPECT_EQ(container->localScale.x, 1);
    EXPECT_EQ(outlineParent->localScale.x, 1);
    Frame(10);
    EXPECT_EQ(container->localScale.x, 1);

    // Hidden (as on completion): no heartbeat on the next summon.
    recompose->gameObject()->SetActive(false);
    RaiseEvent(PlayerController::OnSummonStart);
    EXPECT_FALSE(recompose->pulseAnimation.IsActive());
}

TEST(FragmentBuilderTest, TheSettingsBoundTheCountAndTheCellsPartitionTheSolidPixels) {
    // The solid block is 30 × 20 = 600 pixels and touches the bottom edge, so the counts below can
    // be worked out by hand.
    ObjectPicture picture(40, 30);
    for (int y = 0; y < 20; ++y)
        for (int x = 5; x < 35; ++x) picture.SetPixel(x, y, 200, 100, 50, 255);
    picture.SetPixel(0, 29, 255, 255, 255, 100);  // below the solid alpha
    ASSERT_EQ(picture.SolidPixelCount(), 600);

    struct Case {
        float perPixel;
        int maxPoints;
        int expected;
    };
    // The count is the solid pixels times the rate, rounded, raised to at least one, and then held
    // to the allowed points and to the number of solid pixels.
    const Case cases[] = {
        {0.01f, 40, 6},       // 600 × 0.01
        {0.0125f, 40, 8},     // 7.5 rounds to 8
        {0.1f, 40, 40},       // capped
        {0.0001f, 40, 1},     // something solid always makes one
        {0.01f, 0, 0},        // no points allowed
        {10.0f, 10000, 600},  // never more than the solid pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perPixel);
        FragmentBuilder builder;
        builder.fracturePointsPerSolidPixel = c.perPixel;
        builder.fractureMaxPoints = c.maxPoints;
        const auto fragments = builder.Build(picture);
        ASSERT_EQ(static_cast<int>(fragments.size()), c.expected);
        // Counts the fragments that claim each pixel, with each mask shifted by its box corner.
        // Exactly 1 on solid pixels and 0 elsewhere means that the cells neither overlap nor leave
        // gaps.
        std::vector<int> owners(40 * 30, 0);
        for (const auto& f : fragments) {
            EXPECT_GT(f.pixelCount, 0);
            for (int y = 0; y < f.height; ++y)
                for (int x = 0; x < f.width; ++x)
                    if (f.mask[y * f.width + x]) ++owners[(f.y + y) * 40 + f.x + x];
            // The home is the box centre from the picture centre, in units of 32 pixels.
            EXPECT_NEAR(f.position.x, (f.x + f.width * 0.5f - 20) / 32, 1e-5);
            EXPECT_NEAR(f.position.y, (f.y + f.height * 0.5f - 15) / 32, 1e-5);
        }
        // With no fragments, nothing owns the solid pixels, so the ownership check does not apply.
        if (c.expected == 0) continue;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                EXPECT_EQ(owners[y * 40 + x], picture.IsSolid(x, y) ? 1 : 0) << x << "," << y;
    }
    // The minimum of one fragment holds only if something is solid. An untouched picture gives
    // none.
    EXPECT_TRUE(FragmentBuilder{}.Build(ObjectPicture(16, 16)).empty());
}

class RecomposedCreatureTest : public LoopFixture {};

// The placed object gets its cut at its first frame; summoning then shows the pieces.
TEST_F(RecomposedCreatureTest, EveryPlacedObjectIsCutAndSummoningRebuildsIt) {
    BuildPlay();
    // The cut is made when the placed object gets its first frame, so the checks have to wait for
    // it.
    Frame();
    Creature* c = Current();
    ASSERT_NE(c->creatureRecompose, nullptr);
    const int total = c->creatureRecompose->totalFragmentsCount;
    EXPECT_GT(total, 1);
    EXPECT_LE(total, CreatureBuilder::DefaultSettings().fractureMaxPoints);
    // 500 is half of what this object needs. The expected value uses nearbyint so that an odd
    // total rounds a half to even, just as the component does.
    c->Summon(500);
    EXPECT_EQ(c->creatureRecompose->summonedFragmentsCount, static_cast<int>(std::nearbyint(total * 0.5f)));
}
}  // namespace
