#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Simulator/GameSimulator.h"
#include "game/Simulator/SimulationBatch.h"
#include "tests/game/Simulator/SimulatorFixture.h"

namespace {

using EventType = GameSimulator::GraphEventType;

TEST(GameSimulatorFormatTime, WholeMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {
        {0, "0:00"},    {59.9f, "0:59"},    {60, "1:00"},    {125.7f, "2:05"},
        {600, "10:00"}, {3599.5f, "59:59"}, {3725, "62:05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameSimulator::FormatTime(seconds), text) << seconds;
}

class GameSimulatorTest : public SimulatorFixture {};

TEST_F(GameSimulatorTest, GreedyBuyerTakesTheLowestLevelFirstAndReSortsAfterEachPurchase) {
    struct Case {
        const char* name;
        int power, stamina, recovery;  // levels before
        double coins;
        bool firstUpgrade;
        int powerAfter, staminaAfter, recoveryAfter;
        double coinsAfter;
        float seconds;
    };
    // Costs are 10 · 2^level. The acquisition and super stats cost 1 and are never bought.
    const Case cases[] = {
        {"three affordable, record order at equal levels", 0, 0, 0, 30, true, 1, 1, 1, 0, 2.0f},
        {"after a purchase the other level-0 stat comes first", 0, 0, 5, 30, true, 1, 1, 5, 10, 1.5f},
        {"lowest level first even when a higher one is listed first", 2, 0, 1, 35, true, 2, 2, 1, 5, 1.5f},
        {"a later purchase of the step costs half", 0, 3, 3, 10, false, 1, 3, 3, 0, 0.5f},
        {"nothing affordable", 1, 1, 1, 19, true, 1, 1, 1, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData& record = Fresh();
        record.playerStatsLevel[power->GetSave()] = c.power;
        record.playerStatsLevel[stamina->GetSave()] = c.stamina;
        record.playerStatsLevel[recovery->GetSave()] = c.recovery;
        Held(gold) = c.coins;
        simulator->UpgradeStats(c.firstUpgrade);
        EXPECT_EQ(Level(power), c.powerAfter);
        EXPECT_EQ(Level(stamina), c.staminaAfter);
        EXPECT_EQ(Level(recovery), c.recoveryAfter);
        EXPECT_DOUBLE_EQ(static_cast<double>(Held(gold)), c.coinsAfter);
        EXPECT_FLOAT_EQ(simulator->playerStat.playTime, c.seconds);
        EXPECT_EQ(Level(goldGain) + Level(expGain), 0);
    }
}

TEST_F(GameSimulatorTest, TapThatRunsOutOfStaminaDealsItsShareAndTheStepEndsRecovered) {
    Fresh();
    recovery->statValueBase = 0;
    power->statValueBase = 4;  // below the first object's 5 hit points: no challenge
    simulator->playerStat.stamina = 3;
    simulator->SimulateStep();
    EXPECT_DOUBLE_EQ(static_cast<double>(simulator->playerStat.creatureHp), 3.0);  // 4 × 3/4
    EXPECT_EQ(simulator->playerStat.playerState, GameSimulator::PlayerState::normal);
    EXPECT_DOUBLE_EQ(static_cast<double>(simulator->playerStat.stamina), 10.0);  // half of 20
    EXPECT_FLOAT_EQ(simulator->playerStat.playTime, 1.0f);                       // the tap alone

    // With stamina to spare, recovery adds speed × the step's time, capped at the maximum.
    recovery->statValueBase = 3;
    simulator->playerStat.stamina = 15;
    simulator->playerStat.creatureHp = 0;
    simulator->SimulateStep();  // power 4 spent, 1 s, +3
    EXPECT_DOUBLE_EQ(static_cast<double>(simulator->playerStat.stamina), 14.0);
    simulator->playerStat.stamina = 19;
    simulator->RecoverStamina(10);
    EXPECT_DOUBLE_EQ(static_cast<double>(simulator->playerStat.stamina), 20.0);
}

TEST_F(GameSimulatorTest, ChallengeWhenOneTapDestroysTheObjectBeforeTheTap) {
    Fresh();
    power->statValueBase = 5;  // exactly the first object's hit points
    simulator->upgradePlayerLevel = false;
    simulator->SimulateStep();
    const PlayerData& record = simulator->playerData;
    EXPECT_EQ(record.selectedObject, Key(*objects[1]));
    EXPECT_EQ(record.unlockedObjects.at(Key(*objects[0])).challengeLevel, 1);
    EXPECT_EQ(record.unlockedObjects.at(Key(*objects[1])).challengeLevel, 0);
    const auto unlocked = Points(EventType::creatureUnlocked);
    ASSERT_EQ(unlocked.size(), 1u);  // the time-0 point comes from a whole run only
    EXPECT_EQ(unlocked[0].eventName, "2");
    EXPECT_FLOAT_EQ(unlocked[0].eventTime, 30.0f);
    // Two payouts of object 1 (gold 8, exp 3) and the boss's 100 gems, minus nothing spent yet;
    // the tap then hit object 1 (10 hit points) for 5.
    EXPECT_DOUBLE_EQ(static_cast<double>(Held(exp)), 6.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(simulator->playerStat.creatureHp), 5.0);
    EXPECT_EQ(simulator->playerStat.summonedCreatures, 0);
    // The object-challenge mission was claimed (20 gems, 5 s) and opened the beam box (50 gems, 10 s).
    EXPECT_EQ(record.missions.at(Key<MissionDataSO>(*config.missions.at(MissionType::objectChallenge)))
                  .claimedValue,
              1);
    EXPECT_EQ(simulator->playerStat.beamBoxesOpened, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(Held(gems)), 70.0);
    EXPECT_FLOAT_EQ(simulator->playerStat.playTime, 30 + 5 + 10 + 1);
}

TEST_F(GameSimulatorTest, ExperienceTurnsIntoLevelsWithAPointEach) {
    Fresh();
    simulator->playerStat.playTime = 12;
    Held(exp) = 65;  // 20 for level 1, 40 for level 2, 5 left
    simulator->UpdatePlayerLevel(exp);
    EXPECT_EQ(simulator->playerData.playerLevel, 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(Held(exp)), 5.0);
    const auto levels = Points(EventType::playerLevel);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].eventName, "2");

    simulator->upgradePlayerLevel = false;
    Held(exp) = 1000;
    simulator->UpdatePlayerLevel(exp);
    EXPECT_EQ(simulator->playerData.playerLevel, 2);

    // An empty experience table costs nothing per level: no endless levelling.
    simulator->upgradePlayerLevel = true;
    config.playerExperience.clear();
    simulator->UpdatePlayerLevel(exp);
    EXPECT_EQ(simulator->playerData.playerLevel, 2);
}

TEST_F(GameSimulatorTest, PlaytimeMissionRefreshesOncePerSimulatedMinute) {
    Fresh();
    const MissionDataSO& playtime = *config.missions.at(MissionType::playtime);
    simulator->playtimeMissionTimer = 59.5f;
    simulator->RefreshMission(MissionType::playtime);
    EXPECT_EQ(playtime.CurrentValue(&simulator->playerData), 0);
    simulator->playtimeMissionTimer = 130;
    simulator->RefreshMission(MissionType::playtime);
    EXPECT_EQ(playtime.CurrentValue(&simulator->playerData), 1);
    EXPECT_FLOAT_EQ(simulator->playtimeMissionTimer, 70.0f);
}

TEST_F(GameSimulatorTest, ClaimsChainThroughBoxOpeningsAndBoxesOpenInTurn) {
    Fresh();
    simulator->randomSeed = 3;
    Held(gems) = 1000;
    // Five destroyed objects: the destroy mission pays and opens a box, whose mission then counts.
    auto& destroy = *config.missions.at(MissionType::objectsDestroy);
    simulator->playerData.missions[Key<MissionDataSO>(destroy)].currentValue = 4;
    simulator->RefreshMission(MissionType::objectsDestroy);
    EXPECT_EQ(simulator->playerStat.beamBoxesOpened, 1);
    EXPECT_EQ(simulator->playerStat.costumeBoxesOpened, 0);
    for (int i = 0; i < 2; ++i) simulator->OpenBox();
    // The third prize pays the box mission, whose claim opens a fourth box on the spot.
    EXPECT_EQ(simulator->playerStat.beamBoxesOpened, 2);
    EXPECT_EQ(simulator->playerStat.costumeBoxesOpened, 2);
    const auto& boxMission = *config.missions.at(MissionType::randomBoxOpen);
    EXPECT_EQ(boxMission.CurrentValue(&simulator->playerData), 4);
    EXPECT_EQ(boxMission.ClaimedValue(&simulator->playerData), 3);

    // Boxes open in strict turn, 0, 1, 0: an unaffordable box blocks the other one.
    config.missions.at(MissionType::randomBoxOpen)->nextMissionStep = 1000;  // no claim opens a box
    Fresh();
    simulator->graphEvents = {};
    Held(gems) = 49;
    simulator->OpenBox();
    EXPECT_EQ(simulator->playerStat.beamBoxesOpened + simulator->playerStat.costumeBoxesOpened, 0);
    EXPECT_EQ(simulator->playerStat.boxToOpenIndex, 0);
    Held(gems) = 50;
    simulator->OpenBox();
    EXPECT_EQ(simulator->playerStat.boxToOpenIndex, 1);
    Held(gems) = 49;  // one short of the costume box, now in turn
    for (int i = 0; i < 3; ++i) simulator->OpenBox();
    EXPECT_EQ(simulator->playerStat.beamBoxesOpened, 1);
    EXPECT_EQ(simulator->playerStat.costumeBoxesOpened, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Held(gems)), 49.0);
    Held(gems) = 100;
    simulator->OpenBox();
    simulator->OpenBox();
    EXPECT_EQ(simulator->playerStat.beamBoxesOpened, 2);
    EXPECT_EQ(simulator->playerStat.costumeBoxesOpened, 1);
    EXPECT_EQ(simulator->playerStat.boxToOpenIndex, 1);
    EXPECT_EQ(Points(EventType::beamUnlocked).size(), 2u);
    EXPECT_EQ(Points(EventType::costumeUnlocked).size(), 1u);
    EXPECT_FLOAT_EQ(simulator->playerStat.playTime, 30.0f);  // three boxes at 10 s
}

TEST_F(GameSimulatorTest, AFifthCopyFromABoxCombinesAndTheCheckRepeats) {
    // Only the first grade can drop yet.
    grades[1]->minBoxesOpenedToUnlock = grades[2]->minBoxesOpenedToUnlock = 1000;
    PlayerData& record = Fresh();
    auto& rodsOwned = record.unlockedEquippables[Category::fishingRod];
    rodsOwned[Key(*rods[0])].amount = 4;
    rodsOwned[Key(*rods[1])].amount = 4;
    Held(gems) = 50;
    simulator->OpenBox();
    EXPECT_EQ(rodsOwned.at(Key(*rods[0])).amount, 0);
    EXPECT_EQ(rodsOwned.at(Key(*rods[1])).amount, 0);
    EXPECT_EQ(rodsOwned.at(Key(*rods[2])).amount, 1);
    EXPECT_EQ(simulator->combines, 2);
    EXPECT_EQ(Points(EventType::beamUnlocked).back().eventName, "Common");
    // Combining equips nothing, and the drawn copy is not the best one owned.
    EXPECT_EQ(record.equippedEquippables.at(Category::fishingRod), Key(*rods[0]));
}

TEST_F(GameSimulatorTest, FiveCopiesCombineIntoTheNextGradeUntilNoneHasFive) {
    PlayerData& record = Fresh();
    auto& rodsOwned = record.unlockedEquippables[Category::fishingRod];
    rodsOwned[Key(*rods[0])].amount = 10;
    rodsOwned[Key(*rods[1])].amount = 3;
    rodsOwned[Key(*rods[2])].amount = 5;  // the last grade has nothing to combine into
    simulator->CombineEquippables(rodsOwned);
    EXPECT_EQ(rodsOwned.at(Key(*rods[0])).amount, 0);
    EXPECT_EQ(rodsOwned.at(Key(*rods[1])).amount, 0);  // 3 + 2 = 5, combined in turn
    EXPECT_EQ(rodsOwned.at(Key(*rods[2])).amount, 6);
    EXPECT_EQ(simulator->combines, 3);
    EXPECT_EQ(record.equippedEquippables.at(Category::fishingRod),
              Key(*rods[0]));  // combining equips nothing
}

TEST_F(GameSimulatorTest, WholeRunOnItsOwnRecord) {
    for (bool gemsSpent : {true, false}) {
        SCOPED_TRACE(gemsSpent ? "gems spent" : "no gems");
        simulator->spendGems = gemsSpent;
        simulator->randomSeed = 11;
        simulator->SimulateSteps();
        const GameSimulator::PlayerStat& stat = simulator->playerStat;
        EXPECT_TRUE(stat.simulationComplete);
        // The three objects unlock long before ten minutes; the run stops there.
        EXPECT_EQ(simulator->UnlockedObjectsCount(), 3);
        EXPECT_LT(stat.playTime, 600);
        const auto unlocked = Points(EventType::creatureUnlocked);
        ASSERT_EQ(unlocked.size(), 3u);
        EXPECT_EQ(unlocked[0].eventName, "1");
        EXPECT_EQ(unlocked[0].eventTime, 0);
        EXPECT_EQ(Points(EventType::beamUnlocked).front().eventName, "Common");
        EXPECT_EQ(Points(EventType::playerLevel).front().eventName, "0");
        EXPECT_EQ(Points(EventType::beamUnlocked).size(), 1u + stat.beamBoxesOpened);
        EXPECT_EQ(Points(EventType::costumeUnlocked).size(), 1u + stat.costumeBoxesOpened);
        if (gemsSpent) {
            EXPECT_GT(stat.beamBoxesOpened, 0);
            EXPECT_LE(stat.beamBoxesOpened - stat.costumeBoxesOpened, 1);
            EXPECT_GE(stat.beamBoxesOpened - stat.costumeBoxesOpened, 0);
        } else {
            EXPECT_EQ(stat.beamBoxesOpened + stat.costumeBoxesOpened, 0);
        }
        EXPECT_EQ(Level(goldGain) + Level(expGain), 0);
        EXPECT_NE(simulator->resultLog.find("Simulation result: \nPlay Time(m): "), std::string::npos);
        EXPECT_NE(simulator->resultLog.find("\nUnlocked creatures: 3"), std::string::npos);
    }
    EXPECT_EQ(record(), PlayerData{}) << "the live record was touched";

    // A budget too short for the boss fights ends the run on time.
    simulator->maxSimulateTimeMinutes = 1;
    objects[2]->baseDefense = 1e9f;
    simulator->SimulateSteps();
    EXPECT_GE(simulator->playerStat.playTime, 60);
    EXPECT_LT(simulator->playerStat.playTime, 60 + 30 + 5 + 10 + 5);
}

// A run keeps stat values, prices and rewards while nothing they read moves; every change of
// levels, owned and worn items and player level must show, in this run and the next.
TEST_F(GameSimulatorTest, AWholeRunPlaysTheSameWhetherItKeepsValuesOrNot) {
    const auto play = [&](bool keep) {
        simulator->keepRunValues = keep;
        simulator->playtimeMissionTimer = 0;  // carried from run to run, as the component keeps it
        simulator->SimulateSteps();
        return std::make_tuple(simulator->graphEvents, simulator->playerData, simulator->resultLog,
                               static_cast<double>(simulator->playerStat.stamina),
                               static_cast<double>(simulator->playerStat.creatureHp), simulator->combines,
                               simulator->playerStat.beamBoxesOpened);
    };
    objects[2]->baseDefense = 1e6f;  // every run plays its whole budget
    // Worn items and levels that move the stats, and levels that claim nothing on their own.
    for (int g = 0; g < 3; ++g) {
        grades[g]->multiplier = 1.5 + g;
        rods[g]->multipliedStats = {power, goldGain};
        costumes[g]->multipliedStats = {stamina, recovery};
    }
    config.playerExperience = {20, 40, 60, 80, 120, 160, 240, 320, 480, 640};
    config.missions.at(MissionType::playerLevel)->nextMissionStep = 100;
    for (const auto& [seed, minutes] : {std::pair{3, 5}, std::pair{11, 20}, std::pair{29, 60}}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(minutes) + " min");
        simulator->randomSeed = static_cast<std::uint64_t>(seed);
        simulator->maxSimulateTimeMinutes = minutes;
        const auto kept = play(true);
        EXPECT_EQ(kept, play(false));
        EXPECT_GT(std::get<5>(kept) + std::get<6>(kept), 0) << "no box opened: the items' paths went untried";
    }
    // A design number changed between runs is read afresh by the next run.
    power->statValueBase *= 3;
    const auto kept = play(true);
    EXPECT_EQ(kept, play(false));
}

TEST_F(GameSimulatorTest, RunsDependOnSeedAndIndexOnlyNotOnThreads) {
    simulator->maxSimulateTimeMinutes = 3;
    objects[2]->baseDefense = 1e6f;  // keeps every run going for the whole budget
    simulator->randomSeed = 5;
    const auto one = SimulationBatch::Run(*simulator, 12, 1);
    const auto many = SimulationBatch::Run(*simulator, 12, 5);
    // On three threads the caller lends, each run is handed back in its slot.
    std::vector<SimulationRun> lent(12);
    std::vector<int> indices(12);
    std::iota(indices.begin(), indices.end(), 0);
    int workers = 0;
    SimulationBatch::ForEach(
        *simulator, indices, 3, [&](std::size_t slot, SimulationRun&& run) { lent[slot] = std::move(run); },
        {},
        [&](int count, const std::function<void(int)>& job) {
            workers = count;
            std::vector<std::thread> threads;
            for (int w = 0; w < count; ++w) threads.emplace_back(job, w);
            for (std::thread& t : threads) t.join();
        });
    EXPECT_EQ(workers, 3);
    ASSERT_EQ(one.size(), 12u);
    bool differ = false;
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].graphEvents, many[i].graphEvents) << "run " << i;
        EXPECT_EQ(one[i].resultLog, many[i].resultLog) << "run " << i;
        EXPECT_EQ(one[i].graphEvents, lent[i].graphEvents) << "run " << i;
        EXPECT_EQ(lent[i].runIndex, static_cast<int>(i));
        differ = differ || !(one[i].graphEvents == one[0].graphEvents);
    }
    EXPECT_TRUE(differ) << "every run drew the same prizes";

    // The scene's hundred clones run the same streams.
    simulator->MultipleSimulations();
    engine::GameObject* parent = engine::GameObject::Find("SimulationParent");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->transform().childCount(), GameSimulator::multipleSimulationsCount);
    const GameSimulator* clone = parent->transform().GetChild(7)->gameObject()->GetComponent<GameSimulator>();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->playerStat.simulationComplete);
    EXPECT_EQ(clone->graphEvents, one[7].graphEvents);
}

}  // namespace
