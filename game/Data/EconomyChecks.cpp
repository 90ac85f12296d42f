/*
 * Checks equippables, random boxes and missions, and warns about box factors that push draw
 * weights below zero. CheckEconomyData first tests what the root configuration lists, then visits
 * each asset for faults of its own; without a root, only the comparisons that need one are
 * skipped. Faults are appended to the caller's list under the file and field to edit.
 * WarnEconomyData works separately, combining the grades in the data with each box's history size
 * and factors.
 */
#include "game/Data/EconomyChecks.h"

#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/assets/EnumNames.h"
#include "game/Data/DesignFields.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/DestroyObjectMissionDataSO.h"
#include "game/Data/Missions/LevelMissionDataSO.h"
#include "game/Data/Missions/ObjectChallengeMissionDataSO.h"
#include "game/Data/Missions/PlayTimeMissionDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Data/Missions/WatchAdsMissionDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"

namespace {

using Category = EquippableDataSO::EquippableCategory;
using MissionType = MissionDataSO::MissionType;

std::string Name(Category c) {
    return std::string(engine::EnumName(c));
}
std::string Name(MissionType t) {
    return std::string(engine::EnumName(t));
}
std::string At(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// Ties a mission type to the class its asset must have. The type_info objects last for the whole
// program, so holding references to them is sound.
struct MissionClass {
    MissionType type;
    const std::type_info& cls;
    const char* name;
};
// monsterEvolution has no row, so CheckMissions accepts a mission of any class under it.
const MissionClass kMissionClasses[] = {
    {MissionType::playerLevel, typeid(LevelMissionDataSO), "LevelMissionDataSO"},
    {MissionType::objectChallenge, typeid(ObjectChallengeMissionDataSO), "ObjectChallengeMissionDataSO"},
    {MissionType::objectsDestroy, typeid(DestroyObjectMissionDataSO), "DestroyObjectMissionDataSO"},
    {MissionType::randomBoxOpen, typeid(RandomBoxOpenMissionDataSO), "RandomBoxOpenMissionDataSO"},
    {MissionType::watchAds, typeid(WatchAdsMissionDataSO), "WatchAdsMissionDataSO"},
    {MissionType::playtime, typeid(PlayTimeMissionDataSO), "PlayTimeMissionDataSO"},
};

// Tests each category's list as a ladder of grades. The order in the data matters: the first entry
// is taken as the lowest grade and each later one must have a higher level.
void CheckEquippables(const GameDesignSO& root, engine::AssetErrors& out) {
    auto fault = [&](std::string field, std::string message) {
        out.push_back({root.sourceFile, std::move(field), std::move(message)});
    };
    for (const auto& [category, name] : engine::EnumNames<Category>::values) {
        const std::vector<EquippableDataSO*>* list = root.equippables.TryGet(category);
        if (!list || list->empty()) {
            fault("equippables",
                  "no equippables for " + std::string(name) + "; a new player wears one of each");
            continue;
        }
        const std::string field = "equippables." + std::string(name);
        // Starts below 0 so that a first entry of grade level 0 passes.
        int previousLevel = -1;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const EquippableDataSO* e = (*list)[i];
            if (!e) continue;
            // An entry of the wrong category is reported but still takes part in the grade order
            // below.
            if (e->equippableCategory != category)
                fault(At(field, i), e->name + " is a " + Name(e->equippableCategory) + " equippable");
            // CheckEquippable reports a missing grade against the equippable's own file. Skipping
            // it here leaves `previousLevel` alone, so the next entry is compared with the last
            // one that had a grade.
            if (!e->equippableGrade) continue;
            const int level = e->equippableGrade->gradeLevel;
            // Levels 0, 2, 2, 3 report only the third entry: 2 is not above 2, while 3 is.
            if (level <= previousLevel)
                fault(At(field, i), "grades must rise, lowest first, one equippable per grade (" + e->name +
                                        " has grade level " + std::to_string(level) + ")");
            previousLevel = level;
        }
        // The list cannot be empty here, because the loop has already moved on for empty ones; the
        // first pointer or its grade may still be null.
        const EquippableDataSO* first = list->front();
        const GradeDataSO* lowest = first ? first->equippableGrade : nullptr;
        if (lowest && (lowest->minBoxesOpenedToUnlock != 0 || lowest->minPlayerLevelToUnlock != 0))
            fault(At(field, 0),
                  "the lowest grade (" + lowest->name +
                      ") needs minBoxesOpenedToUnlock and minPlayerLevelToUnlock of 0, else a box "
                      "of this category has nothing to draw");
    }
}

void CheckEquippable(const EquippableDataSO& e, engine::AssetErrors& out) {
    auto fault = [&](std::string field, std::string message) {
        out.push_back({e.sourceFile, std::move(field), std::move(message)});
    };
    if (!e.equippableGrade) fault("equippableGrade", "is not set");
    for (std::size_t i = 0; i < e.multipliedStats.size(); ++i)
        if (!e.multipliedStats[i]) fault(At("multipliedStats", i), "is not set");
    // The category decides which look is compulsory: a beam template for a fishing rod, a skin
    // texture for a costume. A relic needs neither.
    if (e.equippableCategory == Category::fishingRod && e.equippablePrefab.empty())
        fault("equippablePrefab", "a fishing rod names the beam template shown while it is worn");
    if (e.equippableCategory == Category::costume && e.spineSkinSprite.empty())
        fault("spineSkinSprite", "a costume names the skin texture shown while it is worn");
}

// `root` may be null; the box's own numbers are still checked and only the search for equippables
// to draw is left out.
void CheckBox(const RandomBoxSO& box, const GameDesignSO* root, engine::AssetErrors& out) {
    auto fault = [&](std::string field, std::string message) {
        out.push_back({box.sourceFile, std::move(field), std::move(message)});
    };
    if (box.amountToLevelUp <= 0) fault("amountToLevelUp", "must be at least 1 box per level");
    if (box.cooldown_seconds < 0) fault("cooldown_seconds", "cannot be negative");
    if (box.randomBoxes.empty()) fault("randomBoxes", "needs at least one purchase option");
    for (std::size_t i = 0; i < box.randomBoxes.size(); ++i) {
        const RandomBoxSO::Config& option = box.randomBoxes[i];
        const std::string field = At("randomBoxes", i);
        if (option.cost < 0) fault(field + ".cost", "cannot be negative (0 is the free option)");
        if (option.amount <= 0) fault(field + ".amount", "must open at least one box");
        // A cost of 0 needs no currency, and a negative cost has already been reported, so only a
        // cost above 0 is tested.
        if (option.cost > 0 && !option.currency) fault(field + ".currency", "a paid option needs a currency");
    }
    if (const auto* draw = dynamic_cast<const EquippableRandomBoxSO*>(&box)) {
        if (draw->dropHistorySize <= 0)
            fault("dropHistorySize", "must be at least 1; it divides the history scores");
        // WarnEconomyData compares these factors with a limit, and a NaN would fail that
        // comparison silently, so it has to be caught here.
        if (!std::isfinite(draw->boostFactor)) fault("boostFactor", "must be a finite number");
        if (!std::isfinite(draw->nerfFactor)) fault("nerfFactor", "must be a finite number");
    }
    if (root) {
        // CheckEquippables looks at the same lists from the root's side; this fault names the box
        // that would have nothing to draw.
        const auto* list = root->equippables.TryGet(box.category);
        if (!list || list->empty())
            fault("category", "the configuration lists no " + Name(box.category) + " equippables to draw");
    }
}

void CheckMission(const MissionDataSO& m, engine::AssetErrors& out) {
    auto fault = [&](std::string field, std::string message) {
        out.push_back({m.sourceFile, std::move(field), std::move(message)});
    };
    if (!m.rewardCurrency) fault("rewardCurrency", "is not set");
    if (m.rewardAmount < 0) fault("rewardAmount", "cannot be negative");
    // A claim moves the target by the step; without one the same target pays again and again.
    const bool stepMayBeZero = dynamic_cast<const ObjectChallengeMissionDataSO*>(&m) != nullptr;
    // With a target of 10, a step of 5 leads to 15, while a step of 0 stays at 10. Only object
    // challenge missions may use 0; a negative step is refused for all.
    if (m.nextMissionStep < 0 || (!stepMayBeZero && m.nextMissionStep == 0))
        fault("nextMissionStep",
              stepMayBeZero ? "cannot be negative" : "must be at least 1, or one target pays forever");
    if (const auto* playTime = dynamic_cast<const PlayTimeMissionDataSO*>(&m)) {
        // Starting from 0 makes the first target at least 1. Targets 5, 10, 10, 20 report the
        // third, then 20 is compared with that 10 and passes.
        int previous = 0;
        for (std::size_t i = 0; i < playTime->missionStep.size(); ++i) {
            const int step = playTime->missionStep[i];
            if (step <= previous)
                fault(At("missionStep", i), "targets must rise above 0 (" + std::to_string(step) + " after " +
                                                std::to_string(previous) + ")");
            previous = step;
        }
    }
}

// Compares the class of each listed mission with the one its key calls for, and reports the
// mismatch in the root, where the wrong asset was assigned.
void CheckMissions(const GameDesignSO& root, engine::AssetErrors& out) {
    std::size_t i = 0;
    for (const auto& [type, mission] : root.missions) {
        for (const MissionClass& expected : kMissionClasses) {
            // The null test must come before typeid, which throws for a dereferenced null pointer
            // of a polymorphic class. The match is exact: a class derived from the expected one is
            // reported too. The `continue` belongs to the inner loop, so the entry index still
            // advances.
            if (expected.type != type || !mission || typeid(*mission) == expected.cls) continue;
            out.push_back(
                {root.sourceFile, "missions[" + std::to_string(i) + "].value",
                 "the " + Name(type) + " mission must be a " + expected.name + ", not " + mission->kind});
        }
        ++i;
    }
}

}  // namespace

void CheckEconomyData(const engine::AssetDatabase& database, engine::AssetErrors& out) {
    const auto* root = database.Root<GameDesignSO>();
    if (root) {
        // Data without equippables skips the ladder check, so partial content is not blamed for
        // empty categories.
        if (!database.All<EquippableDataSO>().empty()) CheckEquippables(*root, out);
        if (!root->randomBoxes.empty() && !root->missions.contains(MissionType::randomBoxOpen))
            out.push_back({root->sourceFile, "missions",
                           "the random boxes need the randomBoxOpen mission; its count unlocks grades"});
        CheckMissions(*root, out);
    }
    // A separate pass over the assets also reaches those the root does not list.
    // EquippableRandomBoxSO derives from RandomBoxSO, so CheckBox receives it through the second
    // cast.
    for (const engine::Asset* asset : database.resources()) {
        if (const auto* e = dynamic_cast<const EquippableDataSO*>(asset)) CheckEquippable(*e, out);
        if (const auto* box = dynamic_cast<const RandomBoxSO*>(asset)) CheckBox(*box, root, out);
        if (const auto* mission = dynamic_cast<const MissionDataSO*>(asset)) CheckMission(*mission, out);
    }
}

void WarnEconomyData(const engine::AssetDatabase& database, engine::AssetErrors& out) {
    // The history is one list for every box, so any grade in the data can fill it. Per drop,
    // levels 0 and 1 add 2 and 1 to the low score, levels 3, 4 and 5 add 1, 2 and 3 to the high.
    int lowPerDrop = 0, highPerDrop = 0, lowLevel = 0, highLevel = 0;
    // Finds the grade that moves each score most per drop, as it needs the fewest drops to reach
    // the limit. With levels 0 to 4, the low side keeps 2 from level 0 and the high side 2 from
    // level 4. Levels 2 and above 5 add to neither.
    for (const GradeDataSO* grade : database.All<GradeDataSO>()) {
        const int level = grade->gradeLevel;
        const int low = level == 0 ? 2 : level == 1 ? 1 : 0;
        const int high = level >= 3 && level <= 5 ? level - 2 : 0;
        if (low > lowPerDrop) lowPerDrop = low, lowLevel = level;
        if (high > highPerDrop) highPerDrop = high, highLevel = level;
    }
    for (const EquippableRandomBoxSO* box : database.All<EquippableRandomBoxSO>()) {
        if (box->dropHistorySize <= 0) continue;  // a fault of its own
        const int n = box->dropHistorySize;
        // A factor times the scored share of the history: past 1 the weight would go below 0.
        auto warn = [&](const char* field, float factor, int perDrop, int level, const char* grades) {
            // If even a history filled with this grade cannot pass 1, there is nothing to warn
            // about. The negated test also leaves for a NaN factor.
            if (perDrop <= 0 || !(factor * static_cast<float>(perDrop) > 1.0f)) return;
            // Finds the smallest count whose share exceeds 1. For n = 10, factor 0.5 and 3 per
            // drop, 10 / 1.5 is 6.67, so 7 drops are needed: 7 * 1.5 / 10 = 1.05. The added 1 also
            // covers exact quotients, where the share would be just 1 and the weight 0, not below.
            const int drops = static_cast<int>(std::floor(static_cast<float>(n) / (factor * perDrop))) + 1;
            // Rounding can leave the quotient at n when the product is barely above 1; the count
            // would then exceed what the history holds.
            if (drops > n) return;
            out.push_back({box->sourceFile, field,
                           "takes the weight of grades " + std::string(grades) + " below 0 once " +
                               std::to_string(drops) + " of the last " + std::to_string(n) +
                               " drops are of grade level " + std::to_string(level) +
                               "; the draw holds it at 0"});
        };
        // The high score drives the nerf, so the grades that lose weight are the low ones, while
        // the counted drops are of the high grade found above.
        warn("nerfFactor", box->nerfFactor, highPerDrop, highLevel, "0 and 1");
        // A boost lowers a weight only when it is negative, so its sign is turned to fit the same
        // test: -0.8 with 2 per drop becomes 1.6, and a history of 10 reaches the limit at 7
        // drops.
        warn("boostFactor", -box->boostFactor, lowPerDrop, lowLevel, "3 and above");
    }
}
