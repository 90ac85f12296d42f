/*
 * Collects the rule faults of loaded design data into one list, so a single run can report many of
 * them. Validate starts from the load errors, checks the root configuration, then each resource
 * and grade, and finally hands the same list to the progression, economy and session checks.
 * Warnings builds a separate list, so its entries do not mix with the faults.
 */
#include "game/Data/DesignValidator.h"

#include <string>

#include "engine/assets/EnumNames.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EconomyChecks.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/ProgressionChecks.h"
#include "game/Data/SessionChecks.h"

namespace {

// Seventeen significant digits are enough to tell any two different doubles apart, so a multiplier
// that is off in its last bit does not print the same as the expected one.
std::string Fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void CheckRoot(const engine::AssetDatabase& db, const GameDesignSO& root, engine::AssetErrors& out) {
    const std::string& file = root.sourceFile;
    auto fault = [&](std::string field, std::string message) {
        out.push_back({file, std::move(field), std::move(message)});
    };

    if (root.playerExperience.empty()) fault("playerExperience", "needs at least one entry");
    for (std::size_t i = 0; i < root.playerExperience.size(); ++i)
        if (root.playerExperience[i] <= 0)
            fault("playerExperience[" + std::to_string(i) + "]",
                  "must be positive, a level would cost nothing");

    // An empty list is a fault only when the data holds enemies; partial content without them
    // passes.
    if (!db.All<EnemyDataSO>().empty() && root.objects.empty()) fault("objects", "needs at least one object");
    for (std::size_t i = 0; i < root.objects.size(); ++i)
        if (!root.objects[i]) fault("objects[" + std::to_string(i) + "]", "is not set");

    // Driven by the name table in DesignFields.h, so a new row there is required here without
    // further edits.
    for (const auto& [type, name] : engine::EnumNames<UIType>::values)
        if (!root.uiActiveState.contains(type)) fault("uiActiveState", "no entry for " + std::string(name));

    for (const auto& [mode, name] : engine::EnumNames<MatchMode>::values)
        if (!root.challengesData.contains(mode)) fault("challengesData", "no entry for " + std::string(name));

    if (!db.All<MissionDataSO>().empty()) {
        for (const auto& [type, name] : engine::EnumNames<MissionDataSO::MissionType>::values) {
            if (type == MissionDataSO::MissionType::monsterEvolution) continue;  // never refreshed
            if (!root.missions.contains(type)) fault("missions", "no entry for " + std::string(name));
        }
    }
    if (!db.All<PlayerStatDataSO>().empty()) {
        // Only these three stats are compulsory; the remaining PlayerStatType values may be
        // absent.
        for (PlayerStatType t : {PlayerStatType::pullPower, PlayerStatType::superPullPower,
                                 PlayerStatType::superPullProbability}) {
            if (!root.playerStats.contains(t))
                fault("playerStats", "no entry for " + std::string(engine::EnumName(t)));
        }
    }
    // Map entries have no index of their own, so it is counted by hand to build a path such as
    // "playerStats[2].value".
    std::size_t i = 0;
    for (const auto& [stat, asset] : root.playerStats) {
        if (!asset) fault("playerStats[" + std::to_string(i) + "].value", "is not set");
        ++i;
    }
    i = 0;
    for (const auto& [resource, amount] : root.resources) {
        if (amount < 0)
            fault("resources[" + std::to_string(i) + "].value", "a start amount cannot be negative");
        ++i;
    }
}

// Each threshold is compared with its direct neighbour, since `previous` advances even after a
// fault: 10, 100, 50, 70 reports 50 but not 70. The first may have any value. MultipleIcon stops
// at the first threshold above the amount, so a misplaced one could hide later piles.
void CheckResource(const ResourceDataSO& resource, engine::AssetErrors& out) {
    if (resource.multipleIcon.empty()) {
        out.push_back({resource.sourceFile, "multipleIcon", "needs at least one entry"});
        return;
    }
    std::size_t i = 0;
    int previous = 0;
    for (const auto& [threshold, sprite] : resource.multipleIcon) {
        if (i > 0 && threshold <= previous)
            out.push_back({resource.sourceFile, "multipleIcon[" + std::to_string(i) + "].key",
                           "thresholds must ascend (" + std::to_string(threshold) + " after " +
                               std::to_string(previous) + ")"});
        previous = threshold;
        ++i;
    }
}

void CheckGrade(const GradeDataSO& grade, engine::AssetErrors& out) {
    if (grade.gradeLevel < 0) out.push_back({grade.sourceFile, "gradeLevel", "cannot be negative"});
    // Used for its result: the multiplier that gradeLevel gives, compared exactly with the stored
    // one.
    BigNumber expected = grade.SetStatMultiplier();
    // The stored value is what the game uses; a hand edit of gradeLevel must update it too.
    if (grade.multiplier.value != expected.value)
        out.push_back({grade.sourceFile, "multiplier",
                       "is " + Fmt(grade.multiplier.value) + " but grade level " +
                           std::to_string(grade.gradeLevel) + " gives " + Fmt(expected.value)});
    // Written as a negated comparison so that NaN is reported too; `chanceToUnlock < 0` would let
    // it through.
    if (!(grade.chanceToUnlock >= 0))
        out.push_back({grade.sourceFile, "chanceToUnlock", "cannot be negative"});
}

}  // namespace

// Appends to its own copy of the load errors, so the database's list stays as it was and repeated
// calls do not pile up faults.
engine::AssetErrors DesignValidator::Validate(const engine::AssetDatabase& db) {
    engine::AssetErrors out = db.errors();
    // Root gives null for a root of another type as well as for none; the second branch tells the
    // two apart and reports only the wrong type.
    if (auto* root = db.Root<GameDesignSO>()) {
        CheckRoot(db, *root, out);
    } else if (db.root()) {
        out.push_back({db.root()->sourceFile, "kind", "the root must be a GameDesignSO"});
    }
    // The casts also match derived classes, so a specialised resource or grade gets the same
    // checks.
    for (const engine::Asset* asset : db.resources()) {
        if (auto* r = dynamic_cast<const ResourceDataSO*>(asset)) CheckResource(*r, out);
        if (auto* g = dynamic_cast<const GradeDataSO*>(asset)) CheckGrade(*g, out);
    }
    CheckProgressionData(db, out);
    CheckEconomyData(db, out);
    CheckSessionData(db, out);
    return out;
}

// Load errors are left out here, as Validate already returns them.
engine::AssetErrors DesignValidator::Warnings(const engine::AssetDatabase& db) {
    engine::AssetErrors out;
    WarnEconomyData(db, out);
    return out;
}
