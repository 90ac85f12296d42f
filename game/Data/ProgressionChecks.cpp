/*
 * Checks loaded stats, objects, challenges and the design root for values that would break or
 * stall progression. CheckProgressionData sends the root to CheckRoot, then tries every resource
 * asset as a stat and as an object. Challenges are reached only through the root's ladders,
 * because what is expected of them depends on the ladder's mode. Each finding is appended to the
 * caller's list with its source file and field, and checking goes on, so one run reports them all.
 */
#include "game/Data/ProgressionChecks.h"

#include <cmath>
#include <set>
#include <string>
#include <typeinfo>

#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/ExpAcquisitionStatSO.h"
#include "game/Data/PlayerStats/GoldAcquisitionStatSO.h"
#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"

namespace {

// NaN already fails the comparison; isfinite is what rejects infinity.
bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}

// Only the class listed for a stat kind gets that kind's value text and multipliers.
struct StatClass {
    // One row ties a stat key to the exact class expected under it. The type_info reference stays
    // valid because such objects live until the program ends.
    PlayerStatType type;
    const std::type_info& cls;
    const char* name;
};
const StatClass kStatClasses[] = {
    {PlayerStatType::pullPower, typeid(SummonPowerStatSO), "SummonPowerStatSO"},
    {PlayerStatType::superPullPower, typeid(SuperSummonPowerStatSO), "SuperSummonPowerStatSO"},
    {PlayerStatType::superPullProbability, typeid(SuperSummonProbabilityStatSO),
     "SuperSummonProbabilityStatSO"},
    {PlayerStatType::stamina, typeid(StaminaStatSO), "StaminaStatSO"},
    {PlayerStatType::staminaRecovery, typeid(StaminaRecoveryStatSO), "StaminaRecoveryStatSO"},
    {PlayerStatType::goldAcquisition, typeid(GoldAcquisitionStatSO), "GoldAcquisitionStatSO"},
    {PlayerStatType::expAcquisition, typeid(ExpAcquisitionStatSO), "ExpAcquisitionStatSO"},
};

void CheckStat(const PlayerStatDataSO& stat, engine::AssetErrors& out) {
    auto fault = [&](const char* field, std::string message) {
        out.push_back({stat.sourceFile, field, std::move(message)});
    };
    // CanUpgradeStat returns false for a stat without a resource.
    if (!stat.statUpgradeResource)
        fault("statUpgradeResource", "is not set; the stat could never be upgraded");
    // Zero is accepted and makes every level free, since the multiplier only scales this base.
    if (stat.costBase < 0) fault("costBase", "cannot be negative");
    // A multiplier below 1 passes and makes later levels cheaper.
    if (!Positive(stat.costIncrementMultiplier)) fault("costIncrementMultiplier", "must be above 0");
    if (!std::isfinite(stat.statValueBase)) fault("statValueBase", "must be a finite number");
    // Only finiteness is required, so a stat may shrink with each level.
    if (!std::isfinite(stat.statUpgradeIncrement)) fault("statUpgradeIncrement", "must be a finite number");
}

void CheckObject(const EnemyDataSO& object, engine::AssetErrors& out) {
    auto fault = [&](const char* field, std::string message) {
        out.push_back({object.sourceFile, field, std::move(message)});
    };
    if (!Positive(object.baseDefense))
        fault("baseDefense", "must be above 0, the object would be summoned at once");
    if (!Positive(object.defenseGrowFactor)) fault("defenseGrowFactor", "must be above 0");
    if (object.enemyPrefab.empty()) fault("enemyPrefab", "names no template to spawn");
    // The attack fields are checked only for dynamic objects; others may leave them at any value.
    if (object.isDynamic && object.attackCount <= 0)
        fault("attackCount", "a dynamic object's creatures must strike at least once");
    // Written as a negated comparison so that NaN is reported too; `attackDelay < 0` would let it
    // pass.
    if (object.isDynamic && !(object.attackDelay >= 0)) fault("attackDelay", "cannot be negative");
    // The loop yields pairs without an index, so `i` counts positions for the message. It must
    // advance on valid entries as well.
    std::size_t i = 0;
    for (const auto& [resource, base] : object.baseRewards) {
        if (base < 0) fault("baseRewards", "the reward at [" + std::to_string(i) + "] cannot be negative");
        ++i;
    }
    i = 0;
    for (const auto& [resource, growth] : object.rewardsGrowFactor) {
        // Stricter than the base rewards: a base of 0 is allowed, a growth of 0 is not.
        if (!Positive(growth))
            fault("rewardsGrowFactor", "the growth at [" + std::to_string(i) + "] must be above 0");
        ++i;
    }
}

// CheckRoot calls this only after confirming that the challenge's class suits the mode, so a wrong
// class is reported there and the casts here just give access to the fields.
void CheckChallenge(const ChallengeDataSO& challenge, MatchMode mode, engine::AssetErrors& out) {
    auto fault = [&](const char* field, std::string message) {
        out.push_back({challenge.sourceFile, field, std::move(message)});
    };
    if (!Positive(challenge.duration)) fault("duration", "must be above 0 seconds");
    if (mode == MatchMode::normal) {
        const auto* normal = dynamic_cast<const NormalChallengeDataSO*>(&challenge);
        if (normal && normal->targetToReach <= 0) fault("targetToReach", "must be at least 1 creature");
    } else {
        const auto* fight = dynamic_cast<const BossFightChallengeSO*>(&challenge);
        if (fight) {
            if (fight->bossHp <= 0) fault("bossHp", "must be above 0");
            if (fight->creatureAttack < 0) fault("creatureAttack", "cannot be negative");
            if (fight->valuesScaleFactor <= 0) fault("valuesScaleFactor", "must be at least 1");
        }
    }
}

void CheckRoot(const GameDesignSO& root, engine::AssetErrors& out) {
    const std::string& file = root.sourceFile;
    // Takes the field as a string, unlike the other checks, because callers build names with
    // positions such as "objects[2]".
    auto fault = [&](std::string field, std::string message) {
        out.push_back({file, std::move(field), std::move(message)});
    };

    std::size_t i = 0;
    for (const auto& [type, stat] : root.playerStats) {
        for (const StatClass& expected : kStatClasses) {
            // The null test must come before typeid, which throws on a dereferenced null pointer.
            // The comparison wants the exact class, so even a class derived from the expected one
            // is reported.
            if (expected.type != type || !stat || typeid(*stat) == expected.cls) continue;
            fault("playerStats[" + std::to_string(i) + "].value",
                  "the " + std::string(engine::EnumName(type)) + " stat must be a " + expected.name +
                      ", not " + stat->kind);
        }
        ++i;
    }

    // Filled by the loop below and then used for the bank mode test, which therefore has to come
    // after it.
    std::set<const EnemyDataSO*> seen;
    // Slot 0 stands for ordinary objects and slot 1 for dynamic ones. The ladder loop reads the
    // slots by the number of the MatchMode value, so the two must stay in step.
    bool modeUsed[2] = {false, false};
    for (i = 0; i < root.objects.size(); ++i) {
        const EnemyDataSO* object = root.objects[i];
        if (!object) continue;
        // insert reports false when the object was already there, so the first listing passes and
        // each repeat is reported at its own position.
        if (!seen.insert(object).second)
            fault("objects[" + std::to_string(i) + "]", "lists " + object->name + " a second time");
        // The last object unlocks nothing, so its ladder need not unlock either.
        if (i + 1 < root.objects.size()) modeUsed[object->isDynamic ? 1 : 0] = true;
    }
    // The pointer test comes first because the bank mode object is optional.
    if (root.bankModeObject && seen.count(root.bankModeObject))
        fault("bankModeObject", "is also in objects; it should stand outside the unlock sequence");

    for (const auto& [mode, ladder] : root.challengesData) {
        const std::string field = std::string("challengesData.") + std::string(engine::EnumName(mode));
        bool unlocks = false;
        for (std::size_t c = 0; c < ladder.size(); ++c) {
            const ChallengeDataSO* challenge = ladder[c];
            if (!challenge) continue;
            // Counted before the class check, so a challenge of the wrong class that unlocks an
            // object does not cause a second message about a ladder without unlocks.
            unlocks = unlocks || challenge->unlockNewObject;
            const bool rightKind = mode == MatchMode::normal
                                       ? dynamic_cast<const NormalChallengeDataSO*>(challenge) != nullptr
                                       : dynamic_cast<const BossFightChallengeSO*>(challenge) != nullptr;
            if (!rightKind)
                fault(field + "[" + std::to_string(c) + "]",
                      challenge->name + " is a " + challenge->kind + ", expected a " +
                          (mode == MatchMode::normal ? "NormalChallengeDataSO" : "BossFightChallengeSO"));
            else
                CheckChallenge(*challenge, mode, out);
        }
        const int m = static_cast<int>(mode);
        // The range test guards the two-slot array against other mode values. With three objects
        // of which only the last is dynamic, slot 1 stays false and the dynamic ladder needs no
        // unlock.
        if (m >= 0 && m < 2 && modeUsed[m] && !unlocks)
            fault(field,
                  "no challenge unlocks a new object, so the objects after one of this kind stay locked");
    }
}

}  // namespace

void CheckProgressionData(const engine::AssetDatabase& database, engine::AssetErrors& out) {
    // A database without a root skips only the root checks; stats and objects are still examined.
    if (const auto* root = database.Root<GameDesignSO>()) CheckRoot(*root, out);
    for (const engine::Asset* asset : database.resources()) {
        if (const auto* stat = dynamic_cast<const PlayerStatDataSO*>(asset)) CheckStat(*stat, out);
        if (const auto* object = dynamic_cast<const EnemyDataSO*>(asset)) CheckObject(*object, out);
    }
}
