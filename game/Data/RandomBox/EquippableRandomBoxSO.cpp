/*
 * Draws equippables for a box: a grade is rolled first, then turned into a prize. OpenBox calls
 * DrawRandomPrize once per prize, which calls RollGrade, which filters the grades by progress and
 * weighs them through GetAdjustedProbabilities. The drop history in the player record closes the
 * circle: it shapes the weights, and UpdateRecentDropsHistory appends the new prize to it. Giving
 * the prize is left to OpenBox, so a direct call of DrawRandomPrize changes the history but hands
 * out nothing.
 */
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Data/DesignFields.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"

namespace {

// The random-box-open mission counts every prize received; its count unlocks grades.
int BoxesOpened(const PlayerData& playerData) {
    // A missing configuration, mission or save entry counts as 0 boxes, so a new player still gets
    // the grades whose minBoxesOpenedToUnlock is 0.
    const GameDesignSO* config = GameDesign::Config();
    if (!config) return 0;
    MissionDataSO* const* mission = config->missions.TryGet(MissionDataSO::MissionType::randomBoxOpen);
    if (!mission || !*mission) return 0;
    const MissionDataSO::MissionSaveData* save = playerData.missions.TryGet((*mission)->GetSave());
    return save ? save->currentValue : 0;
}

}  // namespace

// Reached through RandomBoxSO::Read, after the fields shared by all boxes.
void EquippableRandomBoxSO::ReadOwn(engine::AssetReader& r) {
    r.Optional("boostFactor", boostFactor);
    r.Optional("nerfFactor", nerfFactor);
    r.Optional("dropHistorySize", dropHistorySize);
}

// The draws run one after another and each updates the history, so an early prize already shifts
// the weights of the later ones in the same opening. Without a record the result is empty and
// nothing is drawn.
std::vector<EquippableDataSO*> EquippableRandomBoxSO::OpenBox(const Config& config, RecordKeeper* keeper) {
    std::vector<EquippableDataSO*> prizes;
    PlayerData* record = keeper ? keeper->Record() : nullptr;
    if (!record) return prizes;
    for (int i = 0; i < config.amount; ++i) {
        EquippableDataSO* prize = DrawRandomPrize(record);
        // A failed draw is skipped, not retried, so the list can be shorter than config.amount.
        if (!prize) continue;
        keeper->GiveEquippable(prize, 1);
        prizes.push_back(prize);
    }
    return prizes;
}

EquippableDataSO* EquippableRandomBoxSO::DrawRandomPrize(PlayerData* playerData) {
    // The empty function makes RollGrade fall back to the engine's random source.
    return DrawRandomPrize(playerData, {});
}

EquippableDataSO* EquippableRandomBoxSO::DrawRandomPrize(PlayerData* playerData,
                                                         const std::function<float()>& randomValue) {
    if (!playerData) return nullptr;
    const GameDesignSO* config = GameDesign::Config();
    const std::vector<EquippableDataSO*>* equippables =
        config ? config->equippables.TryGet(category) : nullptr;
    if (!equippables) {
        engine::Log::Error(sourceFile + ": the configuration lists no equippables of this box's category");
        return nullptr;
    }
    GradeDataSO* grade = RollGrade(*playerData, *equippables, randomValue);
    if (!grade) {
        engine::Log::Error(sourceFile + ": no equippable of this box's category can drop yet");
        return nullptr;
    }
    // Grades are compared by pointer, and the first equippable of the rolled grade in list order
    // wins. The grade came from this same list, so a match exists. With several equippables of one
    // grade, the later ones are not drawn.
    EquippableDataSO* prize = nullptr;
    for (EquippableDataSO* e : *equippables) {
        if (e && e->equippableGrade == grade) {
            prize = e;
            break;
        }
    }
    UpdateRecentDropsHistory(prize, *playerData);
    return prize;
}

GradeDataSO* EquippableRandomBoxSO::RollGrade(const PlayerData& playerData,
                                              const std::vector<EquippableDataSO*>& equippables) const {
    return RollGrade(playerData, equippables, {});
}

GradeDataSO* EquippableRandomBoxSO::RollGrade(const PlayerData& playerData,
                                              const std::vector<EquippableDataSO*>& equippables,
                                              const std::function<float()>& randomValue) const {
    // Both unlock conditions must hold. A grade enters the candidates once per equippable that
    // carries it; the repeats are dropped when the weights are built.
    const int boxesOpened = BoxesOpened(playerData);
    std::vector<GradeDataSO*> candidates;
    for (const EquippableDataSO* e : equippables) {
        GradeDataSO* grade = e ? e->equippableGrade : nullptr;
        if (!grade) continue;
        if (grade->minBoxesOpenedToUnlock <= boxesOpened &&
            grade->minPlayerLevelToUnlock <= playerData.playerLevel)
            candidates.push_back(grade);
    }
    if (candidates.empty()) return nullptr;

    const SDictionary<GradeDataSO*, float> weights = GetAdjustedProbabilities(candidates, playerData);
    // Walks the running sum until it reaches r. With weights 0.5, 0.3 and 0.2 and r = 0.6, the sum
    // 0.5 falls short and 0.8 passes, so the second grade is returned.
    const float r = randomValue ? randomValue() : engine::Random::value();
    float sum = 0;
    GradeDataSO* first = nullptr;
    for (const auto& [grade, weight] : weights) {
        // A grade of no weight is never drawn, not even by a roll of exactly 0.
        if (weight <= 0) continue;
        if (!first) first = grade;
        sum += weight;
        if (r <= sum) return grade;
    }
    // Rounding left the total just below r.
    return first ? first : candidates.front();
}

SDictionary<GradeDataSO*, float> EquippableRandomBoxSO::GetAdjustedProbabilities(
    const std::vector<GradeDataSO*>& grades, const PlayerData& playerData) const {
    // Scores the recent drops by their distance from grade 2, which counts for neither side: grade
    // 0 adds 2 to low and grade 1 adds 1, while grades 3, 4 and 5 add 1, 2 and 3 to high. Entries
    // that no longer resolve to an equippable with a grade are passed over.
    float low = 0;
    float high = 0;
    for (const SaveScriptable<EquippableDataSO>& key : playerData.equippablesDropHistory) {
        const EquippableDataSO* dropped = key.Value();
        if (!dropped || !dropped->equippableGrade) continue;
        switch (dropped->equippableGrade->gradeLevel) {
            case 0:
                low += 2;
                break;
            case 1:
                low += 1;
                break;
            case 3:
                high += 1;
                break;
            case 4:
                high += 2;
                break;
            case 5:
                high += 3;
                break;
            default:
                break;
        }
    }
    // The divisor is the configured size, not the current length, so a short history has a weak
    // effect. Two grade 0 drops with size 10 give low = 4 and lowShare = 0.4, and a boostFactor of
    // 1 then makes boost 1.4.
    const float n = static_cast<float>(dropHistorySize);
    // The volatile locals force each intermediate result to be stored as a float, so no extra
    // precision is carried into the next step and a replay with the same rolls gets the same
    // weights.
    volatile float lowShare = low / n;
    volatile float highShare = high / n;
    volatile float boostStep = boostFactor * lowShare;
    volatile float nerfStep = highShare * nerfFactor;
    // Held at 0: below it a grade's weight turns negative and cancels the others, so a run of
    // high-grade drops would make grades 2 and 3 impossible instead of the low ones.
    const float boost = std::max(0.0f, 1.0f + boostStep);
    const float nerf = std::max(0.0f, 1.0f - nerfStep);

    SDictionary<GradeDataSO*, float> weights;
    float total = 0;
    for (GradeDataSO* grade : grades) {
        // Without the duplicate test, a grade with many equippables would add its weight to the
        // total more than once.
        if (!grade || weights.contains(grade)) continue;
        const float factor = grade->gradeLevel <= 1 ? nerf : grade->gradeLevel == 2 ? 1.0f : boost;
        volatile float weight = factor * grade->chanceToUnlock;
        weights.Add(grade, weight);
        total += weight;
    }
    // Every candidate nerfed to nothing: the raw chances draw, not a division by zero.
    if (total <= 0) {
        total = 0;
        for (auto& [grade, weight] : weights) total += weight = grade->chanceToUnlock;
    }
    // If all the raw chances are 0 too, the weights stay 0 and RollGrade ends at its first
    // candidate.
    if (total > 0)
        for (auto& [grade, weight] : weights) weight = weight / total;
    return weights;
}

void EquippableRandomBoxSO::UpdateRecentDropsHistory(const EquippableDataSO* equippable,
                                                     PlayerData& playerData) const {
    if (!equippable) return;
    auto& history = playerData.equippablesDropHistory;
    history.push_back(equippable->GetSave());
    // A loop, not a single removal: a record saved under a larger size shrinks to the bound.
    const std::size_t bound = dropHistorySize > 0 ? static_cast<std::size_t>(dropHistorySize) : 0;
    // The oldest entries are at the front and go first: with 12 entries and a bound of 10, the
    // first 2 are erased. A bound of 0 empties the history.
    if (history.size() > bound)
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(bound));
}
