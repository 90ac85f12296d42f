#pragma once
// The entries of a loaded record that name design assets this design data does not hold (a
// file that is broken or missing, a record from another content version). The game cannot
// play them, so they leave the live record; but they are the player's progress, so every
// save writes them back as they were, and they return when the design data does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Utility/PlayerData.h"

class SavableScriptableObject;

class UnknownEntries {
public:
    using AssetLookup = std::function<SavableScriptableObject*(const std::string& guid)>;

    // Moves every entry that `lookup` cannot name (or names as another kind) out of `record`.
    // Returns one line per entry moved. The selected object falls back to one the player has.
    // The drop history keeps its entries: it only counts grades, and an unknown drop counts
    // as none.
    std::vector<std::string> Take(PlayerData& record, const AssetLookup& lookup);

    // Remembers what the live record holds in place of the entries taken (once the missing
    // entries have been added), so a choice the player makes afterwards wins over the old one.
    void NoteStandIns(const PlayerData& record);

    // `record` with the entries taken put back; a stand-in still in place gives way to the
    // original.
    PlayerData WithEntriesPutBack(const PlayerData& record) const;

    bool empty() const { return !any_; }

private:
    PlayerData held_;
    std::optional<SaveScriptable<EnemyDataSO>> selectedObject_;
    SaveScriptable<EnemyDataSO> selectedStandIn_;
    struct Worn {
        EquippableCategory category;
        SaveScriptable<EquippableDataSO> original;
        std::optional<SaveScriptable<EquippableDataSO>> standIn;
    };
    std::vector<Worn> worn_;
    bool any_ = false;
};
