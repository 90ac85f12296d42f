#pragma once
// Missions and their progress. Skeleton for now: the refresh entry that play calls; the
// missions work fills it in.
#include "engine/core/Component.h"
#include "game/Data/Missions/MissionDataSO.h"

class MissionsManager : public engine::Component {
public:
    static MissionsManager* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    void RefreshMissionSavaData(MissionDataSO::MissionType missionType);

private:
    static inline MissionsManager* instance_ = nullptr;
};
