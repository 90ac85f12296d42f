#pragma once
// Owns the live save record: loads it at creation (or builds a new one from the design
// data), and writes it whole at the end of every frame in which something marked it dirty.
//
// The file is replaced durably (see DurableFile): a crash mid-write keeps the last good
// record, the previous good file is kept as a backup, and a file that does not decode is
// moved aside under a time stamp and never overwritten.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Utility/DurableFile.h"
#include "game/Utility/PlayerData.h"

class SavableScriptableObject;
class GameDesignSO;

class SaveLoadManager : public engine::Component {
public:
    // Created after the registry and the configuration root, before every reader of the
    // record. The write happens in EndOfFrameSave, whose order is the latest of all.
    static constexpr int executionOrder = -900;
    static inline const std::string fileName = "/playerDataV2.dat";

    static SaveLoadManager* Instance() { return instance_; }

    // How records become bytes and back; the file binding by default. A deserializer returns
    // an empty text when it filled the record, else the reason it refused the bytes.
    struct Codec {
        std::function<std::vector<std::uint8_t>(const PlayerData&)> serialize;
        std::function<std::string(const std::vector<std::uint8_t>&, PlayerData&)> deserialize;
    };
    static Codec& codec();

    // `templateRecord` supplies every field that the first-start steps do not replace.
    explicit SaveLoadManager(PlayerData templateRecord = PlayerData{});

    void Awake() override;
    void OnDestroy() override;

    // The live record, shared: callers change it in place and then call SetDirty.
    PlayerData& GetPlayerData() { return playerData; }
    void SetDirty() { dirty = true; }
    bool IsDirty() const { return dirty; }

    void SaveGame();
    void LoadGame();
    void GiveStartResources();
    void AddDefaultEquippables();
    // Development reset: deletes the save (and its backup) and clears the preference store.
    // The live record stays as it is.
    void ResetPlayerData();

    // The end-of-frame step: writes once if anything marked the record dirty.
    void WriteIfDirty();

    static std::filesystem::path FilePath();

    // Decodes a whole file without touching it; empty text on success, else the reason.
    static std::string Decode(const std::vector<std::uint8_t>& bytes, PlayerData& out);

    using AssetLookup = std::function<SavableScriptableObject*(const std::string& guid)>;
    // Removes every entry that names an asset `lookup` does not know (or one of another
    // kind), so a record from another content version still loads. Returns one line per
    // entry removed. The registry is used when `lookup` is empty.
    static std::vector<std::string> DropUnknownAssets(PlayerData& record, AssetLookup lookup = {});

    // The other half of a content change: gives the record an entry for every design asset
    // it is asked about but lacks (resources at their start amount, stats at level 0, fresh
    // box and mission records, the first object when none is left, a worn item per category).
    // Only adds; never changes an entry that is there. Returns one line per entry added.
    static std::vector<std::string> AddMissingEntries(PlayerData& record, const GameDesignSO& config);

private:
    static inline SaveLoadManager* instance_ = nullptr;

    PlayerData playerData;
    bool dirty = false;
};
