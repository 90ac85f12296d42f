#pragma once
// The one place through which play reports mission progress, and the play clock of the
// play-time mission (whole minutes, counted only while the game runs).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Utility/LiveInstance.h"

class MissionsManager : public engine::Component, private LiveInstance<MissionsManager> {
public:
    static MissionsManager* Instance() { return LiveInstance<MissionsManager>::Live(); }

    // Raised after every progress refresh.
    static inline engine::OwnedEvent<MissionsManager> OnMissionValueRefreshed;
    // Raised after every claim (by the mission claimed).
    static inline engine::OwnedEvent<MissionDataSO>& OnMissionClaimed = MissionDataSO::OnMissionClaimed;

    // Seconds of play toward the next minute.
    float timer = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Refreshes the configuration's mission of that type on the live record.
    void RefreshMissionSavaData(MissionDataSO::MissionType missionType);
    // One rewarded video watched.
    void OnRvRewardReceived();

private:
    engine::Subscriptions subscriptions_;
};
