#include "game/Data/Missions/MissionDataSO.h"

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/MissionsManager.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {

template <class Record>
Record* RecordOrLive(Record* playerData) {
    if (playerData) return playerData;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    return saves ? &saves->GetPlayerData() : nullptr;
}

}  // namespace

void MissionDataSO::Read(engine::AssetReader& r) {
    r.Ref("rewardCurrency", rewardCurrency);
    r.Field("rewardAmount", rewardAmount);
    r.Field("nextMissionStep", nextMissionStep);
    r.Field("title", title);
    ReadOwn(r);
}

MissionDataSO::MissionSaveData* MissionDataSO::Save(PlayerData* playerData) const {
    PlayerData* record = RecordOrLive(playerData);
    // A record made before this mission was added to the design starts it at 0.
    return record ? &record->missions[GetSave()] : nullptr;
}

int MissionDataSO::CurrentValue(const PlayerData* playerData) const {
    const PlayerData* record = RecordOrLive(playerData);
    const MissionSaveData* save = record ? record->missions.TryGet(GetSave()) : nullptr;
    return save ? save->currentValue : 0;
}

int MissionDataSO::ClaimedValue(const PlayerData* playerData) const {
    const PlayerData* record = RecordOrLive(playerData);
    const MissionSaveData* save = record ? record->missions.TryGet(GetSave()) : nullptr;
    return save ? save->claimedValue : 0;
}

int MissionDataSO::ValueToReach(const PlayerData* playerData) const {
    return ClaimedValue(playerData) + nextMissionStep;
}

bool MissionDataSO::CanClaimMission(const PlayerData* playerData) const {
    return CurrentValue(playerData) >= ValueToReach(playerData);
}

void MissionDataSO::ClaimMission() {
    if (ResourcesManager* resources = ResourcesManager::Instance()) {
        resources->AddResource(rewardCurrency, BigNumber(rewardAmount));
    } else if (SaveLoadManager* saves = SaveLoadManager::Instance(); saves && rewardCurrency) {
        // No top bar in this scene: the reward is still paid.
        saves->GetPlayerData().resources[rewardCurrency->GetSave()] += BigNumber(rewardAmount);
        saves->SetDirty();
    }
    MissionsManager::MissionClaimed();
}

std::string MissionDataSO::CountSubtitle() const {
    return std::to_string(CurrentValue()) + "/" + std::to_string(ValueToReach());
}

void MissionDataSO::StepUp(PlayerData* playerData) {
    if (MissionSaveData* save = Save(playerData)) save->currentValue += 1;
}

void MissionDataSO::ClaimUpToTarget() {
    if (MissionSaveData* save = Save()) save->claimedValue = ValueToReach();
}
