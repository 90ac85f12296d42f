/*
 * Plays the game's progression on its own PlayerData to measure how fast a design lets a player
 * advance. Each step greedily buys upgrades, takes the boss fight that unlocks the next object,
 * taps once and recovers stamina, while playTime grows by a cost per action instead of by a clock.
 * Summons and fights pay rewards, experience raises the player level, and claimed missions lead to
 * boxes whose prizes join the record. During a run a cache keeps stat values, prices and rewards,
 * so code that changes the record has to report it through StatsMoved. CheckDesign lists what a
 * configuration lacks for such a run.
 */
#include "game/Simulator/GameSimulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/ObjectChallengeMissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "game/Utility/GameDesign.h"

namespace {

using Category = EquippableDataSO::EquippableCategory;

const char* StatTypeName(PlayerStatType type) {
    switch (type) {
        case PlayerStatType::pullPower:
            return "pullPower";
        case PlayerStatType::superPullPower:
            return "superPullPower";
        case PlayerStatType::superPullProbability:
            return "superPullProbability";
        case PlayerStatType::stamina:
            return "stamina";
        case PlayerStatType::staminaRecovery:
            return "staminaRecovery";
        case PlayerStatType::goldAcquisition:
            return "goldAcquisition";
        case PlayerStatType::expAcquisition:
            return "expAcquisition";
    }
    // Reached only by a value outside the cases above, such as an integer cast to the enum.
    return "?";
}

const char* MissionTypeName(MissionDataSO::MissionType type) {
    using T = MissionDataSO::MissionType;
    switch (type) {
        case T::playerLevel:
            return "playerLevel";
        case T::objectChallenge:
            return "objectChallenge";
        case T::monsterEvolution:
            return "monsterEvolution";
        case T::objectsDestroy:
            return "objectsDestroy";
        case T::randomBoxOpen:
            return "randomBoxOpen";
        case T::watchAds:
            return "watchAds";
        case T::playtime:
            return "playtime";
    }
    return "?";
}

// The greedy buyer leaves these alone: only power, stamina and its recovery are ever bought.
bool NeverBought(const PlayerStatDataSO* stat) {
    // StatType() may be empty; an empty one equals none of these, so a stat without a type counts
    // as buyable.
    const std::optional<PlayerStatType> type = stat->StatType();
    return type == PlayerStatType::expAcquisition || type == PlayerStatType::goldAcquisition ||
           type == PlayerStatType::superPullPower || type == PlayerStatType::superPullProbability;
}

// Null when the ladder is missing or empty, or when its first entry is another kind of challenge;
// later entries are not searched.
BossFightChallengeSO* FirstBossFight(const GameDesignSO& config) {
    const auto* ladder = config.challengesData.TryGet(MatchMode::bossFight);
    if (!ladder || ladder->empty()) return nullptr;
    return dynamic_cast<BossFightChallengeSO*>(ladder->front());
}

std::string GradeName(const EquippableDataSO* equippable) {
    return equippable && equippable->equippableGrade ? equippable->equippableGrade->gradeName : std::string();
}

}  // namespace

// Player data, counters and graph events are left out, because SimulateSteps starts them afresh.
void GameSimulator::CopySettingsFrom(const GameSimulator& other) {
    maxSimulateTimeMinutes = other.maxSimulateTimeMinutes;
    tapTimeCost = other.tapTimeCost;
    firstUpgradeTimeCost = other.firstUpgradeTimeCost;
    sequentialUpgradeTimeCost = other.sequentialUpgradeTimeCost;
    summonCompleteTimeCost = other.summonCompleteTimeCost;
    exitExhaustTimeCost = other.exitExhaustTimeCost;
    claimMissionTimeCost = other.claimMissionTimeCost;
    openBoxTimeCost = other.openBoxTimeCost;
    normalizedStaminaAfterExhaust = other.normalizedStaminaAfterExhaust;
    gameDesignSO = other.gameDesignSO;
    coinsData = other.coinsData;
    spendGems = other.spendGems;
    upgradePlayerLevel = other.upgradePlayerLevel;
    playtimeMissionTimer = other.playtimeMissionTimer;
    randomSeed = other.randomSeed;
    runIndex = other.runIndex;
    writeToLog = other.writeToLog;
    keepRunValues = other.keepRunValues;
}

// A stat the design lacks, or lists as null, reads as 0 instead of failing.
BigNumber GameSimulator::StatValue(PlayerStatType statType) {
    PlayerStatDataSO* const* stat = gameDesignSO->playerStats.TryGet(statType);
    return stat && *stat ? StatValueOf(*stat) : BigNumber(0);
}

// A kept value holds as long as statsVersion equals the number it was read under. Once the version
// differs, the next read computes the value again and stamps it with the new number.
BigNumber GameSimulator::StatValueOf(const PlayerStatDataSO* stat) {
    // Outside a run nothing is kept, so a changed record shows at once.
    if (!run_.on) return stat->GetStatValue(0, &playerData);
    for (RunCache::Stat& kept : run_.stats) {
        if (kept.stat != stat) continue;
        if (kept.version != run_.statsVersion) {
            kept.value = stat->GetStatValue(0, &playerData);
            kept.version = run_.statsVersion;
        }
        return kept.value;
    }
    run_.stats.push_back({stat, run_.statsVersion, stat->GetStatValue(0, &playerData)});
    return run_.stats.back().value;
}

// There is one slot, for the last object asked about. The returned reference points into that
// slot, so a call for another object overwrites what an earlier caller still holds.
const SDictionary<ResourceDataSO*, BigNumber>& GameSimulator::RewardsOf(const EnemyDataSO* object) {
    if (!run_.on || run_.rewardsOf != object) {
        run_.rewards = object->Rewards(&playerData);
        // The null owner makes the first call inside a run compute the rewards again instead of
        // taking over a result from outside it.
        run_.rewardsOf = run_.on ? object : nullptr;
    }
    return run_.rewards;
}

BigNumber GameSimulator::SummonPower() {
    return StatValue(PlayerStatType::pullPower);
}
BigNumber GameSimulator::StaminaMax() {
    return StatValue(PlayerStatType::stamina);
}
BigNumber GameSimulator::StaminaRecoverySpeed() {
    return StatValue(PlayerStatType::staminaRecovery);
}

EnemyDataSO* GameSimulator::creatureData() const {
    return playerData.selectedObject.Value();
}

// Returns a reference into the resource map, so UpgradeStats pays by subtracting through it.
// coinsData must be set, which UpgradeStats checks first.
BigNumber& GameSimulator::Coins() {
    return playerData.resources[coinsData->GetSave()];
}

// Plays one whole run from a fresh record until the time limit is reached or as many objects are
// unlocked as the design has. Results stay in playerData, playerStat, graphEvents and resultLog.
void GameSimulator::SimulateSteps() {
    // The design classes read the published configuration (object places, box prize lists).
    if (GameDesign::Config() != gameDesignSO) GameDesign::SetConfig(gameDesignSO);
    // The run index goes in beside the seed to set the clones of MultipleSimulations apart, while
    // a repeat of the same run passes the same pair.
    random_.Seed(randomSeed, static_cast<std::uint64_t>(runIndex));
    combines = 0;

    ResetPlayerData();
    graphEvents = {};
    // The points at time 0 record the starting state, so a timeline does not begin with its first
    // change.
    AddGraphEvent(GraphEventType::creatureUnlocked, 0, std::to_string(UnlockedObjectsCount()));
    const auto equippedGrade = [this](Category category) {
        const auto* worn = playerData.equippedEquippables.TryGet(category);
        return worn ? GradeName(worn->Value()) : std::string();
    };
    AddGraphEvent(GraphEventType::beamUnlocked, 0, equippedGrade(Category::fishingRod));
    AddGraphEvent(GraphEventType::costumeUnlocked, 0, equippedGrade(Category::costume));
    AddGraphEvent(GraphEventType::playerLevel, 0, std::to_string(playerData.playerLevel));

    playerStat = PlayerStat{};
    // Has to follow ResetPlayerData, because the maximum is read from the stats at their starting
    // levels.
    playerStat.stamina = StaminaMax();

    const int objectCount = static_cast<int>(gameDesignSO->objects.size());
    // Turns the cache on for the loop and, through the destructor, off again however the loop is
    // left. Otherwise later reads could get values kept from this run.
    struct Playing {
        RunCache& run;
        Playing(RunCache& r, bool keep) : run(r) { run.on = keep; }
        ~Playing() { run.on = false; }
    } playing(run_, keepRunValues);
    // playTime is in seconds and the limit in minutes. The test falls between steps: with a limit
    // of 10, a step starting at 599 s is still played in full, and at 600 s the loop ends.
    while (playerStat.playTime / 60 < static_cast<float>(maxSimulateTimeMinutes)) {
        if (UnlockedObjectsCount() >= objectCount) break;
        SimulateStep();
    }

    resultLog = "Simulation result: \nPlay Time(m): " + fmt::format("{}", playerStat.playTime / 60) +
                "\nSummoned creatures: " + std::to_string(playerStat.summonedCreatures) +
                "\nTaps(no challenge): " + std::to_string(playerStat.tapsCounter) +
                "\nUnlocked creatures: " + std::to_string(UnlockedObjectsCount());
    if (writeToLog) engine::Log::Info(resultLog);
    playerStat.simulationComplete = true;
}

// Runs the simulations one after another, each on its own component so that every result remains
// available. The call returns only when the last run is done.
void GameSimulator::MultipleSimulations() {
    engine::GameObject* parent = engine::GameObject::Create("SimulationParent");
    parent->transform().SetPosition({0, 0, 0});
    const std::string cloneName = gameObject() ? gameObject()->name : std::string("GameSimulator");
    for (int i = 0; i < multipleSimulationsCount; ++i) {
        engine::GameObject* clone = engine::GameObject::Create(cloneName, &parent->transform());
        GameSimulator* simulator = clone->AddComponent<GameSimulator>();
        simulator->CopySettingsFrom(*this);
        // Set after the copy, which brings over the source's own runIndex.
        simulator->runIndex = i;
        simulator->SimulateSteps();
    }
}

// Builds a beginner's record: stats at level 0, no resources, the first item of each category
// owned and worn, and the first object unlocked and selected. Null entries of the design are
// skipped.
void GameSimulator::ResetPlayerData() {
    playerData = PlayerData();
    // The cache must be dropped together with the record: it holds values of the old levels and
    // positions in the old level map.
    run_.stats.clear();
    run_.buyableFound = false;
    run_.rewardsOf = nullptr;
    StatsMoved();
    // UpgradeStats picks its candidates from this map, so a stat not entered here would never be
    // bought.
    for (const auto& [type, stat] : gameDesignSO->playerStats)
        if (stat) playerData.playerStatsLevel[stat->GetSave()] = 0;
    for (const auto& [resource, start] : gameDesignSO->resources)
        if (resource) playerData.resources[resource->GetSave()] = BigNumber(0);
    for (const auto& [category, list] : gameDesignSO->equippables) {
        if (list.empty() || !list.front()) continue;
        playerData.unlockedEquippables[category][list.front()->GetSave()].amount = 1;
        playerData.equippedEquippables[category] = list.front()->GetSave();
    }
    if (!gameDesignSO->objects.empty() && gameDesignSO->objects.front()) {
        playerData.unlockedObjects[gameDesignSO->objects.front()->GetSave()] = EnemyDataSO::EnemySaveData(0);
        playerData.selectedObject = gameDesignSO->objects.front()->GetSave();
    }
    for (const auto& [type, mission] : gameDesignSO->missions)
        if (mission) playerData.missions[mission->GetSave()] = MissionDataSO::MissionSaveData{};
}

// Upgrades come first so that the fight and the tap use the new power. RecoverStamina follows Tap
// because it also ends the exhaustion a tap can cause.
void GameSimulator::SimulateStep() {
    const float t0 = playerStat.playTime;
    UpgradeStats(true);
    Challenge();
    Tap();
    // The whole step counts as recovery time, not just the tap: 2 s of upgrades and a 1 s tap
    // recover 3 s worth of stamina.
    RecoverStamina(playerStat.playTime - t0);
    playtimeMissionTimer += playerStat.playTime - t0;
    RefreshMission(MissionDataSO::MissionType::playtime);
}

// Buys one level at a time, choosing again after each purchase, until no candidate is affordable.
void GameSimulator::UpgradeStats(bool firstUpgrade) {
    if (!coinsData) return;
    auto& levels = playerData.playerStatsLevel;
    // The search through the design is done once per run; outside a run the list is rebuilt on
    // each call.
    if (!run_.on || !run_.buyableFound) {
        // The buyable stats in record order: only a bought one's level moves, and a run adds
        // no stat to the record.
        run_.buyable.clear();
        std::size_t entry = 0;
        for (const auto& [key, level] : levels) {
            // The record's keys are the design's own stats: matched by reference, with no cast.
            PlayerStatDataSO* stat = nullptr;
            for (const auto& [type, candidate] : gameDesignSO->playerStats)
                if (candidate && candidate->GetSave() == key) stat = candidate;
            // The -1 matches no level, so the first pass prices the stat. The position counts
            // skipped entries too, since it is an offset into the whole level map.
            if (stat && !NeverBought(stat)) run_.buyable.push_back({stat, entry, -1, BigNumber(0)});
            ++entry;
        }
        run_.buyableFound = run_.on;
    }
    // Finds the level by position instead of by key, which is right only as long as the map gains
    // and loses no entries.
    const auto levelOf = [&levels](const RunCache::Buyable& b) -> std::int32_t& {
        return (levels.begin() + static_cast<std::ptrdiff_t>(b.entry))->second;
    };
    std::vector<std::size_t>& order = run_.order;
    for (bool bought = true; bought;) {
        bought = false;
        // Lowest level first, record order among equal levels.
        order.clear();
        for (std::size_t i = 0; i < run_.buyable.size(); ++i) {
            const std::int32_t level = levelOf(run_.buyable[i]);
            // Inserts each index behind those of equal level, which keeps record order. Levels 2,
            // 0, 2, 1 give the order 1, 3, 0, 2.
            std::size_t at = order.size();
            while (at > 0 && levelOf(run_.buyable[order[at - 1]]) > level) --at;
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
        }
        for (const std::size_t i : order) {
            RunCache::Buyable& c = run_.buyable[i];
            std::int32_t& level = levelOf(c);
            // The price depends on the level alone.
            if (!run_.on || c.costLevel != level) {
                // Must be asked before the level is raised below, since the stat reads its current
                // level from playerData.
                c.cost = c.stat->GetStatUpgradeCost(&playerData);
                c.costLevel = level;
            }
            BigNumber& coins = Coins();
            // A stat that is too dear does not block the others; the one with the next higher
            // level gets its chance.
            if (c.cost > coins) continue;
            level += 1;
            // c.cost is still the price of the level before the increment; the next pass sees that
            // costLevel differs and prices the stat again.
            coins -= c.cost;
            StatsMoved();
            // Only the first purchase of a call takes the longer-standing first cost: three
            // purchases add firstUpgradeTimeCost once and sequentialUpgradeTimeCost twice.
            playerStat.playTime += firstUpgrade ? firstUpgradeTimeCost : sequentialUpgradeTimeCost;
            firstUpgrade = false;
            bought = true;
            // The raised level has made the order stale, so it is sorted again before anything
            // else is bought.
            break;
        }
    }
}

// Fights only when the pull power reaches the current object's Hp, that is, when one full tap
// would summon it. The fight is then counted as won, without being played out tap by tap.
void GameSimulator::Challenge() {
    EnemyDataSO* current = creatureData();
    if (!current || SummonPower() < current->Hp(&playerData)) return;
    BossFightChallengeSO* challenge = FirstBossFight(*gameDesignSO);
    EnemyDataSO* next = gameDesignSO->GetNextObjectToUnlock(current);
    // Checked before anything is written, so with no fight or no further object the record stays
    // as it was.
    if (!challenge || !next) return;

    playerData.unlockedObjects[current->GetSave()].challengeLevel += 1;
    playerData.unlockedObjects[next->GetSave()] = EnemyDataSO::EnemySaveData(0);
    playerData.selectedObject = next->GetSave();
    StatsMoved();
    // Progress toward the previous object is dropped; the new one starts from zero.
    playerStat.creatureHp = 0;
    playerStat.playTime += bossFightTimeCost;
    AddGraphEvent(GraphEventType::creatureUnlocked, playerStat.playTime,
                  std::to_string(UnlockedObjectsCount()));

    // One payout per creature the boss fight would take.
    const int creatures =
        next->attackCount == 0
            ? 0
            : static_cast<int>(static_cast<float>(challenge->bossHp) / static_cast<float>(next->attackCount));
    // The count above is cut to a whole number: bossHp 100 against attackCount 30 gives 3 payouts.
    // The reference stays good through the loop because nothing GetRewards reaches calls
    // RewardsOf.
    const SDictionary<ResourceDataSO*, BigNumber>& payout = RewardsOf(next);
    for (int i = 0; i < creatures; ++i) GetRewards(payout);
    GetRewards(challenge->Rewards(next, &playerData));
    RefreshMission(MissionDataSO::MissionType::objectChallenge);
}

// One tap spends as much stamina as the power it deals.
void GameSimulator::Tap() {
    playerStat.tapsCounter += 1;
    BigNumber power = SummonPower();
    const BigNumber consumption = power * 1;  // StaminaConsumption(), without reading the stat twice
    playerStat.stamina -= consumption;
    // With power 10 and stamina 4, stamina falls to -6, paid is 4 and the tap deals 10 * (4 / 10)
    // = 4. Landing on exactly 0 also exhausts, but still deals full power.
    if (playerStat.stamina <= 0) {
        // The tap deals only the share of power its remaining stamina paid for.
        const BigNumber paid = consumption + playerStat.stamina;
        playerStat.stamina = 0;
        playerStat.playerState = PlayerState::exhaust;
        power = power * (paid / consumption);
    }
    playerStat.playTime += tapTimeCost;
    CreatureSummonStep(power);
}

// After exhaustion stamina is set to a share of the maximum and the elapsed time is ignored:
// maximum 200 and share 0.5 give 100. Otherwise it grows by speed times seconds up to the maximum:
// 95 plus 2 * 3 stops at 100.
void GameSimulator::RecoverStamina(float stepPlayTime) {
    if (playerStat.playerState == PlayerState::exhaust) {
        playerStat.playerState = PlayerState::normal;
        playerStat.stamina = StaminaMax() * static_cast<double>(normalizedStaminaAfterExhaust);
        return;
    }
    playerStat.stamina = BigNumber::Min(
        playerStat.stamina + StaminaRecoverySpeed() * static_cast<double>(stepPlayTime), StaminaMax());
}

// creatureHp counts upward to the object's Hp: with Hp 25 and power 10, the third tap completes
// the summon.
void GameSimulator::CreatureSummonStep(BigNumber summonPower) {
    playerStat.creatureHp += summonPower;
    EnemyDataSO* current = creatureData();
    if (current && playerStat.creatureHp >= current->Hp(&playerData)) CreatureSummoned();
}

void GameSimulator::CreatureSummoned() {
    playerStat.playTime += summonCompleteTimeCost;
    playerStat.summonedCreatures += 1;
    // Surplus power is not carried over: 30 against an Hp of 25 still leaves the next creature at
    // 0.
    playerStat.creatureHp = 0;
    if (EnemyDataSO* current = creatureData()) GetRewards(RewardsOf(current));
    RefreshMission(MissionDataSO::MissionType::objectsDestroy);
}

// Each amount is multiplied by the resource's acquisition stat, if it has one: 10 at a stat value
// of 1.5 pays 15.
void GameSimulator::GetRewards(const SDictionary<ResourceDataSO*, BigNumber>& rewards) {
    for (const auto& [resource, amount] : rewards) {
        if (!resource) continue;
        // As MultipliedRewardValue, with the acquisition stat's value kept while it holds.
        const BigNumber paid =
            resource->acquisitionStat ? amount * StatValueOf(resource->acquisitionStat) : amount;
        // Credited before the level check below, which reads the experience from this map.
        playerData.resources[resource->GetSave()] += paid;
        if (resource->acquisitionStat &&
            resource->acquisitionStat->StatType() == PlayerStatType::expAcquisition)
            UpdatePlayerLevel(resource);
    }
}

// Loops because one payout can cover several tiers: 250 experience against tiers of 100 and 120
// gives two levels and leaves 30.
void GameSimulator::UpdatePlayerLevel(ResourceDataSO* expResourceData) {
    if (!upgradePlayerLevel || !expResourceData) return;
    for (;;) {
        const BigNumber tier = gameDesignSO->GetNextPlayerExperienceTier(playerData.playerLevel);
        // A level that costs nothing would be gained forever.
        if (tier <= 0) return;
        // Fetched again on each pass, since the mission refresh at the end of the loop can write
        // to the same map.
        BigNumber& experience = playerData.resources[expResourceData->GetSave()];
        if (experience < tier) return;
        playerData.playerLevel += 1;
        StatsMoved();
        AddGraphEvent(GraphEventType::playerLevel, playerStat.playTime,
                      std::to_string(playerData.playerLevel));
        // Paid before the refresh, which may claim a mission and change the resources, so the
        // reference is not used after that.
        experience -= tier;
        RefreshMission(MissionDataSO::MissionType::playerLevel);
    }
}

// Claims at most one mission per call, as soon as it can be claimed, and each claim is followed by
// an attempt to open a box. OpenBox calls back here, so a chain can go on until no claim is left
// or no box can be opened.
void GameSimulator::RefreshMission(MissionDataSO::MissionType missionType) {
    if (missionType == MissionDataSO::MissionType::playtime) {
        if (playtimeMissionTimer < playtimeMissionPeriod) return;
        // Subtracting the period keeps the excess: with a period of 60, a timer at 75 goes on from
        // 15.
        playtimeMissionTimer -= playtimeMissionPeriod;
    }
    MissionDataSO* const* found = gameDesignSO->missions.TryGet(missionType);
    MissionDataSO* mission = found ? *found : nullptr;
    if (!mission) return;
    mission->RefreshMissionSavaData(&playerData);
    if (!mission->CanClaimMission(&playerData)) return;

    playerStat.playTime += claimMissionTimeCost;
    if (mission->rewardCurrency)
        playerData.resources[mission->rewardCurrency->GetSave()] += BigNumber(mission->rewardAmount);
    // Worked out before the save entry is taken: ValueToReach reads the same map.
    const int target = mission->ValueToReach(&playerData);
    MissionDataSO::MissionSaveData& save = playerData.missions[mission->GetSave()];
    // An object challenge mission counts its claims, so 2 becomes 3; the others store the target
    // that was just reached.
    if (dynamic_cast<ObjectChallengeMissionDataSO*>(mission))
        save.claimedValue += 1;
    else
        save.claimedValue = target;
    // Comes last so that the reward can help pay for the box and the claim is already recorded
    // when OpenBox leads back into RefreshMission.
    OpenBox();
}

// Opens at most one box itself, the one whose turn it is, and buys its second purchase option.
void GameSimulator::OpenBox() {
    if (!spendGems || gameDesignSO->randomBoxes.empty()) return;
    const int boxIndex = playerStat.boxToOpenIndex;
    auto* box = dynamic_cast<EquippableRandomBoxSO*>(gameDesignSO->randomBoxes[boxIndex]);
    if (!box || box->randomBoxes.size() < 2) return;
    const RandomBoxSO::Config& option = box->randomBoxes[1];
    // An unaffordable box blocks the others: boxes open in strict turn.
    if (!box->CanBuy(option, &playerData)) return;

    playerStat.playTime += openBoxTimeCost;
    if (option.currency) playerData.resources[option.currency->GetSave()] -= BigNumber(option.cost);
    // The draw takes its random numbers from random_, which SimulateSteps seeds, and not from a
    // shared generator.
    EquippableDataSO* prize = box->DrawRandomPrize(&playerData, [this] { return random_.value(); });
    if (!prize) return;

    const Category category = prize->equippableCategory;
    PlayerData::EquippableMap& owned = playerData.unlockedEquippables[category];
    if (EquippableDataSO::EquippableSaveData* save = owned.TryGet(prize->GetSave())) {
        // Only a duplicate makes a stack grow, so this is the one branch where combining is worth
        // a try.
        save->amount += 1;
        CombineEquippables(owned);
    } else {
        owned[prize->GetSave()].amount = 1;
    }

    // The prize is worn only if it is itself the highest grade owned. On a tie the entry that
    // comes first in the map wins, so a later one of equal grade does not replace what is worn.
    const EquippableDataSO* best = nullptr;
    for (const auto& [key, save] : owned) {
        const EquippableDataSO* e = key.Value();
        if (!e || !e->equippableGrade) continue;
        if (!best || e->equippableGrade->gradeLevel > best->equippableGrade->gradeLevel) best = e;
    }
    if (best == prize) playerData.equippedEquippables[category] = prize->GetSave();
    StatsMoved();

    // Relic boxes have no timeline of their own and count toward neither counter.
    if (box->category == Category::fishingRod) {
        AddGraphEvent(GraphEventType::beamUnlocked, playerStat.playTime, GradeName(prize));
        playerStat.beamBoxesOpened += 1;
    } else if (box->category == Category::costume) {
        AddGraphEvent(GraphEventType::costumeUnlocked, playerStat.playTime, GradeName(prize));
        playerStat.costumeBoxesOpened += 1;
    }
    // With three boxes the turn goes 0, 1, 2, 0. It has to move on before the refresh below, which
    // can call OpenBox again and would otherwise buy the same box twice.
    playerStat.boxToOpenIndex = (boxIndex + 1) % static_cast<int>(gameDesignSO->randomBoxes.size());
    RefreshMission(MissionDataSO::MissionType::randomBoxOpen);
}

// Trades five of one item for one of the next grade, for as long as a stack allows it.
void GameSimulator::CombineEquippables(PlayerData::EquippableMap& unlockedEquippables) {
    for (const SaveScriptable<EquippableDataSO>& key : unlockedEquippables.Keys()) {
        // Looked up anew for each key, because combining adds to the map during the loop.
        EquippableDataSO::EquippableSaveData* save = unlockedEquippables.TryGet(key);
        const EquippableDataSO* equippable = key.Value();
        if (!save || !equippable || save->amount < 5) continue;
        EquippableDataSO* next = equippable->GetNextGradeEquippable();
        // An item with no next grade keeps its stack, however large.
        if (!next) continue;
        // Taken off before the next grade is touched: adding an entry may move the others, and
        // save is not used after that.
        save->amount -= 5;
        unlockedEquippables[next->GetSave()].amount += 1;
        combines += 1;
        if (writeToLog) engine::Log::Info("COMBINE");
        // Starts over to carry chains through: if the new item is the fifth of its own grade, that
        // stack is combined too.
        CombineEquippables(unlockedEquippables);
    }
}

void GameSimulator::AddGraphEvent(GraphEventType eventType, float eventTime, const std::string& eventName) {
    graphEvents[eventType].push_back(GraphPoint{eventTime, eventName});
}

// Fractions are cut off and hours are not split out: 125.7 gives "2:05" and 3700 gives "61:40".
std::string GameSimulator::FormatTime(float timeSeconds) {
    const int minutes = static_cast<int>(timeSeconds / 60);
    const int seconds = static_cast<int>(std::fmod(timeSeconds, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

// Gathers every fault it finds instead of stopping at the first, so a design can be corrected in
// one go. An empty list means that none of these checks failed.
std::vector<std::string> GameSimulator::CheckDesign(const GameDesignSO& config, const ResourceDataSO* coins) {
    std::vector<std::string> faults;
    const std::string root = config.sourceFile.empty() ? std::string("GameDesign.json") : config.sourceFile;
    const auto fault = [&](const std::string& field, const std::string& what) {
        faults.push_back(root + ": " + field + ": " + what);
    };
    // Without it UpgradeStats returns at once and no stat is ever raised.
    if (!coins) fault("playerStats[pullPower]", "names no upgrade resource to pay the upgrades with");
    // Walks the enum by number, so it relies on consecutive values from 0 with expAcquisition
    // last.
    for (int t = 0; t <= static_cast<int>(PlayerStatType::expAcquisition); ++t) {
        const auto type = static_cast<PlayerStatType>(t);
        PlayerStatDataSO* const* stat = config.playerStats.TryGet(type);
        if (!stat || !*stat) fault("playerStats", std::string("has no stat for ") + StatTypeName(type));
    }
    // The kinds a run refreshes; the others never move in a simulated session.
    using M = MissionDataSO::MissionType;
    for (M type : {M::playerLevel, M::objectChallenge, M::objectsDestroy, M::randomBoxOpen, M::playtime}) {
        MissionDataSO* const* mission = config.missions.TryGet(type);
        if (!mission || !*mission)
            fault("missions", std::string("has no mission for ") + MissionTypeName(type));
    }
    if (config.objects.empty() || !config.objects.front())
        fault("objects", "needs a first object to start with");
    // Challenge returns early without one, and the run would stay on its first object until the
    // time limit.
    if (!FirstBossFight(config)) fault("challengesData[bossFight]", "needs a boss fight challenge first");
    // All boxes are checked, since OpenBox takes them in turn.
    for (std::size_t i = 0; i < config.randomBoxes.size(); ++i) {
        const std::string field = "randomBoxes[" + std::to_string(i) + "]";
        const auto* box = dynamic_cast<const EquippableRandomBoxSO*>(config.randomBoxes[i]);
        if (!box) {
            fault(field, "is not an equippable random box");
            continue;
        }
        if (box->randomBoxes.size() < 2) {
            const std::string what = "has " + std::to_string(box->randomBoxes.size()) +
                                     " purchase option(s); the simulator buys the second";
            // Names the box's own file when it has one, with its place in the main file in
            // brackets, so that the fault can be found where it is written.
            if (box->sourceFile.empty())
                fault(field, what);
            else
                faults.push_back(box->sourceFile + ": randomBoxes: " + what + " (" + field + " of " + root +
                                 ")");
        }
        if (!config.equippables.contains(box->category))
            fault(field, "draws a category that equippables does not list");
    }
    return faults;
}
