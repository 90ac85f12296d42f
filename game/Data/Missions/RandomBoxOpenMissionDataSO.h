/*
 * Progress is a plain counter: every refresh adds 1 without checking what happened, so one call
 * must stand for one prize.
 */
#pragma once
// Prizes received from random boxes.
#include "game/Data/Missions/MissionDataSO.h"

class RandomBoxOpenMissionDataSO : public MissionDataSO {
public:
    std::string Subtitle(const PlayerData* playerData) const override { return CountSubtitle(playerData); }
    void RefreshMissionSavaData(PlayerData* playerData) override { StepUp(playerData); }
    void ClaimMission(RecordKeeper* keeper) override;
};
