#include "game/Utility/UnknownEntries.h"

#include <type_traits>

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

std::vector<std::string> UnknownEntries::Take(PlayerData& record, const AssetLookup& lookup) {
    std::vector<std::string> lines;
    // The wanted asset type is deduced from the reference itself, so one lambda serves all the
    // maps. A null reference skips the lookup and counts as unknown, with the same message as a
    // guid that finds nothing.
    auto known = [&](const auto& ref, const std::string& field) {
        using T = std::remove_pointer_t<decltype(ref.Value())>;
        SavableScriptableObject* asset = ref.IsNull() ? nullptr : lookup(ref.Guid());
        if (asset && dynamic_cast<T*>(asset)) return true;
        lines.push_back(field + ": kept the entry for \"" + ref.Guid() + "\" aside, " +
                        (asset ? "an asset of another kind" : "no such design asset"));
        any_ = true;
        return false;
    };
    auto take = [&](auto& map, auto& held, const std::string& field) {
        for (auto it = map.begin(); it != map.end();) {
            if (known(it->first, field)) {
                ++it;
                continue;
            }
            held.TryAdd(it->first, std::move(it->second));
            // The value has been moved out by now, and the iterator erase returns is the one valid
            // way to go on.
            it = map.erase(it);
        }
    };
    take(record.playerStatsLevel, held_.playerStatsLevel, "playerStatsLevel");
    take(record.resources, held_.resources, "resources");
    for (auto& [category, owned] : record.unlockedEquippables) {
        // Collected locally first, so a category with nothing unknown leaves no empty map in
        // held_.
        PlayerData::EquippableMap kept;
        take(owned, kept, "unlockedEquippables");
        if (!kept.empty()) held_.unlockedEquippables[category] = std::move(kept);
    }
    for (auto it = record.equippedEquippables.begin(); it != record.equippedEquippables.end();) {
        if (known(it->second, "equippedEquippables")) {
            ++it;
            continue;
        }
        worn_.push_back({it->first, it->second, std::nullopt});
        it = record.equippedEquippables.erase(it);
    }
    take(record.unlockedObjects, held_.unlockedObjects, "unlockedObjects");
    // Null means nothing is selected and must not be reported. unlockedObjects was filtered just
    // above, so its first key is an object that was found.
    if (!record.selectedObject.IsNull() && !known(record.selectedObject, "selectedObject")) {
        selectedObject_ = record.selectedObject;
        // An object the player has, so the match flow has one to place.
        record.selectedObject = record.unlockedObjects.empty() ? SaveScriptable<EnemyDataSO>()
                                                               : record.unlockedObjects.begin()->first;
    }
    take(record.randomBoxes, held_.randomBoxes, "randomBoxes");
    take(record.missions, held_.missions, "missions");
    take(record.freeGifts, held_.freeGifts, "freeGifts");
    NoteStandIns(record);
    return lines;
}

void UnknownEntries::NoteStandIns(const PlayerData& record) {
    selectedStandIn_ = record.selectedObject;
    for (Worn& w : worn_) {
        const auto* now = record.equippedEquippables.TryGet(w.category);
        w.standIn = now ? std::optional(*now) : std::nullopt;
    }
}

PlayerData UnknownEntries::WithEntriesPutBack(const PlayerData& record) const {
    PlayerData out = record;
    if (!any_) return out;
    auto putBack = [](auto& map, const auto& held) {
        for (const auto& [key, value] : held) map.TryAdd(key, value);
    };
    putBack(out.playerStatsLevel, held_.playerStatsLevel);
    putBack(out.resources, held_.resources);
    for (const auto& [category, owned] : held_.unlockedEquippables)
        putBack(out.unlockedEquippables[category], owned);
    for (const Worn& w : worn_) {
        const auto* now = out.equippedEquippables.TryGet(w.category);
        const std::optional<SaveScriptable<EquippableDataSO>> current =
            now ? std::optional(*now) : std::nullopt;
        if (current == w.standIn) out.equippedEquippables[w.category] = w.original;
    }
    putBack(out.unlockedObjects, held_.unlockedObjects);
    if (selectedObject_ && out.selectedObject == selectedStandIn_) out.selectedObject = *selectedObject_;
    putBack(out.randomBoxes, held_.randomBoxes);
    putBack(out.missions, held_.missions);
    putBack(out.freeGifts, held_.freeGifts);
    return out;
}
