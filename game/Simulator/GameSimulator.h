#pragma once
// Plays the game by itself in fast time, on a record of its own built from the design data,
// so designers can see how quickly a player progresses with the current numbers. It drives
// the live rules of the design classes, always handing them its own record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatType.h"
#include "game/Simulator/SimulationRandom.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SDictionary.h"

class EnemyDataSO;
class GameDesignSO;
class PlayerStatDataSO;
class ResourceDataSO;

class GameSimulator : public engine::Component {
public:
    enum class PlayerState : std::int32_t { normal = 0, exhaust = 1 };
    enum class GraphEventType : std::int32_t {
        creatureUnlocked = 0,
        beamUnlocked = 1,
        costumeUnlocked = 2,
        playerLevel = 3
    };

    struct PlayerStat {
        float playTime = 0;
        BigNumber stamina;
        BigNumber creatureHp;  // power gathered on the current object, counting up from 0
        PlayerState playerState = PlayerState::normal;
        std::int32_t summonedCreatures = 0;
        std::int32_t tapsCounter = 0;
        bool simulationComplete = false;
        std::int32_t boxToOpenIndex = 0;
        std::int32_t beamBoxesOpened = 0;
        std::int32_t costumeBoxesOpened = 0;
    };

    struct GraphPoint {
        float eventTime = 0;
        std::string eventName;
        bool operator==(const GraphPoint&) const = default;
    };

    static constexpr int multipleSimulationsCount = 100;
    static constexpr float bossFightTimeCost = 30;
    static constexpr float playtimeMissionPeriod = 60;

    std::int32_t maxSimulateTimeMinutes = 10;
    float tapTimeCost = 1;
    float firstUpgradeTimeCost = 1;
    float sequentialUpgradeTimeCost = 0.5f;
    float summonCompleteTimeCost = 0.5f;
    // Kept for the designers: leaving exhaustion charges no play time, as the numbers were
    // balanced that way.
    float exitExhaustTimeCost = 0.25f;
    float claimMissionTimeCost = 5;
    float openBoxTimeCost = 10;
    float normalizedStaminaAfterExhaust = 0.5f;
    GameDesignSO* gameDesignSO = nullptr;
    ResourceDataSO* coinsData = nullptr;
    bool spendGems = true;
    bool upgradePlayerLevel = true;
    PlayerData playerData;
    PlayerStat playerStat;
    float playtimeMissionTimer = 0;
    SDictionary<GraphEventType, std::vector<GraphPoint>> graphEvents;

    // A run draws from the stream (randomSeed, runIndex) alone.
    std::uint64_t randomSeed = 0;
    std::int32_t runIndex = 0;
    // Off for runs on worker threads: the engine's log is for the main thread only.
    bool writeToLog = true;
    // On, a whole run keeps the values its steps ask again (stat values, prices, rewards)
    // until something they read moves; off, each is worked out afresh. The results are the same.
    bool keepRunValues = true;
    // The result line of the last run, also written to the log.
    std::string resultLog;
    std::int32_t combines = 0;

    // The settings above (not the run's state) of `other`, as a clone starts with them.
    void CopySettingsFrom(const GameSimulator& other);

    BigNumber SummonPower();
    BigNumber StaminaMax();
    BigNumber StaminaConsumption() { return SummonPower() * 1; }
    BigNumber StaminaRecoverySpeed();
    EnemyDataSO* creatureData() const;
    int UnlockedObjectsCount() const { return playerData.unlockedObjects.Count(); }

    void SimulateSteps();
    // Clones this object a hundred times under a new "SimulationParent" and runs each clone,
    // clone i on the stream (randomSeed, i).
    void MultipleSimulations();

    void ResetPlayerData();
    void SimulateStep();
    void UpgradeStats(bool firstUpgrade);
    void TryChallenge() {}
    void Challenge();
    void Tap();
    void RecoverStamina(float stepPlayTime);
    void CreatureSummonStep(BigNumber summonPower);
    void CreatureSummoned();
    void GetRewards(const SDictionary<ResourceDataSO*, BigNumber>& rewards);
    void UpdatePlayerLevel(ResourceDataSO* expResourceData);
    void RefreshMission(MissionDataSO::MissionType missionType);
    void OpenBox();
    void CombineEquippables(PlayerData::EquippableMap& unlockedEquippables);
    void AddGraphEvent(GraphEventType eventType, float eventTime, const std::string& eventName);

    // Graphs are drawn by the design tool.
    void DrawGraph(GraphEventType graphEventType, engine::Vector3 origin, float graphWidth,
                   float graphHeight) {}

    // "m:ss" of whole minutes and whole seconds: 125.7 gives "2:05".
    static std::string FormatTime(float timeSeconds);

    // Faults of `config` that stop a run, each naming the field; empty when it can be simulated.
    static std::vector<std::string> CheckDesign(const GameDesignSO& config, const ResourceDataSO* coinsData);

private:
    BigNumber StatValue(PlayerStatType statType);
    // The stat's value for the record; kept while a whole run plays and nothing it reads moved.
    BigNumber StatValueOf(const PlayerStatDataSO* stat);
    // The object's rewards per summon; kept while a whole run plays.
    const SDictionary<ResourceDataSO*, BigNumber>& RewardsOf(const EnemyDataSO* object);
    // Called after each change to what a stat reads: levels, owned and worn equippables,
    // the player's level.
    void StatsMoved() { ++run_.statsVersion; }
    BigNumber& Coins();
    SimulationRandom random_;

    // While SimulateSteps plays a run, nothing but the run touches the design or the record,
    // so what each step asks again is worked out once. Steps called one by one (as the
    // designers' tests do, changing numbers in between) work everything out afresh.
    struct RunCache {
        bool on = false;
        std::uint64_t statsVersion = 0;
        struct Stat {
            const PlayerStatDataSO* stat = nullptr;
            std::uint64_t version = 0;
            BigNumber value;
        };
        std::vector<Stat> stats;
        // The buyable stats by their place in playerStatsLevel, with the cost at a level.
        struct Buyable {
            PlayerStatDataSO* stat = nullptr;
            std::size_t entry = 0;
            std::int32_t costLevel = -1;
            BigNumber cost;
        };
        bool buyableFound = false;
        std::vector<Buyable> buyable;
        std::vector<std::size_t> order;
        const EnemyDataSO* rewardsOf = nullptr;
        SDictionary<ResourceDataSO*, BigNumber> rewards;
    };
    RunCache run_;
};
