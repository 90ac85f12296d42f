#pragma once
// An endless, repeatable goal; one asset per mission type. Two counters per mission live in
// the save record: the progress, and the value up to which rewards have been claimed.
#include <cstdint>
#include <string>

#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;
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
    class MissionSaveData {
    public:
        std::int32_t currentValue = 0;
        std::int32_t claimedValue = 0;  // rewards have been claimed up to here

        bool operator==(const MissionSaveData&) const = default;
    };

    ResourceDataSO* rewardCurrency = nullptr;
    std::int32_t rewardAmount = 0;     // paid as is, not multiplied by acquisition stats
    std::int32_t nextMissionStep = 0;  // how far the target lies beyond the last claim
    std::string title;

    void Read(engine::AssetReader& r) override;

    SaveScriptable<MissionDataSO> GetSave() const {
        return SavableScriptableObject::GetSave<MissionDataSO>();
    }

    // `playerData` null means the live record.
    int CurrentValue(const PlayerData* playerData = nullptr) const;
    int ClaimedValue(const PlayerData* playerData = nullptr) const;

    // The progress text shown under the title.
    virtual std::string Subtitle() const = 0;
    virtual void RefreshMissionSavaData(PlayerData* playerData = nullptr) = 0;
    virtual int ValueToReach(const PlayerData* playerData = nullptr) const;
    virtual bool CanClaimMission(const PlayerData* playerData = nullptr) const;
    // The caller checks CanClaimMission first. Kinds move `claimedValue`, then call this to pay.
    virtual void ClaimMission();

protected:
    virtual void ReadOwn(engine::AssetReader& r) {}

    // This mission's entry in `playerData` (the live record when null), made when missing;
    // null only when there is no live record.
    MissionSaveData* Save(PlayerData* playerData = nullptr) const;
    // "current/target", the text of the counting kinds.
    std::string CountSubtitle() const;
    // One more, the refresh of the counting kinds.
    void StepUp(PlayerData* playerData);
    // Claimed up to the target, so an overshoot counts toward the next one.
    void ClaimUpToTarget();
};
