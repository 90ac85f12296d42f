/*
 * Builds a complete small game design in memory and puts a simulator on top of it. SetUp fills the
 * config in order of dependency: currencies first, then the stats that cost gold, then objects,
 * boss, grades, items, boxes and missions, and last the simulator that reads them. Tests change
 * the design through the pointers kept here, call Fresh for a clean record, run single steps and
 * read the outcome through Level, Held and Points. The base fixture owns the assets, so the
 * pointers here own nothing.
 */
#pragma once
// A tiny design for the simulators: three objects (hit points 5, 10, 20), the seven stats, gold,
// experience and gems, two boxes (beam, costume) over three grades, and one mission per type.
// The scene also holds a live save record that no simulator run may touch.
#include <string>
#include <vector>

#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/DestroyObjectMissionDataSO.h"
#include "game/Data/Missions/LevelMissionDataSO.h"
#include "game/Data/Missions/ObjectChallengeMissionDataSO.h"
#include "game/Data/Missions/PlayTimeMissionDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Data/Missions/WatchAdsMissionDataSO.h"
#include "game/Data/PlayerStats/ExpAcquisitionStatSO.h"
#include "game/Data/PlayerStats/GoldAcquisitionStatSO.h"
#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "game/Simulator/GameSimulator.h"
#include "tests/game/SceneFixture.h"

// GoogleTest constructs a new fixture for each test, so the lists start empty and a design number
// changed by one test does not reach the next.
class SimulatorFixture : public SceneFixture {
protected:
    using Category = EquippableDataSO::EquippableCategory;
    using MissionType = MissionDataSO::MissionType;

    // Needs gold to exist already, since it becomes the upgrade currency. With the multiplier of 2
    // the price doubles per level: a base of 10 gives 10, 20, 40.
    template <class T>
    T& Stat(PlayerStatType type, const std::string& guid, float base, float increment, int costBase) {
        T& stat = Make<T>(guid);
        stat.statName = guid;
        stat.statValueBase = base;
        stat.statUpgradeIncrement = increment;
        stat.costBase = costBase;
        stat.costIncrementMultiplier = 2;
        stat.statUpgradeResource = gold;
        config.playerStats[type] = &stat;
        return stat;
    }

    // Needs gems to exist already. The config holds one mission per type, so a second call with
    // the same type replaces the first.
    template <class T>
    T& Mission(MissionType type, const std::string& guid, int step, int reward) {
        T& m = Make<T>(guid);
        m.rewardCurrency = gems;
        m.rewardAmount = reward;
        m.nextMissionStep = step;
        config.missions[type] = &m;
        return m;
    }

    void SetUp() override {
        // Must run first: it creates the registry to which Make adds savable assets.
        SceneFixture::SetUp();
        gold = &Make<ResourceDataSO>("gold");
        exp = &Make<ResourceDataSO>("exp");
        gems = &Make<ResourceDataSO>("gems");
        config.resources[gold] = 100;  // start amounts the simulator ignores
        config.resources[exp] = 0;
        config.resources[gems] = 10;

        power = &Stat<SummonPowerStatSO>(PlayerStatType::pullPower, "power", 1, 5, 10);
        Stat<SuperSummonPowerStatSO>(PlayerStatType::superPullPower, "superPower", 1, 1, 1);
        Stat<SuperSummonProbabilityStatSO>(PlayerStatType::superPullProbability, "superChance", 0, 1, 1);
        stamina = &Stat<StaminaStatSO>(PlayerStatType::stamina, "stamina", 20, 5, 10);
        recovery = &Stat<StaminaRecoveryStatSO>(PlayerStatType::staminaRecovery, "recovery", 2, 1, 10);
        // At a price of 1 against 10 for power, stamina and recovery, these would be the cheapest
        // purchase, so a buyer that wrongly considered them would show up as a level above 0.
        goldGain = &Stat<GoldAcquisitionStatSO>(PlayerStatType::goldAcquisition, "goldGain", 1, 0.5f, 1);
        expGain = &Stat<ExpAcquisitionStatSO>(PlayerStatType::expAcquisition, "expGain", 1, 0.5f, 1);
        // Currency and stat point at each other, so this link has to wait until both exist.
        gold->acquisitionStat = goldGain;
        exp->acquisitionStat = expGain;
        // Level 1 costs 20 and level 2 costs 40: 65 experience buys both and leaves 5.
        config.playerExperience = {20, 40};

        // Hit points and gold double from one object to the next (5, 10, 20 and 4, 8, 16), while
        // experience stays at 3 because its factor is 1.
        for (int i = 0; i < 3; ++i) {
            EnemyDataSO& o = Make<EnemyDataSO>("object" + std::to_string(i));
            o.enemyName = "Object " + std::to_string(i);
            o.baseDefense = 5;
            o.defenseGrowFactor = 2;
            o.attackCount = 3;
            o.baseRewards[gold] = 4;
            o.rewardsGrowFactor[gold] = 2;
            o.baseRewards[exp] = 3;
            o.rewardsGrowFactor[exp] = 1;
            objects.push_back(&o);
        }
        // Both lists point at the same assets, so a test that edits objects[2] edits the design
        // the simulator reads.
        config.objects = objects;
        boss = &Make<BossFightChallengeSO>("boss");
        boss->bossHp = 7;  // 7 / 3 creatures: two payouts of the next object's rewards
        boss->rewards[gems] = 100;
        config.challengesData[MatchMode::bossFight] = {boss};

        const char* gradeNames[] = {"Common", "Rare", "Epic"};
        const float chances[] = {60, 30, 10};
        for (int g = 0; g < 3; ++g) {
            GradeDataSO& grade = Make<GradeDataSO>(gradeNames[g]);
            grade.gradeName = gradeNames[g];
            grade.gradeLevel = g;
            grade.chanceToUnlock = chances[g];
            grades.push_back(&grade);
            // One rod and one costume per grade, added in grade order, so index g means the same
            // grade in grades, rods and costumes.
            for (Category c : {Category::fishingRod, Category::costume}) {
                EquippableDataSO& e = Make<EquippableDataSO>((c == Category::fishingRod ? "rod" : "costume") +
                                                             std::to_string(g));
                e.equippableCategory = c;
                e.equippableGrade = &grade;
                (c == Category::fishingRod ? rods : costumes).push_back(&e);
            }
        }
        config.equippables[Category::fishingRod] = rods;
        config.equippables[Category::costume] = costumes;
        // The order matters: the rod box takes index 0 and the costume box index 1, and the
        // simulator opens them in that turn.
        for (Category c : {Category::fishingRod, Category::costume}) {
            EquippableRandomBoxSO& box =
                Make<EquippableRandomBoxSO>(c == Category::fishingRod ? "rodBox" : "costumeBox");
            box.category = c;
            // Tests rely on the 50 as the price of a box: 49 gems open nothing, 50 open one.
            box.randomBoxes = {{gems, 0, 1}, {gems, 50, 1}};
            config.randomBoxes.push_back(&box);
        }

        Mission<LevelMissionDataSO>(MissionType::playerLevel, "levelMission", 1, 20);
        Mission<ObjectChallengeMissionDataSO>(MissionType::objectChallenge, "challengeMission", 1, 20);
        Mission<DestroyObjectMissionDataSO>(MissionType::monsterEvolution, "evolutionMission", 1000, 0);
        // The reward of 50 gems is the price of one box, so the fifth destroyed object pays for an
        // opening.
        Mission<DestroyObjectMissionDataSO>(MissionType::objectsDestroy, "destroyMission", 5, 50);
        // The third opened box pays for a fourth in the same way, which lets a test follow a chain
        // of claims.
        Mission<RandomBoxOpenMissionDataSO>(MissionType::randomBoxOpen, "boxMission", 3, 50);
        Mission<WatchAdsMissionDataSO>(MissionType::watchAds, "adsMission", 1, 0);
        Mission<PlayTimeMissionDataSO>(MissionType::playtime, "playtimeMission", 1, 10);

        simulator = engine::GameObject::Create("GameSimulator")->AddComponent<GameSimulator>();
        // The same object the base class gave to GameDesign, so both routes see one design.
        simulator->gameDesignSO = &config;
        simulator->coinsData = gold;
        simulator->writeToLog = false;
    }

    // The simulator's record after a reset, for tests of single steps.
    PlayerData& Fresh() {
        simulator->ResetPlayerData();
        // Clearing the run state also clears stamina, so the refill to the maximum (20 in this
        // design) has to come after it.
        simulator->playerStat = {};
        simulator->playerStat.stamina = simulator->StaminaMax();
        return simulator->playerData;
    }
    int Level(const PlayerStatDataSO* stat) {
        return simulator->playerData.playerStatsLevel.at(stat->GetSave());
    }
    // A reference into the simulator's own record, so tests can set an amount as well as read it;
    // the live one is reached through record().
    BigNumber& Held(const ResourceDataSO* r) { return simulator->playerData.resources[r->GetSave()]; }
    std::vector<GameSimulator::GraphPoint> Points(GameSimulator::GraphEventType type) {
        // A type without points gives a null pointer, turned into an empty list here. The result
        // is a copy, so it stays as it was when the simulator goes on.
        const auto* points = simulator->graphEvents.TryGet(type);
        return points ? *points : std::vector<GameSimulator::GraphPoint>{};
    }

    ResourceDataSO *gold = nullptr, *exp = nullptr, *gems = nullptr;
    PlayerStatDataSO *power = nullptr, *stamina = nullptr, *recovery = nullptr, *goldGain = nullptr,
                     *expGain = nullptr;
    std::vector<EnemyDataSO*> objects;
    BossFightChallengeSO* boss = nullptr;
    std::vector<GradeDataSO*> grades;
    std::vector<EquippableDataSO*> rods, costumes;
    GameSimulator* simulator = nullptr;
};
