/*
 * Collects faults in the design data that would spoil a play session. CheckSessionData first
 * checks the configuration root, then goes over the database's assets and applies the rules that
 * fit each one's type. Faults are appended to the caller's list with file, field and message, and
 * a fault does not stop the pass, so one run reports as many as it finds. Nothing in the data is
 * changed.
 */
#include "game/Data/SessionChecks.h"

#include <string>

#include "game/Data/Challenge/ChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"

namespace {

// Builds the path of a list element for a fault, counting from 0: At("prizes", 2) gives
// "prizes[2]".
std::string At(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// Reports the null entries of a list, one fault each. An empty list passes, so lists that need an
// entry are tested for that separately.
template <class T>
void CheckListed(const std::vector<T*>& list, const std::string& field, const std::string& file,
                 engine::AssetErrors& out) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) out.push_back({file, At(field, i), "is not set"});
}

void CheckRootPieces(const GameDesignSO& root, engine::AssetErrors& out) {
    const std::string& file = root.sourceFile;
    if (root.tutorialPhases.empty()) out.push_back({file, "tutorialPhases", "needs at least one phase"});
    CheckListed(root.tutorialPhases, "tutorialPhases", file, out);
    if (!root.dailyLoginGiftsSO)
        out.push_back({file, "dailyLoginGiftsSO", "is not set; the login calendar has no prizes"});
    if (!root.bankModeObject)
        out.push_back({file, "bankModeObject", "is not set; bank mode has nothing to spawn"});
    CheckListed(root.randomBoxes, "randomBoxes", file, out);
    CheckListed(root.freeGifts, "freeGifts", file, out);
    // Each mode's ladder gets its own field path, so the fault names the mode as well as the
    // index. An empty ladder is reported once, as CheckListed then has nothing to visit.
    for (const auto& [mode, ladder] : root.challengesData) {
        const std::string field = "challengesData." + std::string(engine::EnumName(mode));
        if (ladder.empty()) out.push_back({file, field, "needs at least one challenge"});
        CheckListed(ladder, field, file, out);
    }
}

void CheckRewards(const SDictionary<ResourceDataSO*, BigNumber>& rewards, const std::string& field,
                  const std::string& file, engine::AssetErrors& out) {
    // Iterating the dictionary yields pairs without a position, so the index is counted by hand.
    // It must advance for every entry, faulty or not, or later paths would point at the wrong
    // reward.
    std::size_t i = 0;
    for (const auto& [resource, amount] : rewards) {
        if (!resource) out.push_back({file, At(field, i) + ".key", "is not set"});
        if (!(amount.value >= 0)) out.push_back({file, At(field, i) + ".value", "cannot be negative"});
        ++i;
    }
}

}  // namespace

void CheckSessionData(const engine::AssetDatabase& database, engine::AssetErrors& out) {
    // Without a root the configuration checks are skipped, but the assets below are still checked.
    if (const auto* root = database.Root<GameDesignSO>()) CheckRootPieces(*root, out);
    for (const engine::Asset* asset : database.resources()) {
        const std::string& file = asset->sourceFile;
        // The type tests are separate ifs, not an else chain, because one asset can match several.
        // A stamina stat, for example, meets the rule for all stats as well as its own.
        if (const auto* object = dynamic_cast<const EnemyDataSO*>(asset)) {
            if (object->baseRewards.empty())
                out.push_back(
                    {file, "baseRewards", "needs at least one reward; summoning would pay nothing"});
        }
        if (const auto* challenge = dynamic_cast<const ChallengeDataSO*>(asset))
            CheckRewards(challenge->rewards, "rewards", file, out);
        if (const auto* stat = dynamic_cast<const PlayerStatDataSO*>(asset)) {
            if (stat->statValueBase < 0) out.push_back({file, "statValueBase", "cannot be negative"});
            // Tests for exactly 0, since a negative base was reported just above and would
            // otherwise give two faults.
            if (dynamic_cast<const StaminaStatSO*>(stat) && stat->statValueBase == 0)
                out.push_back(
                    {file, "statValueBase", "must be above 0; the wizard would be exhausted at once"});
        }
        if (const auto* gift = dynamic_cast<const FreeGiftsDataSO*>(asset)) {
            if (gift->cooldown_seconds <= 0)
                out.push_back(
                    {file, "cooldown_seconds", "must be at least 1 second, or the gift pays every frame"});
        }
        if (const auto* gems = dynamic_cast<const RandomGemGiftDataSO*>(asset)) {
            if (!gems->gemResourceData) out.push_back({file, "gemResourceData", "is not set"});
            const auto& range = gems->gemsGiftAmount;
            // Equal ends are allowed, so (3, 3) is a fixed amount and (0, 0) passes, while (5, 3)
            // is reported with both numbers in the message.
            if (range.x < 0 || range.y < range.x)
                out.push_back({file, "gemsGiftAmount",
                               "must be a range 0 <= x <= y (" + std::to_string(range.x) + ", " +
                                   std::to_string(range.y) + ")"});
        }
        if (const auto* buff = dynamic_cast<const AttackBuffGiftDataSO*>(asset)) {
            const std::pair<const char*, float> factors[] = {
                {"pullPowerMultiplier", buff->pullPowerMultiplier},
                {"staminaMultiplier", buff->staminaMultiplier},
                {"staminaRecoveryMultiplier", buff->staminaRecoveryMultiplier},
            };
            // The negated comparison also catches NaN, which a plain factor <= 0 would let
            // through.
            for (const auto& [field, factor] : factors)
                if (!(factor > 0)) out.push_back({file, field, "must be above 0"});
        }
        if (const auto* login = dynamic_cast<const DailyLoginGiftsSO*>(asset)) {
            // Each prize is tested for both its resource and its amount, so one entry can give two
            // faults. An amount of 0 passes, and so does an empty calendar.
            for (std::size_t i = 0; i < login->prizes.size(); ++i) {
                if (!login->prizes[i].resourceDataSO)
                    out.push_back({file, At("prizes", i) + ".resourceDataSO", "is not set"});
                if (login->prizes[i].amount < 0)
                    out.push_back({file, At("prizes", i) + ".amount", "cannot be negative"});
            }
        }
    }
}
