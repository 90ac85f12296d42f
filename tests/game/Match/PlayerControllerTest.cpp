/*
 * Plays the summoning loop frame by frame with a simulated finger and checks how much is
 * delivered, what it costs in stamina, which state follows and in what order the events come. The
 * tests set base stats first, then call BuildPlay, then move time on with Hold, Release, Frame,
 * HoldUntil or FramesUntil; the last two return frame counts, which dt turns into seconds.
 * Current() is read afresh after frames have run, because a finished object gives way to the next
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/FeverModeManager.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using State = PlayerController::SummoningState;

class PlayerControllerTest : public LoopFixture {};

TEST_F(PlayerControllerTest, PressSummonsTheObjectPaysItsRewardAndPlacesTheNext) {
    object->baseDefense = 5;
    pullPower->statValueBase = 100;
    BuildPlay();
    Creature* first = Current();
    ASSERT_NE(first, nullptr);

    // Five hit points at 100 power: each cycle of 0.7 s delivers at most 5, so 35 frames.
    const int frames = HoldUntil([&] { return first->NormalizedSummoning() >= 1; });
    EXPECT_NEAR(frames, 35, 1);
    EXPECT_FLOAT_EQ(first->NormalizedSummoning(), 1.0f);
    EXPECT_EQ(player->summoningState, State::idle);

    // Held through the completion delay and the unveiling: the reward comes with the next object.
    Hold(40);
    EXPECT_EQ(static_cast<double>(record().resources[Key(*gold)]), 10.0);
    ASSERT_NE(Current(), first);
    ASSERT_NE(Current(), nullptr);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(ZTAnalytics::Recorded().empty());
    EXPECT_EQ(ZTAnalytics::Recorded().back().eventId, "Creature_Summoned:0");
    // The order matters as much as the content: "resources" stands before the second "spawned", so
    // the reward is paid before the next object appears.
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"objectChanged", "spawned", "start", "end", "summoned",
                                                      "resources", "spawned"}));

    // A finger still held never starts the next object; a new press does.
    Hold(5);
    EXPECT_EQ(Current()->summoningValue, 0);
    Release();
    Hold();
    EXPECT_GT(Current()->summoningValue, 0);
    EXPECT_EQ(player->summoningState, State::summoning);
}

struct PowerCase {
    float power;
    float hp;
    double delivered;  // in one 0.02 s frame
};

TEST_F(PlayerControllerTest, EachFrameDeliversCappedWholePowerAndCostsHalfAgainInStamina) {
    // The first case works out as 10 / 0.7 * 0.02 = 0.286 delivered and 0.429 stamina spent, which
    // leaves 99.571 of 100.
    const PowerCase cases[] = {
        {10, 1000, 10 / 0.7 * 0.02},
        {10.9f, 1000, 10 / 0.7 * 0.02},  // whole units only
        {100, 5, 5 / 0.7 * 0.02},        // never more than the object per cycle
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.power);
        // Each case gets a fresh scene. The test framework also runs SetUp before the body and
        // TearDown after it, so the fixture has to bear both being called twice in a row.
        SetUp();
        pullPower->statValueBase = c.power;
        object->baseDefense = c.hp;
        BuildPlay();
        Hold();
        EXPECT_NEAR(static_cast<double>(Current()->summoningValue), c.delivered, 1e-6);
        EXPECT_NEAR(static_cast<double>(player->stamina), 100 - 1.5 * c.delivered, 1e-5);
        TearDown();
    }
}

TEST_F(PlayerControllerTest, RunningOutOfStaminaExhaustsUntilAQuarterIsBack) {
    staminaStat->statValueBase = 10;
    recovery->statValueBase = 4;
    // At 100 power a frame costs 100 / 0.7 * 0.02 * 1.5 = 4.29 stamina, so 10 lasts for two frames
    // and the third runs dry.
    pullPower->statValueBase = 100;
    // Far more than the power, so neither the cap per cycle nor a finished object gets in the way.
    object->baseDefense = 1e6f;
    BuildPlay();

    BigNumber before = 0, now = 0;
    HoldUntil([&] {
        // Lags one check behind now, so when the exhausted state shows up it still holds the value
        // from before that frame.
        before = now;
        now = Current()->summoningValue;
        return player->summoningState == State::exhaust;
    });
    // The frame that empties the stamina delivers nothing.
    EXPECT_EQ(player->stamina, 0);
    EXPECT_EQ(Current()->summoningValue, before);
    EXPECT_FALSE(player->isSummoning);
    const std::vector<std::string> tail(events.end() - 2, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"exhaustEnter", "end"}));

    // Recovery waits 0.25 s; each new press is refused once, however long it is held.
    Hold(10);
    EXPECT_EQ(player->stamina, 0);
    EXPECT_TRUE(toast->history.empty());
    for (int press = 0; press < 2; ++press) {
        Release();
        Hold(3);
    }
    ASSERT_EQ(toast->history.size(), 2u);
    EXPECT_EQ(toast->history[0].text, "You don't have enough stamina");
    EXPECT_EQ(toast->history[0].messageType, ToastMessageUI::Type::warning);
    Release();

    const int frames = FramesUntil([&] { return player->summoningState == State::idle; });
    // 2.5 stamina at 4 per second after the 0.25 s pause: about 0.9 s in all.
    EXPECT_NEAR((frames + 19) * dt, 0.9, 0.05);
    EXPECT_GE(player->StaminaNomalized(), 0.25f);
    // Recovery moves in steps of 4 * 0.02 = 0.08 stamina, or 0.008 of the maximum, so the exit may
    // overshoot the quarter by no more than that.
    EXPECT_LT(player->StaminaNomalized(), 0.25f + 4 * dt / 10 + 1e-4f);
    EXPECT_EQ(events.back(), "exhaustExit");
}

TEST_F(PlayerControllerTest, FeverLiftsAnExhaustedWizardToAQuarterAfterThePause) {
    staminaStat->statValueBase = 10;
    pullPower->statValueBase = 100;
    object->baseDefense = 1e6f;
    BuildPlay();
    HoldUntil([&] { return player->summoningState == State::exhaust; });
    Release();
    engine::GameObject::Create("fever")->AddComponent<FeverModeManager>()->SetFeverModeState(true);
    Frame();
    // The stamina jumps to a quarter of 10 in the first fever frame, yet the state stays exhausted
    // until the pause is over.
    EXPECT_DOUBLE_EQ(static_cast<double>(player->stamina), 2.5);
    const int frames = FramesUntil([&] { return player->summoningState == State::idle; });
    // The 2 adds the released frame and the single frame run since exhaustion began.
    EXPECT_NEAR((frames + 2) * dt, 0.25, 0.05);
}

TEST_F(PlayerControllerTest, SuperSummonRollsOncePerCycle) {
    struct Case {
        float chance;
        std::uint64_t seed;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{0.5f, 7}, Case{0.5f, 99}}) {
        SCOPED_TRACE(c.chance);
        SetUp();
        superChance->statValueBase = c.chance;
        // Plenty for 200 frames, since exhaustion would stop the delivery and with it the rolls.
        staminaStat->statValueBase = 1e6f;
        BuildPlay();
        // Seeded after BuildPlay, so random draws made while building cannot shift the sequence
        // that is replayed below.
        engine::Random::InitState(c.seed);
        std::vector<bool> rolls;
        BigNumber last = 0;
        for (int i = 0; i < 200; ++i) {
            Hold();
            const double delivered = static_cast<double>(Current()->summoningValue - last);
            last = Current()->summoningValue;
            // Super frames hit with the power times the super factor (3).
            const double normal = 10 / 0.7 * 0.02;
            EXPECT_NEAR(delivered, player->isSuperSummon ? 3 * normal : normal, 1e-6);
            // The timer equals its full length just in the frame that restarts it, which is how a
            // new roll is recognised.
            if (player->checkForSuperTimer == player->summonVisualTime)
                rolls.push_back(player->isSuperSummon);
        }
        engine::Random::InitState(c.seed);
        // 200 frames are 4 s, or 5.7 cycles of 0.7 s.
        ASSERT_GE(rolls.size(), 5u);
        for (std::size_t i = 0; i < rolls.size(); ++i) {
            // The order of the two conditions mirrors the draws: a chance of 1 or more takes no
            // random number, while a chance of 0 still uses one up.
            const bool expected = c.chance >= 1 || c.chance > engine::Random::value();
            EXPECT_EQ(rolls[i], expected) << "roll " << i;
        }
        TearDown();
    }
}

TEST_F(PlayerControllerTest, DamageCyclesFollowTheVisualTimeAndFeverHalvesIt) {
    for (bool fever : {false, true}) {
        SCOPED_TRACE(fever);
        SetUp();
        BuildPlay();
        if (fever)
            engine::GameObject::Create("fever")->AddComponent<FeverModeManager>()->SetFeverModeState(true);
        std::vector<int> cycleFrames;
        for (int i = 0; i < 150; ++i) {
            const int before = Count("dps");
            Hold();
            if (Count("dps") > before) cycleFrames.push_back(i);
        }
        const float cycle = fever ? 0.35f : 0.7f;
        // Three ticks give at least two gaps to measure; the 3 s played here hold about four
        // normal cycles or eight in fever.
        ASSERT_GE(cycleFrames.size(), 3u);
        // Ticks fall on whole frames, and 0.35 s is 17.5 frames, so a gap may be off by up to one
        // frame.
        for (std::size_t i = 1; i < cycleFrames.size(); ++i)
            EXPECT_NEAR((cycleFrames[i] - cycleFrames[i - 1]) * dt, cycle, dt + 1e-4);
        // No stamina is spent while fever lasts.
        EXPECT_EQ(player->stamina == player->StaminaMax(), fever);
        TearDown();
    }
}

TEST_F(PlayerControllerTest, AfterReleaseTheSummonRunsOnToTheEndOfItsCycle) {
    BuildPlay();
    Hold(25);  // half a second into a 0.7 s cycle
    const int dpsBefore = Count("dps");
    const BigNumber atRelease = Current()->summoningValue;
    const int frames = FramesUntil([&] {
        // Lifting the finger inside the condition, instead of calling Release, keeps the released
        // frames within the count.
        engine::Input::SetPointer(false, {100, 100});
        return player->summoningState == State::idle;
    });
    EXPECT_NEAR(frames * dt, 0.2 + dt, 2 * dt);
    EXPECT_EQ(Count("dps"), dpsBefore + 1);
    EXPECT_GT(Current()->summoningValue, atRelease);
    EXPECT_EQ(events.back(), "end");
    EXPECT_FALSE(player->isSummoning);

    // A press in the tail takes the summon over again as user input.
    Hold(25);
    Release(3);
    Hold();
    EXPECT_EQ(player->summoningState, State::summoning);
    // The two starts are the first press and the second Hold(25); taking over the tail continues
    // the running summon and raises no third one.
    EXPECT_EQ(Count("start"), 2);
}

TEST_F(PlayerControllerTest, APressThatBeginsOverTheInterfaceNeverSummons) {
    BuildPlay();
    UIHitTest::SetTest([](engine::Vector2) { return true; });
    Hold();
    UIHitTest::SetTest(nullptr);  // the finger slides onto the play field
    // No release came in between, so this is still the press that began over the interface.
    Hold(10);
    EXPECT_EQ(Current()->summoningValue, 0);
    EXPECT_EQ(player->summoningState, State::idle);
}

TEST_F(PlayerControllerTest, ChallengeStartEndsTheSummon) {
    BuildPlay();
    Hold(5);
    RaiseEvent(ChallengeManager::OnChallengeStarted, nullptr, MatchMode::normal);
    EXPECT_EQ(player->summoningState, State::idle);
    EXPECT_FALSE(player->isSummoning);
    EXPECT_EQ(events.back(), "end");
}

TEST_F(PlayerControllerTest, WizardStandsFromTheLeftEdgeOfTheView) {
    BuildPlay();
    player->SetPlayerPosition(8.5f, false);
    // 8.5 * 1125 / 2436 is 3.93, so the expected x is -3.93 + 1.7 = -2.23.
    EXPECT_NEAR(player->transform().position().x, 8.5f * -1125.0f / 2436.0f + 1.7f, 1e-5);
    EXPECT_FLOAT_EQ(player->transform().position().y, -3);
}
}  // namespace
