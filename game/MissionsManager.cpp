/*
 * Turns game events into mission progress. Rewarded ads, level gains and each minute of play,
 * along with outside calls, end in RefreshMissionSavaData, which updates the save record, marks it
 * dirty and then tells listeners, so they read the new value.
 */
#include "game/MissionsManager.h"

#include <string>

#include "engine/assets/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Data/DesignFields.h"
#include "game/Data/GameDesignSO.h"
#include "game/SDK/AdsManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

void MissionsManager::Awake() {
    LiveInstance<MissionsManager>::Publish(this);
    subscriptions_.Add(AdsManager::OnRvRewardReceived, [this] { OnRvRewardReceived(); });
    // Only the live manager refreshes, as a level gained reaches it through Instance().
    subscriptions_.Add(GameDesignSO::OnPlayerLevelRaised, [this] {
        if (Instance() == this) RefreshMissionSavaData(MissionDataSO::MissionType::playerLevel);
    });
}

void MissionsManager::OnDestroy() {
    subscriptions_.Clear();
    LiveInstance<MissionsManager>::Withdraw(this);
}

void MissionsManager::Update() {
    timer += engine::Time::deltaTime();
    if (timer < 60) return;
    // Subtracting keeps the remainder: 60.4 leaves 0.4 for the next minute. A long frame of 130
    // seconds leaves 70, so the next frame refreshes again.
    timer -= 60;
    RefreshMissionSavaData(MissionDataSO::MissionType::playtime);
}

void MissionsManager::OnRvRewardReceived() {
    RefreshMissionSavaData(MissionDataSO::MissionType::watchAds);
}

void MissionsManager::RefreshMissionSavaData(MissionDataSO::MissionType missionType) {
    const GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!config || !saves) return;
    MissionDataSO* const* mission = config->missions.TryGet(missionType);
    // TryGet yields a pointer to the stored pointer, so a missing entry and an entry holding null
    // are checked separately.
    if (!mission || !*mission) {
        engine::Log::Error("GameDesignSO.missions has no mission for " +
                           std::string(engine::EnumName(missionType)));
        return;
    }
    (*mission)->RefreshMissionSavaData(&saves->GetPlayerData());
    saves->SetDirty();
    OnMissionValueRefreshed.Invoke();
}
