#pragma once
// An endless, repeatable goal; one asset per mission type. Two counters per mission live in
// the save record: the progress, and the value up to which rewards have been claimed.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/Utility/PlayerDataEntries.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;
class RecordKeeper;
class ResourceDataSO;

class MissionDataSO : public SavableScriptableObject {
public:
    enum class MissionType : std::int32_t {
        playerLevel = 0,
        objectChallenge = 1,
        monsterEvolution = 2,
        objectsDestroy = 3,
        randomBoxOpen = 4,
        watchAds = 5,
        playtime = 6,
    };

    // Kept per mission in the save record.
    using MissionSaveData = ::MissionSaveData;

    ResourceDataSO* rewardCurrency = nullptr;
    std::int32_t rewardAmount = 0;     // paid as is, not multiplied by acquisition stats
    std::int32_t nextMissionStep = 0;  // how far the target lies beyond the last claim
    std::string title;

    void Read(engine::AssetReader& r) override;

    SaveScriptable<MissionDataSO> GetSave() const {
        return SavableScriptableObject::GetSave<MissionDataSO>();
    }

    // Raised after every claim.
    static inline engine::OwnedEvent<MissionDataSO> OnMissionClaimed;

    // Each query reads `playerData`; null is a record that holds nothing.
    int CurrentValue(const PlayerData* playerData) const;
    int ClaimedValue(const PlayerData* playerData) const;

    // The progress text shown under the title.
    virtual std::string Subtitle(const PlayerData* playerData) const = 0;
    virtual void RefreshMissionSavaData(PlayerData* playerData) = 0;
    virtual int ValueToReach(const PlayerData* playerData) const;
    virtual bool CanClaimMission(const PlayerData* playerData) const;
    // The caller checks CanClaimMission first. Kinds move `claimedValue` in the keeper's
    // record, then call this to pay through the keeper.
    virtual void ClaimMission(RecordKeeper* keeper);

protected:
    virtual void ReadOwn(engine::AssetReader& r) {}

    // This mission's entry in `playerData`, made when missing; null only for no record.
    MissionSaveData* Save(PlayerData* playerData) const;
    // "current/target", the text of the counting kinds.
    std::string CountSubtitle(const PlayerData* playerData) const;
    // One more, the refresh of the counting kinds.
    void StepUp(PlayerData* playerData);
    // Claimed up to the target, so an overshoot counts toward the next one.
    void ClaimUpToTarget(PlayerData* playerData);
};
