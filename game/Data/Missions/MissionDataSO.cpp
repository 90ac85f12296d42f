/*
 * Keeps the two counters of a mission and derives everything else from them: the target is the
 * claimed value plus a step, and a claim is allowed once progress reaches it. Queries look entries
 * up without creating them, while the writing helpers go through Save, which creates a missing
 * one. A subclass first moves its claimed value, then calls ClaimMission here, so listeners of the
 * event already see the next target.
 */
#include "game/Data/Missions/MissionDataSO.h"

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"

void MissionDataSO::Read(engine::AssetReader& r) {
    r.Ref("rewardCurrency", rewardCurrency);
    r.Field("rewardAmount", rewardAmount);
    r.Field("nextMissionStep", nextMissionStep);
    r.Field("title", title);
    ReadOwn(r);
}

MissionDataSO::MissionSaveData* MissionDataSO::Save(PlayerData* playerData) const {
    // A record made before this mission was added to the design starts it at 0.
    return playerData ? &playerData->missions[GetSave()] : nullptr;
}

int MissionDataSO::CurrentValue(const PlayerData* playerData) const {
    const MissionSaveData* save = playerData ? playerData->missions.TryGet(GetSave()) : nullptr;
    return save ? save->currentValue : 0;
}

int MissionDataSO::ClaimedValue(const PlayerData* playerData) const {
    const MissionSaveData* save = playerData ? playerData->missions.TryGet(GetSave()) : nullptr;
    return save ? save->claimedValue : 0;
}

int MissionDataSO::ValueToReach(const PlayerData* playerData) const {
    return ClaimedValue(playerData) + nextMissionStep;
}

bool MissionDataSO::CanClaimMission(const PlayerData* playerData) const {
    return CurrentValue(playerData) >= ValueToReach(playerData);
}

void MissionDataSO::ClaimMission(RecordKeeper* keeper) {
    // Without a keeper nothing is paid, yet the event below is still raised.
    if (keeper) keeper->Give(rewardCurrency, BigNumber(rewardAmount));
    OnMissionClaimed.Invoke();
}

std::string MissionDataSO::CountSubtitle(const PlayerData* playerData) const {
    return std::to_string(CurrentValue(playerData)) + "/" + std::to_string(ValueToReach(playerData));
}

void MissionDataSO::StepUp(PlayerData* playerData) {
    if (MissionSaveData* save = Save(playerData)) save->currentValue += 1;
}

void MissionDataSO::ClaimUpToTarget(PlayerData* playerData) {
    // ValueToReach reads the old claimed value before it is overwritten. With 10 claimed, a step
    // of 5 and progress 17, the claim moves to 15 and the next target is 20.
    if (MissionSaveData* save = Save(playerData)) save->claimedValue = ValueToReach(playerData);
}
