/*
 * Checks how taken gifts run as timers in the save record and how the gifts manager turns the
 * running ones into multipliers. GiveReward puts the gift's cooldown into the record, the manager
 * counts it down as scene frames pass, and a multiplier applies while seconds are left. The tests
 * read and set the same record directly, so they can end a gift without waiting for it. Scene
 * frames also write the record to disk, which some tests observe through the save file.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"
#include "game/Data/FreeGifts/ExpGoldGiftDataSO.h"
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"
#include "game/FreeGiftsManager.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/EndOfFrameSave.h"
#include "tests/game/GameServicesFixture.h"

namespace {

class FreeGiftsTest : public ::testing::Test, protected GameServicesFixture {
protected:
    void SetUp() override {
        Name(gems, "res-gems");
        Name(attack, "gift-attack");
        Name(expGold, "gift-expgold");
        Name(gemGift, "gift-gems");
        // Three different factors, so a getter that returned the wrong field would fail.
        attack.pullPowerMultiplier = 3;
        attack.staminaMultiplier = 4;
        attack.staminaRecoveryMultiplier = 5;
        gemGift.gemResourceData = &gems;
        gemGift.gemsGiftAmount = {5, 10};
        StartScene({&gems, &attack, &expGold, &gemGift});
        // Created after StartScene, because that call resets the scene and would take an earlier
        // manager with it.
        manager = engine::GameObject::Create("gifts")->AddComponent<FreeGiftsManager>();
    }
    void TearDown() override { StopScene(); }

    // Uses at, which throws where an index lookup would add an entry, so asking for a gift that
    // was never taken fails the test instead of reading 0.
    int TimerOf(const FreeGiftsDataSO& gift) { return record().freeGifts.at(gift.GetSave()).timer_seconds; }

    ResourceDataSO gems;
    AttackBuffGiftDataSO attack;
    ExpGoldGiftDataSO expGold;
    RandomGemGiftDataSO gemGift;
    FreeGiftsManager* manager = nullptr;
};

TEST_F(FreeGiftsTest, MultipliersFollowTheRunningGifts) {
    struct Expect {
        float pull, stamina, recovery, expGold;
    };
    auto check = [&](const char* when, Expect e) {
        EXPECT_EQ(manager->PullPowerBuffedMultiplier(), e.pull) << when;
        EXPECT_EQ(manager->StaminaBuffedMultiplier(), e.stamina) << when;
        EXPECT_EQ(manager->StaminaRecoveryBuffedMultiplier(), e.recovery) << when;
        EXPECT_EQ(manager->ExpGoldAcquistionBuffedMultiplier(), e.expGold) << when;
    };
    check("none taken", {1, 1, 1, 1});
    attack.GiveReward(ResourcesManager::LiveKeeper());
    check("attack buff", {3, 4, 5, 1});
    expGold.GiveReward(ResourcesManager::LiveKeeper());
    check("both", {3, 4, 5, 2});
    // Zeroing the seconds ends the buff without a frame, which shows that the multipliers are
    // worked out from the record when asked. The entry itself stays.
    record().freeGifts.at(attack.GetSave()).timer_seconds = 0;
    check("attack run out", {1, 1, 1, 2});
    record().freeGifts.at(expGold.GetSave()).timer_seconds = 0;
    gemGift.GiveReward(ResourcesManager::LiveKeeper());
    check("only the gems gift runs", {1, 1, 1, 1});
    // The attack gift still has its entry, but with 0 seconds left it does not count as running.
    EXPECT_EQ(manager->GetAttackBuff(), nullptr);
}

TEST_F(FreeGiftsTest, TimerTicksOncePerSecondAndBuffEndsOnTheTickThatReachesZero) {
    attack.cooldown_seconds = 3;
    attack.GiveReward(ResourcesManager::LiveKeeper());
    EXPECT_EQ(TimerOf(attack), 3);
    // 0.6 s is less than a whole second, so nothing is taken off yet.
    engine::Scene::Frame(0.6f);
    EXPECT_EQ(TimerOf(attack), 3);
    engine::Scene::Frame(0.6f);  // 1.2 gathered: one tick, 0.2 carried
    EXPECT_EQ(TimerOf(attack), 2);
    EXPECT_NEAR(manager->timer, 0.2f, 1e-5);
    engine::Scene::Frame(5.0f);  // a long frame still ticks only once
    EXPECT_EQ(TimerOf(attack), 1);
    EXPECT_EQ(manager->PullPowerBuffedMultiplier(), 3.0f);
    // With the old file gone, the file found below can only come from the next tick.
    std::filesystem::remove(SaveLoadManager::FilePath());
    // The long frame left about 4.2 s (0.2 + 5.0 - 1), so even this tiny frame reaches a whole
    // second and takes the timer from 1 to 0.
    engine::Scene::Frame(0.01f);  // the carried seconds tick next
    EXPECT_EQ(TimerOf(attack), 0);
    saves->Flush();  // the frame's write runs on the writer thread
    EXPECT_TRUE(std::filesystem::exists(SaveLoadManager::FilePath())) << "each tick is saved";
    EXPECT_EQ(manager->PullPowerBuffedMultiplier(), 1.0f);
    engine::Scene::Frame(1.0f);
    EXPECT_EQ(TimerOf(attack), 0) << "clamped at 0";
}

TEST_F(FreeGiftsTest, ThreeHundredSecondsOfFramesRunTheDefaultTimerOut) {
    // Three hundred durable writes would only slow the test down.
    engine::Component::Destroy(saves->gameObject()->GetComponent<EndOfFrameSave>());
    expGold.GiveReward(ResourcesManager::LiveKeeper());
    // 299 × 4 quarter seconds make 299 s, which leaves 1 of the default 300. A quarter is exact in
    // binary, so the sum does not drift past a tick.
    for (int i = 0; i < 299 * 4; ++i) engine::Scene::Frame(0.25f);
    EXPECT_EQ(TimerOf(expGold), 1);
    EXPECT_EQ(manager->ExpGoldAcquistionBuffedMultiplier(), 2.0f);
    for (int i = 0; i < 4; ++i) engine::Scene::Frame(0.25f);
    EXPECT_EQ(TimerOf(expGold), 0);
    EXPECT_EQ(manager->ExpGoldAcquistionBuffedMultiplier(), 1.0f);
}

TEST_F(FreeGiftsTest, AccumulatorWaitsUntilAGiftIsTaken) {
    engine::Scene::Frame(0.7f);  // the new record's first write
    saves->Flush();
    std::filesystem::remove(SaveLoadManager::FilePath());
    // These frames add up to 7 s, enough for several ticks if time were gathered while no gift
    // runs.
    for (int i = 0; i < 10; ++i) engine::Scene::Frame(0.7f);
    EXPECT_EQ(manager->timer, 0);
    EXPECT_FALSE(std::filesystem::exists(SaveLoadManager::FilePath()));
}

TEST_F(FreeGiftsTest, TakingAgainRestartsTheTimer) {
    attack.GiveReward(ResourcesManager::LiveKeeper());
    record().freeGifts.at(attack.GetSave()).timer_seconds = 0;
    // Writing here clears the dirty flag, so the flag checked below can only come from the second
    // GiveReward.
    saves->WriteIfDirty();
    attack.GiveReward(ResourcesManager::LiveKeeper());
    EXPECT_EQ(TimerOf(attack), 300);
    EXPECT_TRUE(saves->IsDirty());  // no frame ran since the write
    EXPECT_EQ(record().freeGifts.size(), 1u);
}

TEST_F(FreeGiftsTest, GemsGiftPaysFromXUpToButNotIncludingY) {
    EXPECT_EQ(gemGift.Subtitle(), "5 ~ 10 random gems");
    // The fixed seed makes the draws repeatable, and 300 draws over five values are plenty for
    // each to turn up.
    engine::Random::InitState(7);
    std::set<double> seen;
    for (int i = 0; i < 300; ++i) {
        // The payments add up in the record, so each one is measured as a difference.
        const double before = record().resources[gems.GetSave()].value;
        gemGift.GiveReward(ResourcesManager::LiveKeeper());
        const double paid = record().resources[gems.GetSave()].value - before;
        seen.insert(paid);
    }
    EXPECT_EQ(seen, (std::set<double>{5, 6, 7, 8, 9}));
    EXPECT_EQ(TimerOf(gemGift), 300);
}

TEST_F(FreeGiftsTest, ReadsItsFieldsAndRejectsAnEmptyGemRange) {
    RegisterDesignKinds();
    auto db = engine::AssetDatabase::FromSources(
        {{"MyResources/ResourceDataSO/gems.json",
          R"({"kind":"ResourceDataSO","guid":"g","icon":"gems","multipleIcon":[],"resourceName":"Gems","acquisitionStat":null})"},
         {"MyResources/AttackBuffGiftDataSO/a.json",
          R"({"kind":"AttackBuffGiftDataSO","guid":"a","giftIcon":"i","title":"Attack","cooldown_seconds":60,
              "pullPowerMultiplier":1.5,"staminaMultiplier":2.5,"staminaRecoveryMultiplier":3.5})"},
         {"MyResources/RandomGemGiftDataSO/r.json",
          R"({"kind":"RandomGemGiftDataSO","guid":"r","giftIcon":"i","title":"Gems","cooldown_seconds":300,
              "gemResourceData":"g","gemsGiftAmount":{"x":10,"y":10}})"}},
        std::nullopt);
    auto all = db->All<FreeGiftsDataSO>();
    // The gem gift with the bad range is still listed. Its fault is reported through errors and
    // does not remove the asset.
    ASSERT_EQ(all.size(), 2u);
    auto* a = dynamic_cast<AttackBuffGiftDataSO*>(all[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Title(), "Attack");
    EXPECT_EQ(a->cooldown_seconds, 60);
    EXPECT_EQ(a->staminaRecoveryMultiplier, 3.5f);
    // The subtitle is fixed text: it does not follow this asset's 60 seconds or its factors of 1.5
    // to 3.5.
    EXPECT_EQ(a->Subtitle(), "5 min summon power,\nstamina, recovery x2");
    // The upper bound is exclusive, so x 10 and y 10 leave no amount to draw. That is the one
    // error expected here.
    ASSERT_EQ(db->errors().size(), 1u);
    EXPECT_NE(db->errors()[0].ToString().find("r.json: gemsGiftAmount"), std::string::npos)
        << db->errors()[0].ToString();
}

}  // namespace
