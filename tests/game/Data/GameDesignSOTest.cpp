/*
 * Checks the calculations of the design data classes: the order of unlocks, experience tiers and
 * level gains, pile icons and grade multipliers. The tests build their objects directly instead of
 * loading assets. For level gains, experience is added to a record and UpdatePlayerLevel spends it
 * tier by tier, with a callback and an analytics event for each level.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/SDK/ZTAnalytics.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {

TEST(GameDesignSO, NextObjectToUnlockFollowsTheList) {
    EnemyDataSO a, b, c, outsider;
    GameDesignSO design;
    design.objects = {&a, &b, &c};
    EXPECT_EQ(design.GetNextObjectToUnlock(&a), &b);
    EXPECT_EQ(design.GetNextObjectToUnlock(&b), &c);
    EXPECT_EQ(design.GetNextObjectToUnlock(&c), nullptr) << "the last object has none";
    EXPECT_EQ(design.GetNextObjectToUnlock(&outsider), nullptr);
    EXPECT_EQ(design.GetNextObjectToUnlock(nullptr), nullptr);
}

TEST(GameDesignSO, ExperienceTiersTripleBeyondTheTable) {
    GameDesignSO design;
    design.playerExperience = {10, 20, 40};
    // Past the table each tier is three times the one before: 40 * 3 = 120 for level 3, then 360
    // and 1080.
    const double expected[] = {10, 20, 40, 120, 360, 1080};
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(design.GetNextPlayerExperienceTier(level).value, expected[level]) << "level " << level;
}

class LevelUpTest : public ::testing::Test {
protected:
    GameDesignSO design;
    ResourceDataSO exp;
    PlayerData record;
    int dirtyMarks = 0;

    void SetUp() override {
        exp.guid = "exp";
        design.playerExperience = {10, 20, 40};
        // Recorded events are static and would otherwise carry over from an earlier test.
        ZTAnalytics::ClearRecorded();
    }
    // Adds to the amount already held, then lets the design raise levels and returns how many were
    // gained. The callback counts how often the record is marked as changed.
    int Gain(double amount) {
        record.resources[exp.GetSave()] += amount;
        return design.UpdatePlayerLevel(&exp, record, [this] { ++dirtyMarks; });
    }
    BigNumber Held() { return record.resources.at(exp.GetSave()); }
};

TEST_F(LevelUpTest, OneLargeGainRaisesSeveralLevelsWithOneEventEach) {
    // 75 - 10 - 20 - 40 leaves 5, which is below the next tier of 120, so the climb stops at level
    // 3.
    EXPECT_EQ(Gain(75), 3);
    EXPECT_EQ(record.playerLevel, 3);
    EXPECT_EQ(Held().value, 5);
    EXPECT_EQ(dirtyMarks, 3);
    EXPECT_EQ(ZTAnalytics::Recorded(),
              (std::vector<ZTAnalytics::DesignEvent>{
                  {"PlayerLevelReached:1", 0}, {"PlayerLevelReached:2", 0}, {"PlayerLevelReached:3", 0}}));
}

TEST_F(LevelUpTest, ExactTierLeavesNothingAndShortfallChangesNothing) {
    // Holding exactly the tier is enough. At level 1 the tier is 20, so the 19 gained next stay in
    // the record and bring no further dirty mark.
    EXPECT_EQ(Gain(10), 1);
    EXPECT_EQ(Held().value, 0);
    EXPECT_EQ(Gain(19), 0);
    EXPECT_EQ(record.playerLevel, 1);
    EXPECT_EQ(Held().value, 19);
    EXPECT_EQ(dirtyMarks, 1);
}

// Faulty design data must not hang the game: an empty table gives no tier to climb.
TEST_F(LevelUpTest, EmptyTableRaisesNoLevel) {
    // Tripling needs a last table entry to start from; with none the climb has to stop at once,
    // however much is held.
    design.playerExperience.clear();
    EXPECT_EQ(Gain(1000), 0);
    EXPECT_EQ(record.playerLevel, 0);
}

TEST_F(LevelUpTest, LiveRecordMissingIsLoggedNotFatal) {
    // Drops earlier messages, so a match can only come from the call below.
    engine::Log::ClearCaptured();
    design.UpdatePlayerLevel(&exp, ResourcesManager::LiveKeeper());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "UpdatePlayerLevel"));
}

TEST(ResourceDataSO, PileIconIsTheLastThresholdReached) {
    ResourceDataSO gold;
    // Thresholds are inclusive: 99 still shows medium and 100 shows large. An amount of 0 lies
    // below the first threshold and falls back to the first icon.
    gold.multipleIcon = {{1, {"small"}}, {10, {"medium"}}, {100, {"large"}}};
    const std::pair<int, const char*> cases[] = {{0, "small"},   {5, "small"},   {10, "medium"},
                                                 {99, "medium"}, {100, "large"}, {100000, "large"}};
    for (const auto& [amount, sprite] : cases) EXPECT_EQ(gold.MultipleIcon(amount).name, sprite) << amount;
    EXPECT_TRUE(ResourceDataSO().MultipleIcon(5).empty());
}

TEST(ResourceDataSO, WithoutAcquisitionStatRewardsAreUnchanged) {
    ResourceDataSO gems;
    EXPECT_EQ(gems.MultipliedRewardValue(BigNumber(123.5), SaveLoadManager::LiveRecord()).value, 123.5);
}

TEST(GradeDataSO, MultiplierUsesSinglePrecisionFactors) {
    GradeDataSO grade;
    double expected = 1;
    for (int level = 0; level <= 8; ++level) {
        grade.gradeLevel = level;
        // The sum is formed in float and only then widened, while the product runs in double and
        // carries over from the level before. Level 3 is 4.6 * 4.7 * 4.8, about 103.776.
        if (level > 0) expected *= static_cast<double>(4.5f + static_cast<float>(level) * 0.1f);
        EXPECT_EQ(grade.SetStatMultiplier().value, expected) << "level " << level;
    }
    grade.gradeLevel = 1;
    EXPECT_NE(grade.SetStatMultiplier().value, 4.6) << "4.6 formed in single precision is not the double 4.6";
    grade.gradeLevel = 3;
    EXPECT_NEAR(grade.SetStatMultiplier().value, 103.78, 0.005);
}

}  // namespace
