/*
 * Checks that the wizard's body animation, face, costume and hand positions follow the player
 * controller. Body animations are driven by raising the controller's events by hand, with the
 * state set beforehand; faces are worked out from the state, stamina, fever and challenge results.
 * Results are read back from the skeleton: the entry on track 0, its time scale, the active skin
 * and its attachments. Frames are run where a result depends on time passing or on bones being
 * moved.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "game/ChallengeManager.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/FeverModeManager.h"
#include "game/Player/SyncBoneToTransform.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/PlayerAnimation/WizardSkeleton.h"
#include "game/Scene/WizardRig.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using State = PlayerController::SummoningState;

class PlayerAnimationsTest : public LoopFixture {
protected:
    void SetUp() override {
        LoopFixture::SetUp();
        engine::GameObject* wizard = engine::GameObject::Create("Player");
        // Replaces the fixture's player, so the tests steer the controller that sits on the same
        // object as the wizard rig.
        player = wizard->AddComponent<PlayerController>();
        animations = WizardRig::Build(wizard).animations;
        skeleton = animations->skeletonAnimation;
        // Gives the new components a frame to settle, so the test bodies begin with the idle
        // animation already playing.
        Frame();
    }

    // Hides the Current() that the controller tests use for the object being summoned; here it
    // names the animation on track 0, or is empty when none plays.
    std::string Current() const {
        auto entry = skeleton->state.GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    // The state has to be in place before the event, because the handlers read it: a start raised
    // while idle, for instance, changes nothing.
    void Raise(engine::OwnedEvent<PlayerController>& ev, State state) {
        player->summoningState = state;
        RaiseEvent(ev);
    }

    PlayerAnimations* animations = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(PlayerAnimationsTest, StartsIdleAtItsOwnSpeedWithBodyAndFace) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(skeleton->state.timeScale, 1.3f);
    ASSERT_NE(skeleton->skeleton.skin(), nullptr);
    EXPECT_TRUE(skeleton->skeleton.skin()->Contains("Skin/Wizard"));
    EXPECT_EQ(skeleton->skeleton.GetAttachment(WizardSkeleton::faceSlot), "wizard_face_normal");
}

TEST_F(PlayerAnimationsTest, AttacksAlternateHandsAtEveryTickAndTheBeamFollowsTheHand) {
    Raise(PlayerController::OnSummonStart, State::summoning);
    EXPECT_EQ(Current(), "Attack_Left");
    Frame();
    // The beam position is compared after a frame has run, since raising the event merely switches
    // the animation and the hands move as it plays.
    EXPECT_EQ(animations->HandPos().x, animations->leftHand->position().x);

    Raise(PlayerController::OnSummonDpsTimer, State::summoning);
    EXPECT_EQ(Current(), "Attack_Right");
    // 0 stands for the left hand and 1 for the right; a tick flips it.
    EXPECT_EQ(animations->lastAttackAnim, 1);
    Frame();
    const engine::Vector3 right = animations->rightHand->position();
    EXPECT_EQ(animations->HandPos().x, right.x);
    EXPECT_EQ(animations->HandPos().y, right.y);
    // Makes sure the hands are apart, as the comparison with the right hand would otherwise prove
    // nothing.
    EXPECT_NE(animations->leftHand->position().x, right.x);

    Raise(PlayerController::OnSummonDpsTimer, State::summoning);
    EXPECT_EQ(Current(), "Attack_Left");
    // This tick flips the hand to the right, and ending the summon keeps it there, which is why
    // the next start below attacks with the right.
    Raise(PlayerController::OnSummonDpsTimer, State::summoning);
    Raise(PlayerController::OnSummonEnd, State::summoning);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(skeleton->state.timeScale, 1.3f);

    // A new summon starts with the hand that attacked last.
    Raise(PlayerController::OnSummonStart, State::summoning);
    EXPECT_EQ(Current(), "Attack_Right");
    EXPECT_FLOAT_EQ(skeleton->state.timeScale, 1.0f);
}

TEST_F(PlayerAnimationsTest, TicksOutsideASummonLeaveTheBodyAlone) {
    Raise(PlayerController::OnSummonStart, State::idle);
    Raise(PlayerController::OnSummonDpsTimer, State::exhaust);
    EXPECT_EQ(Current(), "Idle");
    // An ignored tick must not flip the hand either, or the next summon would begin with the wrong
    // one.
    EXPECT_EQ(animations->lastAttackAnim, 0);
}

TEST_F(PlayerAnimationsTest, RightHandAttackRestartsPastSeventyPercentAndLeftPlaysWhole) {
    // A start plays the remembered hand without flipping it, so this selects the right-hand
    // attack.
    animations->lastAttackAnim = 1;
    Raise(PlayerController::OnSummonStart, State::summoning);
    const float duration = skeleton->state.GetCurrent(0)->animationDuration();
    float furthest = 0;
    int restarts = 0;
    auto entry = skeleton->state.GetCurrent(0);
    for (int i = 0; i < 200; ++i) {
        Frame();
        auto now = skeleton->state.GetCurrent(0);
        ASSERT_EQ(now->animationName(), "Attack_Right");
        // A restart puts a new entry on the track, so comparing entries finds it even though the
        // animation name stays the same.
        if (now != entry) ++restarts;
        entry = now;
        furthest = std::max(furthest, now->trackTime);
    }
    // 200 frames are 4 s. With a duration of 1 s that would be 4 / 0.7 = 5.7 rounds, and one is
    // taken off for the unfinished round and frames of overshoot.
    EXPECT_GE(restarts, 200 * dt / (0.7f * duration) - 1);
    // The position is checked once per frame, so it can pass the 70 percent mark by up to one
    // frame.
    EXPECT_LE(furthest, 0.7f * duration + dt + 1e-4f);

    Raise(PlayerController::OnSummonDpsTimer, State::summoning);
    ASSERT_EQ(Current(), "Attack_Left");
    entry = skeleton->state.GetCurrent(0);
    // The cast rounds down, and the five extra frames make sure the end of the animation is
    // passed.
    Frame(static_cast<int>(entry->animationDuration() / dt) + 5);
    // The same entry is still on the track and its time has run beyond the duration, so the
    // left-hand attack was not cut short or started again.
    EXPECT_EQ(skeleton->state.GetCurrent(0), entry);
    EXPECT_GT(entry->trackTime, entry->animationDuration());
}

TEST_F(PlayerAnimationsTest, ExhaustionShowsFatigueUntilItEnds) {
    Raise(PlayerController::OnSummonStart, State::summoning);
    Raise(PlayerController::OnExhaustEnter, State::exhaust);
    EXPECT_EQ(Current(), "Fatigue");
    // The controller raises the end of the summon right after entering exhaustion, so the end
    // handler must not put Idle over Fatigue.
    Raise(PlayerController::OnSummonEnd, State::exhaust);
    EXPECT_EQ(Current(), "Fatigue");
    EXPECT_FLOAT_EQ(skeleton->state.timeScale, 1.0f);
    Raise(PlayerController::OnExhaustExit, State::idle);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(skeleton->state.timeScale, 1.3f);
}

// One game situation and the face it should give; stamina is a fraction of the maximum.
struct FaceCase {
    bool fever;
    State state;
    bool won, lost;
    float stamina;
    const char* face;
};

// The base already is a test class, so just the parameter interface is added; inheriting
// TestWithParam would bring in a second copy of Test.
class PlayerFaceTest : public PlayerAnimationsTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(PlayerFaceTest, FollowsTheGameState) {
    const FaceCase c = GetParam();
    auto* fever = engine::GameObject::Create("fever")->AddComponent<FeverModeManager>();
    auto* challenge = engine::GameObject::Create("challenge")->AddComponent<ChallengeManager>();
    fever->feverModeActive = c.fever;
    challenge->challengeWon = c.won;
    challenge->challengeLost = c.lost;
    player->summoningState = c.state;
    player->stamina = player->StaminaMax() * c.stamina;
    // Called directly with no frame in between, so the managers and the controller cannot change
    // the values set above.
    animations->RefreshSkin();
    const engine::Skin* skin = skeleton->skeleton.skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->name(), "skin");
    EXPECT_TRUE(skin->Contains("Skin/Wizard"));
    EXPECT_TRUE(skin->Contains(c.face)) << animations->FaceSkinName();
    // Exactly the body and one face: the skin is built anew, and the face shown since the setup is
    // not left in it.
    EXPECT_EQ(skin->addedSkins().size(), 2u);
}

// The rows fix the order of precedence: fever beats exhaustion and a loss, exhaustion beats a win,
// and a win or loss beats low stamina. After that stamina decides while summoning, with 0.6 and
// 0.3 belonging to the upper band: 0.6 gives Stress1, 0.59 Stress2 and 0.29 Stress3. Stamina above
// the maximum, or not summoning, gives the normal face.
INSTANTIATE_TEST_SUITE_P(
    States, PlayerFaceTest,
    ::testing::Values(FaceCase{true, State::exhaust, false, true, 0.1f, "Facial/Laugh"},
                      FaceCase{false, State::exhaust, true, false, 0.5f, "Facial/Tired"},
                      FaceCase{false, State::summoning, true, false, 0.1f, "Facial/Laugh"},
                      FaceCase{false, State::summoning, false, true, 0.1f, "Facial/Sad"},
                      FaceCase{false, State::summoning, false, false, 1.0f, "Facial/Stress1"},
                      FaceCase{false, State::summoning, false, false, 0.6f, "Facial/Stress1"},
                      FaceCase{false, State::summoning, false, false, 0.59f, "Facial/Stress2"},
                      FaceCase{false, State::summoning, false, false, 0.3f, "Facial/Stress2"},
                      FaceCase{false, State::summoning, false, false, 0.29f, "Facial/Stress3"},
                      FaceCase{false, State::summoning, false, false, 1.5f, "Facial/Normal"},
                      FaceCase{false, State::idle, false, false, 0.1f, "Facial/Normal"}));

TEST_F(PlayerAnimationsTest, FaceRelaxesWithoutFeverOrChallengeManagers) {
    player->summoningState = State::summoning;
    player->stamina = player->StaminaMax() * 0.2f;
    // RefreshSkin is not called here, so the new state has to reach the face through the frame
    // itself.
    Frame();
    EXPECT_EQ(skeleton->skeleton.GetAttachment(WizardSkeleton::faceSlot), "wizard_face_stress3");
    player->summoningState = State::idle;
    Frame();
    EXPECT_EQ(skeleton->skeleton.GetAttachment(WizardSkeleton::faceSlot), "wizard_face_normal");
}

TEST_F(PlayerAnimationsTest, CostumeSwapsTheTextureOnACopyOfTheOriginalMaterial) {
    auto costume = [&](const char* guid, const char* texture, EquippableDataSO::EquippableCategory category) {
        EquippableDataSO& e = Make<EquippableDataSO>(guid);
        e.equippableCategory = category;
        e.spineSkinSprite.name = texture;
        return &e;
    };
    using Category = EquippableDataSO::EquippableCategory;
    EquippableDataSO* robe = costume("robe", "wizard_skin_common", Category::costume);
    EquippableDataSO* cloak = costume("cloak", "wizard_skin_epic", Category::costume);
    EquippableDataSO* relic = costume("relic", "", Category::relic);
    auto* renderer = skeleton->gameObject()->GetComponent<engine::SkeletonRenderer>();
    const auto original = animations->originalMat;
    ASSERT_EQ(renderer->material, original);
    const auto originalTexture = original->GetTexture(PlayerAnimations::mainTexture);

    // Reads the texture from the material the renderer would really draw with, so an override
    // counts and the untouched original does not hide it.
    auto drawn = [&] { return renderer->MaterialToDraw()->GetTexture(PlayerAnimations::mainTexture)->name; };
    record().equippedEquippables[Category::costume] = Key(*robe);
    animations->RefreshCostumeSkin();
    EXPECT_EQ(drawn(), "wizard_skin_common");
    record().equippedEquippables[Category::relic] = Key(*relic);
    animations->RefreshCostumeSkin();
    // The relic sits in a category of its own, so equipping it leaves the costume's texture in
    // place.
    EXPECT_EQ(drawn(), "wizard_skin_common");
    record().equippedEquippables[Category::costume] = Key(*cloak);
    animations->RefreshCostumeSkin();
    EXPECT_EQ(drawn(), "wizard_skin_epic");
    // Several refreshes still leave a single override: a new costume replaces the old entry
    // instead of adding another.
    EXPECT_EQ(renderer->customMaterialOverride.size(), 1u);
    // The texture went onto a copy; writing it to the original would change whatever else uses
    // that material and lose the look to return to.
    EXPECT_EQ(original->GetTexture(PlayerAnimations::mainTexture), originalTexture);
}

TEST_F(PlayerAnimationsTest, SyncedBoneTakesTheObjectPositionOverTheAnimation) {
    // Made a child of the skeleton's transform, so its local position is in the same space as the
    // bone coordinates compared below.
    engine::GameObject* target = engine::GameObject::Create("target", &skeleton->transform());
    target->transform().localPosition = {1.5f, 2.25f, 0};
    auto* sync = target->AddComponent<SyncBoneToTransform>();
    sync->skeleton = skeleton;
    sync->boneName = "hand_L";  // moved by the left-hand attack
    Raise(PlayerController::OnSummonStart, State::summoning);
    // The attack moves this bone while it plays, so the position has to be applied again after the
    // animation in each frame; a single frame would not show that it lasts.
    for (int i = 0; i < 10; ++i) {
        Frame();
        const engine::Bone* bone = skeleton->skeleton.FindBone("hand_L");
        EXPECT_NEAR(bone->worldX(), 1.5f, 1e-4f);
        EXPECT_NEAR(bone->worldY(), 2.25f, 1e-4f);
    }
}
}  // namespace
