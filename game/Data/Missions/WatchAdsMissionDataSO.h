/*
 * Each refresh adds 1 to the stored progress, so it must be called once per rewarded video and not
 * as a general update.
 */
#pragma once
// Rewarded videos that paid their reward.
#include "game/Data/Missions/MissionDataSO.h"

class WatchAdsMissionDataSO : public MissionDataSO {
public:
    std::string Subtitle(const PlayerData* playerData) const override { return CountSubtitle(playerData); }
    void RefreshMissionSavaData(PlayerData* playerData) override { StepUp(playerData); }
    void ClaimMission(RecordKeeper* keeper) override;
};
