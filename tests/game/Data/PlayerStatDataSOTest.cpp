/*
 * Checks how a player stat turns the level saved in a record into a value, a display text and an
 * upgrade price, and what buying an upgrade changes. A test makes its stats through the fixture
 * and then queries them against whichever record it passes in. Effects are read back from that
 * record, the event counters, the analytics list and the save's dirty flag. Values are compared
 * exactly, so the expectations repeat the float and double steps of the computation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/ExpAcquisitionStatSO.h"
#include "game/Data/PlayerStats/GoldAcquisitionStatSO.h"
#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"
#include "game/Data/RecordKeeper.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SceneFixture.h"

namespace {

using Category = EquippableDataSO::EquippableCategory;

class PlayerStatTest : public SceneFixture {
public:  // the case tables below reach in
    void SetUp() override {
        SceneFixture::SetUp();
        gold = &Make<ResourceDataSO>("gold");
    }

    // Makes the asset and also writes its level into the live record; a test that uses another
    // record has to set the level there itself. Cost base and growth keep their defaults until the
    // test sets them, and the stat is not entered in the config.
    template <class T>
    T& Stat(float base, float increment, int level) {
        T& stat = Make<T>("stat-" + std::to_string(++made));
        stat.statName = "Stat " + std::to_string(made);
        stat.statValueBase = base;
        stat.statUpgradeIncrement = increment;
        stat.statUpgradeResource = gold;
        record().playerStatsLevel[Key<PlayerStatDataSO>(stat)] = level;
        return stat;
    }

    // Null until SetUp has run. Stat copies this pointer into each stat it makes, so it must not
    // be called earlier.
    ResourceDataSO* gold = nullptr;
    int made = 0;
};

// Values are formed in single precision and only then widened, so the expectations are too.
TEST_F(PlayerStatTest, ValueAndTextPerKind) {
    struct Case {
        const char* name;
        std::function<PlayerStatDataSO&(PlayerStatTest&)> make;
        // The offset is added to the saved level: with base 10, increment 2 and level 3, offset 1
        // gives 10 + 2 * 4 = 18.
        int playerLevel, offset;
        double value;
        const char* text;
    };
    using T = PlayerStatTest;
    const Case cases[] = {
        {"base plus three increments",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<SummonPowerStatSO>(10, 2, 3); }, 0, 0, 16, "16"},
        {"next level", [](T& t) -> PlayerStatDataSO& { return t.Stat<SummonPowerStatSO>(10, 2, 3); }, 0, 1,
         18, "18"},
        {"summon power, player level 4",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<SummonPowerStatSO>(10, 2, 3); }, 4, 0,
         16 * double(1.05f), "17"},
        {"stamina, player level 1",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<StaminaStatSO>(100, 10, 0); }, 1, 0,
         100 * double(1.02f), "102"},
        {"recovery, player level 9",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<StaminaRecoveryStatSO>(3, 1, 0); }, 9, 0,
         3 * double(1.1f), "+3/sec"},
        {"super power, no level factor",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<SuperSummonPowerStatSO>(1.5f, 0.1f, 0); }, 9, 0, 1.5,
         "150%"},
        {"probability in single precision",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<SuperSummonProbabilityStatSO>(0.05f, 0.025f, 3); }, 9,
         0, double(0.05f + 0.025f * 3.0f), "12.5%"},
        {"gold acquisition, no level factor",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<GoldAcquisitionStatSO>(1, 0.1f, 0); }, 9, 0, 1,
         "100%"},
        {"exp acquisition",
         [](T& t) -> PlayerStatDataSO& { return t.Stat<ExpAcquisitionStatSO>(1, 0.125f, 2); }, 0, 0, 1.25,
         "125%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerStatDataSO& stat = c.make(*this);
        // Written in every pass, zero included, because the cases share one record and would
        // otherwise inherit the previous player level.
        record().playerLevel = c.playerLevel;
        EXPECT_EQ(stat.GetStatValue(c.offset, SaveLoadManager::LiveRecord()).value, c.value);
        // The text rounds where the value does not: 16 * 1.05 is about 16.8 and shows as 17, and 3
        // * 1.1 is about 3.3 and shows as +3/sec.
        EXPECT_EQ(stat.GetStatValueText(c.offset, SaveLoadManager::LiveRecord()), c.text);
    }
}

TEST_F(PlayerStatTest, ValueReadsTheRecordItIsGiven) {
    auto& power = Stat<SummonPowerStatSO>(10, 2, 3);
    PlayerData other;
    other.playerStatsLevel[Key<PlayerStatDataSO>(power)] = 5;
    EXPECT_EQ(power.GetStatLevel(&other), 5);
    EXPECT_EQ(power.GetStatValue(0, &other).value, 20);
    EXPECT_EQ(power.GetStatValue(0, SaveLoadManager::LiveRecord()).value, 16)
        << "the live record is untouched";
}

TEST_F(PlayerStatTest, StatMissingFromTheRecordCountsAsLevelZero) {
    auto& power = Stat<SummonPowerStatSO>(10, 2, 0);
    // Stat has just stored a level of 0. Clearing the map makes the entry absent, which also has
    // to log an error, unlike a stored zero.
    record().playerStatsLevel.clear();
    EXPECT_EQ(power.GetStatValue(0, SaveLoadManager::LiveRecord()).value, 10);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "playerStatsLevel"));
}

TEST_F(PlayerStatTest, UpgradeCostGrowsAndRoundsHalfToEven) {
    struct Case {
        int costBase;
        float growth;
        int level;
        double price;
    };
    // 100 * 1.5^3 is 337.5 and becomes 338, its even neighbour. 2.5 goes down to 2 and 3.5 up to
    // 4; rounding half up would turn the 2.5 into 3.
    const Case cases[] = {
        {100, 1.5f, 0, 100}, {100, 1.5f, 1, 150}, {100, 1.5f, 2, 225},
        {100, 1.5f, 3, 338}, {5, 0.5f, 1, 2},  // 2.5
        {7, 0.5f, 1, 4},                       // 3.5
        {3, 0.0f, 0, 3},                       // level 0 is the base, whatever the growth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.costBase) + " x " + std::to_string(c.growth) + "^" +
                     std::to_string(c.level));
        auto& stat = Stat<SummonPowerStatSO>(1, 1, c.level);
        stat.costBase = c.costBase;
        stat.costIncrementMultiplier = c.growth;
        EXPECT_EQ(stat.GetStatUpgradeCost(SaveLoadManager::LiveRecord()).value, c.price);
    }
    auto& stat = Stat<SummonPowerStatSO>(1, 1, 3);
    stat.costBase = 100;
    stat.costIncrementMultiplier = 1.5f;
    EXPECT_EQ(stat.GetStatUpgradeCostText(SaveLoadManager::LiveRecord()), "338");
}

TEST_F(PlayerStatTest, UpgradeNeedsTheWholePriceAndSpendsIt) {
    engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
    auto& stat = Stat<SummonPowerStatSO>(1, 1, 1);
    stat.statName = "Summon Power";
    stat.costBase = 100;
    stat.costIncrementMultiplier = 1.5f;
    int upgraded = 0, updated = 0;
    PlayerStatDataSO::OnStatUpgraded.Subscribe([&] { ++upgraded; });
    ResourcesManager::OnResourcesUpdated.Subscribe([&] { ++updated; });

    // The price at level 1 is 100 * 1.5 = 150, so 149 is one short.
    record().resources[Key(*gold)] = 149;
    EXPECT_FALSE(stat.CanUpgradeStat(SaveLoadManager::LiveRecord()));
    // Called although the check above said no: UpgradeStat has to refuse by itself and leave
    // level, gold, events and analytics as they were.
    stat.UpgradeStat(ResourcesManager::LiveKeeper());
    EXPECT_EQ(stat.GetStatLevel(SaveLoadManager::LiveRecord()), 1);
    EXPECT_EQ(record().resources.at(Key(*gold)).value, 149);
    EXPECT_EQ(upgraded + updated, 0);
    EXPECT_TRUE(ZTAnalytics::Recorded().empty());

    record().resources[Key(*gold)] = 150;
    ASSERT_TRUE(stat.CanUpgradeStat(SaveLoadManager::LiveRecord()));
    stat.UpgradeStat(ResourcesManager::LiveKeeper());
    EXPECT_EQ(stat.GetStatLevel(SaveLoadManager::LiveRecord()), 2);
    EXPECT_EQ(record().resources.at(Key(*gold)).value, 0);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(updated, 1) << "paid through the resources manager";
    EXPECT_TRUE(saves->IsDirty());
    // The number in the analytics event equals the level after the upgrade, not the one before it.
    EXPECT_EQ(ZTAnalytics::Recorded(),
              (std::vector<ZTAnalytics::DesignEvent>{{"OnStatUpgraded:Summon Power", 2}}));
    EXPECT_EQ(stat.GetStatUpgradeCost(SaveLoadManager::LiveRecord()).value, 225);
}

// The simulator upgrades on a record of its own: that record pays, the live one is untouched.
TEST_F(PlayerStatTest, AnUpgradeThroughAnotherKeeperPaysFromItsRecord) {
    auto& stat = Stat<SummonPowerStatSO>(1, 1, 1);
    stat.costBase = 100;
    record().resources[Key(*gold)] = 1000;
    // Copied after Stat has stored level 1, so both records start at the same level and differ
    // only in the gold set next.
    PlayerData own = record();
    own.resources[Key(*gold)] = 100;
    int marked = 0;
    BareRecordKeeper keeper(own, [&] { ++marked; });

    stat.UpgradeStat(&keeper);
    EXPECT_EQ(stat.GetStatLevel(&own), 2);
    // Ending at exactly 0 means that level 1 costs the base price of 100 here, with the growth
    // factor left at its default.
    EXPECT_EQ(own.resources.at(Key(*gold)).value, 0);
    EXPECT_GT(marked, 0);
    EXPECT_EQ(stat.GetStatLevel(SaveLoadManager::LiveRecord()), 1);
    EXPECT_EQ(record().resources.at(Key(*gold)).value, 1000);
    EXPECT_FALSE(saves->IsDirty());

    stat.UpgradeStat(nullptr);
    EXPECT_EQ(stat.GetStatLevel(&own), 2) << "no keeper, no record: nothing bought";
}

TEST_F(PlayerStatTest, EveryWornEquippableListingTheStatMultipliesIt) {
    auto& power = Stat<SummonPowerStatSO>(10, 0, 0);
    auto& stamina = Stat<StaminaStatSO>(100, 0, 0);
    auto& rare = Make<GradeDataSO>("rare");
    rare.multiplier = 4.6;
    auto& epic = Make<GradeDataSO>("epic");
    epic.multiplier = 21.62;
    // Wearing an item takes two entries: the amount owned, under category and item, and the item's
    // key in the category's slot. A second item of the same category would take over that slot, so
    // the three below use three categories.
    auto wear = [&](const std::string& guid, Category category, GradeDataSO& grade, int amount,
                    std::vector<PlayerStatDataSO*> stats) -> EquippableDataSO& {
        auto& item = Make<EquippableDataSO>(guid);
        item.equippableCategory = category;
        item.equippableGrade = &grade;
        item.multipliedStats = std::move(stats);
        record().unlockedEquippables[category][Key(item)].amount = amount;
        record().equippedEquippables[category] = Key(item);
        return item;
    };
    auto& rod = wear("rod", Category::fishingRod, rare, 3, {&power});
    wear("relic", Category::relic, epic, 1, {&stamina, &power});
    wear("costume", Category::costume, epic, 1, {&stamina});

    // Three copies scale the grade's 4.6 by 1.2, while the single copies below leave 21.62 as it
    // is.
    EXPECT_EQ(rod.StatsMultiplier(SaveLoadManager::LiveRecord()).value, 4.6 * double(1.2f));
    // Rod and relic list this stat, the costume does not. The factors are multiplied with each
    // other before the base, an order that can matter to an exact comparison.
    EXPECT_EQ(power.GetStatValue(0, SaveLoadManager::LiveRecord()).value, 10 * (4.6 * double(1.2f) * 21.62));
    EXPECT_EQ(stamina.GetStatValue(0, SaveLoadManager::LiveRecord()).value, 100 * (21.62 * 21.62));

    // A record of its own (the simulator's) counts its own copies of what it wears.
    PlayerData other = record();
    // Only the copied record gets five rods, which raises the rod's factor from 1.2 to 1.4.
    other.unlockedEquippables[Category::fishingRod][Key(rod)].amount = 5;
    EXPECT_EQ(power.GetStatValue(0, &other).value, 10 * (4.6 * double(1.4f) * 21.62));
}

TEST_F(PlayerStatTest, SuperSummonHitsWithThePullPowerTimesItsFactor) {
    auto& power = Stat<SummonPowerStatSO>(10, 2, 3);
    auto& super = Stat<SuperSummonPowerStatSO>(1.5f, 0, 0);
    // Neither stat points to the other; the config's stat table is what connects them. The result
    // is (10 + 2 * 3) * 1.5 = 24.
    config.playerStats.Add(PlayerStatType::pullPower, &power);
    config.playerStats.Add(PlayerStatType::superPullPower, &super);
    EXPECT_EQ(super.GetSuperPullPower(SaveLoadManager::LiveRecord()).value, 24);
    EXPECT_EQ(super.GetSuperPullPowerText(SaveLoadManager::LiveRecord()), "24");
}

}  // namespace
