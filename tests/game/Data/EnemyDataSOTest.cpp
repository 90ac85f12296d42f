/*
 * Checks how the hit points and rewards of an EnemyDataSO scale with its place in config.objects,
 * and how a challenge turns those rewards into a payment. The fixture lists four equal objects and
 * keeps one outsider, so differences between the listed ones come from the index alone. A listed
 * object uses its own position; the outsider takes that of the object selected in the record
 * passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SceneFixture.h"

namespace {

class EnemyDataTest : public SceneFixture {
protected:
    void SetUp() override {
        // Runs first, as the Make, config and record() used below come from SceneFixture.
        SceneFixture::SetUp();
        gold = &Make<ResourceDataSO>("gold");
        exp = &Make<ResourceDataSO>("exp");
        for (int i = 0; i < 4; ++i) {
            EnemyDataSO& object = Make<EnemyDataSO>("obj-" + std::to_string(i));
            object.baseDefense = 100;
            object.baseRewards.Add(gold, 10);
            object.baseRewards.Add(exp, 3);
            object.rewardsGrowFactor.Add(exp, 1.5f);  // order differs from baseRewards on purpose
            object.rewardsGrowFactor.Add(gold, 2);
            config.objects.push_back(&object);
        }
        // Not added to config.objects, so it has no position of its own.
        outsider = &Make<EnemyDataSO>("bank");
        outsider->baseDefense = 100;
        Select(0);
    }
    void Select(int index) { record().selectedObject = Key(*config.objects[index]); }
    EnemyDataSO& Object(int index) { return *config.objects[index]; }

    ResourceDataSO* gold = nullptr;
    ResourceDataSO* exp = nullptr;
    EnemyDataSO* outsider = nullptr;
};

TEST_F(EnemyDataTest, HitPointsGrowWithTheIndex) {
    // The factor is the float 3.7 widened to double, and the loop multiplies step by step, because
    // EXPECT_EQ compares the exact result. Index 2 gives 100 * 3.7 * 3.7 = 1369 up to the float
    // error, hence the tolerance on the last check.
    const double growth = double(3.7f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Object(i).Index(SaveLoadManager::LiveRecord()), i);
        double expected = 100;
        for (int k = 0; k < i; ++k) expected *= growth;
        EXPECT_EQ(Object(i).Hp(SaveLoadManager::LiveRecord()).value, expected);
    }
    EXPECT_NEAR(Object(2).Hp(SaveLoadManager::LiveRecord()).value, 1369, 1e-3);
}

TEST_F(EnemyDataTest, ObjectOutsideTheListScalesWithTheSelectedOne) {
    EXPECT_EQ(outsider->Index(SaveLoadManager::LiveRecord()), 0);
    EXPECT_EQ(outsider->Hp(SaveLoadManager::LiveRecord()).value, 100) << "with the first object selected";
    Select(2);
    EXPECT_EQ(outsider->Index(SaveLoadManager::LiveRecord()), 2);
    EXPECT_EQ(outsider->Hp(SaveLoadManager::LiveRecord()).value,
              Object(2).Hp(SaveLoadManager::LiveRecord()).value);

    // The record handed in decides, not the live one (the simulator hands its own).
    PlayerData other;
    other.selectedObject = Key(Object(3));
    EXPECT_EQ(outsider->Index(&other), 3);
    EXPECT_EQ(outsider->Hp(&other).value, Object(3).Hp(&other).value);
    EXPECT_EQ(outsider->Index(nullptr), -1) << "no record selects nothing";
    EXPECT_EQ(Object(1).Index(nullptr), 1) << "a listed object needs no record";
}

TEST_F(EnemyDataTest, RewardsGrowPerResourceInBaseOrder) {
    SDictionary<ResourceDataSO*, BigNumber> rewards = Object(3).Rewards(SaveLoadManager::LiveRecord());
    ASSERT_EQ(rewards.Keys(), (std::vector<ResourceDataSO*>{gold, exp}));
    // Gold starts at 10 and doubles per index: 10 * 2 * 2 * 2 = 80 at index 3.
    EXPECT_EQ(rewards.at(gold).value, 80);
    // 1.5 and these powers of it are exact in binary, so 10.125 can be compared exactly.
    EXPECT_EQ(rewards.at(exp).value, 3 * 1.5 * 1.5 * 1.5) << "not rounded";
}

TEST_F(EnemyDataTest, ChallengeRewards) {
    NormalChallengeDataSO fixed, unlocking;
    fixed.rewards.Add(exp, 7);
    unlocking.unlockNewObject = true;
    unlocking.rewards.Add(exp, 7);  // ignored when the challenge unlocks

    // An unlocking challenge pays 30 times the rewards of the object passed in: gold 80 * 30 =
    // 2400 and exp 10.125 * 30 = 303.75.
    SDictionary<ResourceDataSO*, BigNumber> paid =
        unlocking.Rewards(&Object(3), SaveLoadManager::LiveRecord());
    ASSERT_EQ(paid.Keys(), (std::vector<ResourceDataSO*>{gold, exp}));
    EXPECT_EQ(paid.at(gold).value, 2400);
    EXPECT_EQ(paid.at(exp).value, 3 * 1.5 * 1.5 * 1.5 * 30);

    // Objects 0 and 3 have different rewards of their own, so equal results show that the fixed
    // list is paid unscaled.
    for (int i : {0, 3})
        EXPECT_EQ(fixed.Rewards(&Object(i), SaveLoadManager::LiveRecord()), fixed.rewards)
            << "whatever the object";
}

TEST_F(EnemyDataTest, MissingGrowthPaysTheBaseAndIsLogged) {
    // Without a growth entry exp stays at its base of 3 instead of reaching 10.125, while gold
    // still grows to 80.
    Object(3).rewardsGrowFactor.Remove(exp);
    SDictionary<ResourceDataSO*, BigNumber> rewards = Object(3).Rewards(SaveLoadManager::LiveRecord());
    EXPECT_EQ(rewards.at(gold).value, 80);
    EXPECT_EQ(rewards.at(exp).value, 3);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "rewardsGrowFactor"));
}

}  // namespace
