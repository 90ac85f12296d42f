#pragma once
// Reaching a player level. The level counts from 0 while the text counts from 1.
#include "game/Data/Missions/MissionDataSO.h"

class LevelMissionDataSO : public MissionDataSO {
public:
    std::string Subtitle(const PlayerData* playerData) const override;
    void RefreshMissionSavaData(PlayerData* playerData) override;
    void ClaimMission(RecordKeeper* keeper) override;
};
