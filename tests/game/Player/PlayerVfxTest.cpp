/*
 * Checks the wizard's effects at two levels: first a lone beam stretched from a hand to a point,
 * then the effects component on a whole wizard in play. The beam tests put the hands at known
 * places, call UpdateParticle themselves and compare line points, width and particles with
 * computed values. The later tests run a match and look at what its events change: which beam and
 * grade particles are active, and which pop-ups appear. Delays are measured by stepping frames, so
 * a check made too early or too late is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Player/BeamVfx.h"
#include "game/Player/PlayerVfx.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/Scene/WizardRig.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using Category = EquippableDataSO::EquippableCategory;

// A wizard whose hands stand where the test puts them.
class BeamFixture : public LoopFixture {
protected:
    // The two hands stand at different points, (1, 1) and (2, 0), so the first point of the line
    // tells which one the beam chose. The frame at the end runs before any test touches the beam.
    void SetUp() override {
        LoopFixture::SetUp();
        engine::GameObject* wizard = engine::GameObject::Create("Player");
        animations = wizard->AddComponent<PlayerAnimations>();
        animations->leftHand = &engine::GameObject::Create("left")->transform();
        animations->rightHand = &engine::GameObject::Create("right")->transform();
        animations->leftHand->localPosition = {1, 1, 0};
        animations->rightHand->localPosition = {2, 0, 0};
        player = wizard->AddComponent<PlayerController>();
        beam = WizardRig::BuildBeam(nullptr, "Rare")->GetComponent<BeamVfx>();
        Frame();
    }

    engine::LineRenderer* line() const { return beam->beamLine; }

    PlayerAnimations* animations = nullptr;
    BeamVfx* beam = nullptr;
};

TEST_F(BeamFixture, FiftyRipplingPointsPinnedAtTheHandAndTheTarget) {
    // The hand is at (1, 1), so the direction is (0, 1) and the length 5, which keeps the sideways
    // ripple entirely in x and the progress entirely in y.
    const engine::Vector2 end{1, 6};  // straight up from the left hand, 5 units
    beam->UpdateParticle(end, false);
    ASSERT_EQ(line()->positionCount(), 50);
    const auto& p = line()->positions();
    EXPECT_NEAR(p.front().x, 1, 1e-5f);
    EXPECT_NEAR(p.front().y, 1, 1e-5f);
    // At t = 1 the ripple is sin(5π)·0.1, which is zero only up to float rounding, so the end is
    // compared with a tolerance.
    EXPECT_NEAR(p.back().x, 1, 1e-4f);
    EXPECT_NEAR(p.back().y, 6, 1e-4f);
    // Sideways by sin(t·5π)·0.1 along (−dir.y, dir.x) = (−1, 0).
    for (int i = 0; i < 50; ++i) {
        // Fifty points have 49 gaps between them, so the last point gets t = 1 and lands on the
        // target; dividing by 50 would end at 0.98.
        const float t = i / 49.0f;
        // For i = 5, t is about 0.102 and the sine about 0.9995, so x is close to 0.9 while y is
        // about 1.51.
        EXPECT_NEAR(p[i].x, 1 - std::sin(t * 3.14159265f * 5) * 0.1f, 1e-4f) << i;
        EXPECT_NEAR(p[i].y, 1 + 5 * t, 1e-4f) << i;
        EXPECT_EQ(p[i].z, 0);
    }
    EXPECT_EQ(line()->material->GetVector("_Tiling"), (engine::Vector4{5, 1, 0, 0}));
    EXPECT_EQ(line()->material->GetVector("_scrollSpeed"), (engine::Vector4{-10, 0, 0, 0}));
    ASSERT_NE(beam->beamStartOffshot, nullptr);
    // Lifetime is distance over speed, then over 0.3: with a start speed of 10 it would be 5 / 10
    // / 0.3, about 1.67.
    EXPECT_NEAR(beam->beamStartOffshot->startLifetime, 5 / beam->beamStartOffshot->startSpeed / 0.3f, 1e-4f);
    EXPECT_NEAR(beam->beamStartParticle->transform().position().y, 1, 1e-5f);
    EXPECT_NEAR(beam->beamEndParticle->transform().position().y, 6, 1e-5f);
}

TEST_F(BeamFixture, StartsAtTheHandThatAttackedLast) {
    // The value 1 selects the hand at (2, 0); the test above leaves the field alone and starts at
    // (1, 1).
    animations->lastAttackAnim = 1;
    beam->UpdateParticle({2, 3}, false);
    EXPECT_NEAR(line()->positions().front().x, 2, 1e-5f);
    EXPECT_NEAR(line()->positions().front().y, 0, 1e-5f);
}

TEST_F(BeamFixture, BeamEndingOnItsStartHasNoRipple) {
    // The target equals the left hand, so the length is zero and there is no direction to
    // normalise. A division by that length would put NaN in the points, and NaN never compares
    // equal.
    beam->UpdateParticle({1, 1}, false);
    ASSERT_EQ(line()->positionCount(), 50);
    for (const engine::Vector3& p : line()->positions()) EXPECT_EQ(p, (engine::Vector3{1, 1, 0}));
}

TEST_F(BeamFixture, WidensOverOneSecondAndTriplesOnSuperSummon) {
    for (bool super : {false, true}) {
        const float factor = super ? 3.0f : 1.0f;
        // Ending before starting resets the beam, so the second pass does not inherit the full
        // width of the first. On the first pass it also shows that an end without a start is
        // accepted.
        beam->OnSummonEnd();
        beam->OnSummonStart();
        EXPECT_EQ(beam->activeTimer, 0);
        Frame();
        beam->UpdateParticle({1, 6}, super);
        // One frame after the start the width is the elapsed time times 0.7, tripled for a super
        // summon. At a dt of 1/60 that is about 0.0117 and 0.035.
        EXPECT_NEAR(line()->widthMultiplier, dt * factor * 0.7f, 1e-5f) << super;
        for (int i = 0; i < 60; ++i) {
            Frame();
            beam->UpdateParticle({1, 6}, super);
        }
        // The growth must stop at one second: at a dt of 1/60 the 61 frames make 1.017 s, which
        // without a limit would give 0.712 instead of 0.7.
        EXPECT_NEAR(line()->widthMultiplier, factor * 0.7f, 1e-5f) << super;
    }
    beam->OnSummonEnd();
    EXPECT_FALSE(beam->gameObject()->activeSelf());
}

// The effects component over a whole wizard: beam by rod, particles by grade, pop-ups.
class PlayerVfxTest : public LoopFixture {
protected:
    // The rods go into the configuration and the record before BuildPlay, and the beams are
    // registered before the wizard is built, because the effects component picks its beam from
    // both.
    void SetUp() override {
        LoopFixture::SetUp();
        for (const char* name : {"Common", "Rare"}) {
            GradeDataSO& g = Make<GradeDataSO>(std::string("grade_") + name);
            g.gradeName = name;
            EquippableDataSO& rod = Make<EquippableDataSO>(std::string("rod_") + name);
            rod.equippableCategory = Category::fishingRod;
            rod.equippableGrade = &g;
            // The key ends in a lower-case grade, Beam_common or Beam_rare, while the built
            // objects are named Beam_Common and Beam_Rare.
            rod.equippablePrefab = std::string("Beam_") + (name[0] == 'C' ? "common" : "rare");
            config.equippables[Category::fishingRod].push_back(&rod);
            rods.push_back(&rod);
        }
        record().equippedEquippables[Category::fishingRod] = Key(*rods[0]);
        auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 17;
        BuildPlay();
        WizardRig::RegisterBeams(*prefabs);
        vfx = WizardRig::Build(player->gameObject(), &match->transform()).vfx;
        // Both pop-up sources are replaced by ones that record what they create, so a test can
        // count the pop-ups and tell compliments from combos by name.
        vfx->complimentsPrefabs = {[this](engine::Transform*) { return Popup("compliment"); }};
        vfx->comboParticle = [this](engine::Transform*) { return Popup("combo"); };
        Frame();
    }

    engine::GameObject* Popup(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        popups.push_back(go);
        return go;
    }

    // Gives null when no entry has that grade; the tests dereference the result directly, so they
    // may ask only for grades the wizard was built with.
    engine::GameObject* Particles(const char* grade) const {
        for (auto& [g, object] : vfx->summonParticles)
            if (g->gradeName == grade) return object;
        return nullptr;
    }

    std::vector<EquippableDataSO*> rods;
    std::vector<engine::GameObject*> popups;
    PlayerVfx* vfx = nullptr;
};

TEST_F(PlayerVfxTest, EquippedRodPicksTheBeamAndTheGradeParticles) {
    ASSERT_NE(vfx->currentBeam, nullptr);
    EXPECT_EQ(vfx->currentBeam->gameObject()->name, "Beam_Common");
    EXPECT_FALSE(vfx->currentBeam->gameObject()->activeSelf());
    EXPECT_TRUE(Particles("Common")->activeSelf());
    EXPECT_FALSE(Particles("Rare")->activeSelf());
    EXPECT_FALSE(vfx->currentSummonParticle->isPlaying());

    // RefreshBeam replaces currentBeam, so the old pointer is kept to check its destruction, and
    // it is read before another frame runs.
    BeamVfx* old = vfx->currentBeam;
    record().equippedEquippables[Category::fishingRod] = Key(*rods[1]);
    vfx->RefreshBeam();
    EXPECT_TRUE(old->gameObject()->isDestroyed());
    EXPECT_EQ(vfx->currentBeam->gameObject()->name, "Beam_Rare");
    EXPECT_FALSE(Particles("Common")->activeSelf());
    EXPECT_TRUE(Particles("Rare")->activeSelf());
    EXPECT_EQ(vfx->currentSummonParticle, Particles("Rare")->GetComponent<engine::ParticleSystem>());
}

TEST_F(PlayerVfxTest, BeamShowsFromSummonStartToEndAndAimsAtTheFragment) {
    Hold();
    ASSERT_TRUE(player->isSummoning);
    BeamVfx* beam = vfx->currentBeam;
    EXPECT_TRUE(beam->gameObject()->activeSelf());
    EXPECT_TRUE(vfx->currentSummonParticle->isPlaying());
    Hold(3);
    ASSERT_EQ(player->playerAnimations, player->GetComponent<PlayerAnimations>());
    const engine::Vector2 target = match->currentCreature->creatureRecompose->GetCurrentFragPos();
    EXPECT_NEAR(beam->beamLine->positions().back().x, target.x, 1e-4f);
    EXPECT_NEAR(beam->beamLine->positions().back().y, target.y, 1e-4f);
    EXPECT_NEAR(player->playerAnimations->leftHandAim->position().x, target.x, 1e-4f);
    // The right hand's aim has a ceiling of 2.5 in local height, however high the fragment is.
    EXPECT_LE(player->playerAnimations->rightHandAim->localPosition.y, 2.5f);

    Release();
    // The summon runs on to the end of its damage cycle.
    FramesUntil([&] { return !player->isSummoning; }, 100);
    EXPECT_FALSE(player->isSummoning);
    EXPECT_FALSE(beam->gameObject()->activeSelf());
    EXPECT_EQ(beam->activeTimer, 0);
    EXPECT_FALSE(vfx->currentSummonParticle->isPlaying());
}

TEST_F(PlayerVfxTest, OrdinaryPlayGivesOneComplimentPerCreatureAfterADelay) {
    RaiseEvent(Creature::OnCreatureSummoned, match->currentCreature);
    // The cast drops any part of a frame, so this check falls no later than about 0.35 s. The next
    // wait brings the total to about 0.45 s, so the delay must end between the two.
    Frame(static_cast<int>(0.35f / dt));
    EXPECT_TRUE(popups.empty());
    Frame(static_cast<int>(0.1f / dt));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->name, "compliment");
    const engine::Vector2 expected = PlayerVfx::ViewportToWorld({0.5f, 0.6f});
    EXPECT_NEAR(popups[0]->transform().position().y, expected.y, 1e-4f);
    // The scale follows the camera's orthographic size: 17 / 8.5 = 2.
    EXPECT_NEAR(popups[0]->transform().localScale.x, 17 / 8.5f, 1e-5f);
}

TEST_F(PlayerVfxTest, BossFightComboNeedsThreeSummonsAndTwoAttackers) {
    match->currentMatchMode = MatchMode::bossFight;
    engine::Transform* spawn = match->CreatureSpawnPoint();
    auto fighter = [&](Creature::State state) {
        auto* c = engine::GameObject::Create("fighter", spawn)->AddComponent<Creature>();
        c->currentState = state;
        return c;
    };
    Creature* first = fighter(Creature::State::attacking);
    fighter(Creature::State::walking);
    // Four summons already exceed the three that are needed, so the single attacker is what holds
    // the combo back. The count goes on growing rather than resetting.
    for (int i = 0; i < 4; ++i) {
        RaiseEvent(Creature::OnCreatureSummoned, first);
        Frame(30);
    }
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(vfx->summonedCreatures, 4);

    Creature* second = fighter(Creature::State::attacking);
    RaiseEvent(Creature::OnCreatureSummoned, second);
    // The count returns to zero as soon as the combo is earned, before its pop-up appears.
    EXPECT_EQ(vfx->summonedCreatures, 0);
    Frame(static_cast<int>(0.35f / dt));
    // Shifting is off while the combo is pending and comes back for both attackers once the pop-up
    // is there.
    EXPECT_FALSE(first->enableShifting);
    Frame(static_cast<int>(0.1f / dt));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->name, "combo");
    EXPECT_NEAR(popups[0]->transform().position().y, PlayerVfx::ViewportToWorld({0.5f, 0.4f}).y, 1e-4f);
    EXPECT_TRUE(first->enableShifting);
    EXPECT_TRUE(second->enableShifting);
}

TEST_F(PlayerVfxTest, MagicCircleMovesUnderTheNewObjectAtItsSize) {
    Creature* creature = match->currentCreature;
    creature->circleSizeMultiplier = 1.75f;
    RaiseEvent(Creature::OnCreatureSpawned, creature);
    // The multiplier applies to x and y, while z becomes 0.
    EXPECT_EQ(vfx->magicZone->localScale, (engine::Vector3{1.75f, 1.75f, 0}));
    EXPECT_EQ(vfx->magicZone->position(), match->CreatureSpawnPoint()->position());
}
}  // namespace
