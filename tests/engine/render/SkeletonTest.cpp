/*
 * Checks how bones, skins and animation tracks combine into a posed skeleton, first on bare
 * Skeleton objects and then through the SkeletonAnimation component. Nearly every test starts from
 * the same small rig, built anew on each call, so expected positions can be worked out by hand
 * from its one turned and doubled bone. In the component tests a frame advances the track and
 * poses the bones, lets local-update handlers change them, then hands the finished world positions
 * to world-update handlers. Scene state is shared between tests, so the fixture resets it on both
 * sides of each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SkeletonAnimation.h"

using namespace engine;

namespace {

std::shared_ptr<SkeletonData> Wizard() {
    auto d = std::make_shared<SkeletonData>("wizard");
    d->AddBone("root");
    // Parents must be added before their children, since a bone naming an unknown parent is
    // refused.
    d->AddBone("body", "root", {0, 2}, 90.0f, {2, 2});  // turned a quarter left, doubled
    d->AddBone("hand", "body", {1, 0});
    // Keys are offsets from the bone's own position: at 0.25 s the hand stands at 1 + 0.25 along
    // the body's x, not at 0.25.
    d->AddAnimation("Idle", 1.0f).AddBoneKey("hand", {0.0f, {0, 0}}).AddBoneKey("hand", {1.0f, {1, 0}});
    d->AddAnimation("Attack_Right", 0.5f);
    Skin& body = d->AddSkin("Skin/Wizard");
    body.SetAttachment("body", "robe");
    body.SetAttachment("face", "plain");
    d->AddSkin("Facial/Tired").SetAttachment("face", "tired");
    d->AddSkin("Facial/Laugh").SetAttachment("face", "laugh");
    return d;
}

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

}  // namespace

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Reset(); }
    void TearDown() override { Scene::Reset(); }
};

TEST_F(SkeletonTest, BonesComposeTheirParentsTransforms) {
    Skeleton s(Wizard());
    // No update call is needed first: a new skeleton already has its world transforms.
    const Bone* hand = s.FindBone("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(s.FindBone("tail"), nullptr);
    // One unit along the body's x, which points up and is doubled.
    ExpectNear(hand->WorldPosition(), {0, 4});
    EXPECT_NEAR(hand->WorldRotation(), 90.0f, 1e-3f);
    // The hand's origin is (0, 4), so this point goes out to (2, 5) and must come back. Being off
    // both axes, it would expose a swapped or unscaled axis.
    ExpectNear(hand->WorldToLocal(hand->LocalToWorld({0.5f, -1})), {0.5f, -1});

    Bone* h = s.FindBone("hand");
    // From the body at (0, 2) the target lies at (-3, 0); turning that back a quarter gives (0,
    // 3), and halving it gives the local (0, 1.5).
    h->SetPositionSkeletonSpace({-3, 2});
    ExpectNear(h->WorldPosition(), {-3, 2});
    EXPECT_NEAR(h->x, 0.0f, 1e-4f);  // local to the turned, doubled body
    EXPECT_NEAR(h->y, 1.5f, 1e-4f);
}

TEST_F(SkeletonTest, ATurnedBoneIsPlacedAsAFreshSkeletonPlacesIt) {
    // The same pose reached after other poses gives the same bits as a fresh skeleton,
    // minus zero included (its sine is minus zero).
    Skeleton worn(Wizard());
    // The list repeats 30 and steps from 0 to minus zero, which compare equal, so a sine reused
    // merely because the angle compares equal would show up here.
    for (float turn : {30.0f, 30.0f, 0.0f, -0.0f, 90.0f, -0.0f, 12.5f}) {
        Skeleton fresh(Wizard());
        for (Skeleton* s : {&worn, &fresh}) {
            s->FindBone("root")->rotation = turn;
            s->FindBone("hand")->rotation = -turn;
            s->UpdateWorldTransform();
        }
        for (const char* name : {"root", "body", "hand"}) {
            const Bone& a = *worn.FindBone(name);
            const Bone& b = *fresh.FindBone(name);
            const Vector2 ax = a.LocalToWorld({1, 0}), bx = b.LocalToWorld({1, 0});
            const Vector2 ay = a.LocalToWorld({0, 1}), by = b.LocalToWorld({0, 1});
            // Comparing the values alone would let minus zero pass for zero, hence the separate
            // sign checks.
            EXPECT_EQ(std::signbit(ax.y), std::signbit(bx.y)) << name << " at " << turn;
            EXPECT_EQ(ax, bx) << name << " at " << turn;
            EXPECT_EQ(ay, by) << name << " at " << turn;
            EXPECT_EQ(std::signbit(ay.x), std::signbit(by.x)) << name << " at " << turn;
        }
    }
}

TEST_F(SkeletonTest, BadBoneDefinitionsAreRefusedWithAnError) {
    SkeletonData d("broken");
    EXPECT_EQ(d.AddBone("root"), 0);
    // A refused bone returns -1 and leaves the list as it was, so only the first root is counted
    // below.
    EXPECT_EQ(d.AddBone("root"), -1);
    EXPECT_EQ(d.AddBone("arm", "shoulder"), -1);
    EXPECT_EQ(d.bones().size(), 1u);
    EXPECT_TRUE(Log::Contains(LogLevel::error, "shoulder"));
}

TEST_F(SkeletonTest, SkinsCombineByNameLaterOnesWinning) {
    auto data = Wizard();
    Skeleton s(data);
    EXPECT_EQ(s.skin(), nullptr);
    EXPECT_TRUE(s.SetSkin("Skin/Wizard"));
    EXPECT_EQ(s.GetAttachment("face"), "plain");

    Skin combined("skin");
    // Order matters: both skins fill "face", and the one added last replaces "plain" with "tired",
    // while "body" survives because the second skin has none.
    combined.AddSkin(*data->FindSkin("Skin/Wizard"));
    combined.AddSkin(*data->FindSkin("Facial/Tired"));
    s.SetSkin(combined);
    EXPECT_EQ(s.skin()->name(), "skin");
    EXPECT_EQ(s.GetAttachment("body"), "robe");
    EXPECT_EQ(s.GetAttachment("face"), "tired");
    EXPECT_TRUE(s.skin()->Contains("Facial/Tired"));
    EXPECT_FALSE(s.skin()->Contains("Facial/Laugh"));

    EXPECT_FALSE(s.SetSkin("Facial/Missing"));
    EXPECT_EQ(s.GetAttachment("face"), "tired");  // unchanged
    EXPECT_TRUE(Log::Contains(LogLevel::error, "Facial/Missing"));
}

TEST_F(SkeletonTest, ComponentPlaysOnScaledFrameTimeAndLetsLocalUpdatesOverrideTheAnimation) {
    GameObject* go = GameObject::Create("wizard");
    go->transform().localPosition = {10, 0, 0};
    auto* anim = go->AddComponent<SkeletonAnimation>(Wizard());
    ASSERT_TRUE(anim->valid());
    auto idle = anim->state.SetAnimation(0, "Idle", true);
    anim->timeScale = 2.0f;
    Time::timeScale = 0.5f;

    int localUpdates = 0;
    Vector3 pinned{};
    bool pin = false;
    anim->UpdateLocal.Subscribe([&](SkeletonAnimation& a) {
        ++localUpdates;
        // Runs after the animation has posed the hand and before world transforms are final, so
        // this position replaces the keyed one for the frame.
        if (pin) a.skeleton.FindBone("hand")->SetPositionSkeletonSpace({5, 5});
    });
    int worldUpdates = 0;
    anim->UpdateWorld.Subscribe([&](SkeletonAnimation& a) {
        ++worldUpdates;
        pinned = a.BoneWorldPosition("hand");
    });

    for (int i = 0; i < 8; ++i) Scene::Frame(1.0f / 32.0f);
    EXPECT_EQ(localUpdates, 8);
    EXPECT_EQ(worldUpdates, 8);
    EXPECT_NEAR(idle->trackTime, 0.25f, 1e-5f);  // 0.25 s of frames × 0.5 × 2
    // The key moved the hand a quarter of the way (0.25 along the body's x: up, doubled).
    EXPECT_NEAR(pinned.x, 10.0f, 1e-4f);
    EXPECT_NEAR(pinned.y, 4.5f, 1e-4f);

    pin = true;
    Scene::Frame(1.0f / 32.0f);
    // Skeleton space (5, 5) plus the object's own (10, 0).
    EXPECT_NEAR(pinned.x, 15.0f, 1e-4f);  // the handler's position wins over the animation
    EXPECT_NEAR(pinned.y, 5.0f, 1e-4f);
}

TEST_F(SkeletonTest, RestartingAnAnimationFromTheLocalUpdateStartsItAfresh) {
    // The shape the wizard's right-hand attack uses: cut it at 70 % and play it again.
    GameObject* go = GameObject::Create("wizard");
    auto* anim = go->AddComponent<SkeletonAnimation>(Wizard());
    anim->state.SetAnimation(0, "Attack_Right", true);
    int restarts = 0;
    anim->UpdateLocal.Subscribe([&](SkeletonAnimation& a) {
        auto e = a.state.GetCurrent(0);
        // The track is 0.5 s long, so the cut comes past 0.35 s: 11 steps give 0.344, the 12th
        // gives 0.375 and restarts. In 64 steps that happens at 12, 24, 36, 48 and 60.
        if (e && e->trackTime / e->animationDuration() > 0.7f) {
            ++restarts;
            a.state.SetAnimation(0, "Attack_Right", true);
        }
    });
    float highest = 0.0f;
    for (int i = 0; i < 64; ++i) {
        anim->Step(1.0f / 32.0f);
        // Fetched again after each step, because a restart may have put a new entry on the track.
        highest = std::max(highest, anim->state.GetCurrent(0)->trackTime);
    }
    EXPECT_EQ(restarts, 5);  // 2 s of 12-frame cycles
    EXPECT_LE(highest, 0.375f);
}

TEST_F(SkeletonTest, MaterialOverridesMapNames) {
    GameObject* go = GameObject::Create("creature");
    auto* anim = go->AddComponent<SkeletonAnimation>(Wizard());
    // A name without an override comes back unchanged.
    EXPECT_EQ(anim->MaterialFor("creature-mat"), "creature-mat");
    anim->customMaterialOverride["creature-mat"] = "creature-fill";
    EXPECT_EQ(anim->MaterialFor("creature-mat"), "creature-fill");
    // A component without data does nothing each frame.
    auto* empty = go->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(empty->valid());
    Scene::Frame(0.1f);
    // With no data there is no animation to find, so the caller gets null and must check before
    // using the entry.
    EXPECT_EQ(empty->state.SetAnimation(0, "Idle", true), nullptr);
}
