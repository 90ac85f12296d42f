#pragma once
// Rewarded videos that paid their reward.
#include "game/Data/Missions/MissionDataSO.h"

class WatchAdsMissionDataSO : public MissionDataSO {
public:
    std::string Subtitle() const override { return CountSubtitle(); }
    void RefreshMissionSavaData(PlayerData* playerData = nullptr) override { StepUp(playerData); }
    void ClaimMission() override;
};
