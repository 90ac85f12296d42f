/*
 * Draws one mission against the live record and passes a claim press on to the mission. Setup
 * stores the mission and draws at once; while the cell is enabled, progress and claim events
 * redraw it, and disabling drops those subscriptions.
 */
#include "game/UI/MissionsPopup/MissionCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/UISprites.h"
#include "game/MissionsManager.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/SaveLoadManager.h"

void MissionCell::Awake() {
    // Must be read before RefreshGraphics first tints the button, because this is the colour a
    // claimable mission gets back.
    if (claimButton) claimButtonDefaultColor = claimButton->color;
}

void MissionCell::OnEnable() {
    subscriptions_.Add(MissionsManager::OnMissionValueRefreshed, [this] { RefreshGraphics(); });
    subscriptions_.Add(MissionsManager::OnMissionClaimed, [this] { RefreshGraphics(); });
}

void MissionCell::OnDisable() {
    subscriptions_.Clear();
}

void MissionCell::Setup(MissionDataSO* mission) {
    missionDataSO = mission;
    RefreshGraphics();
}

void MissionCell::RefreshGraphics() {
    if (!missionDataSO) return;
    if (titleText) titleText->text = missionDataSO->title;
    if (subtitleText) subtitleText->text = missionDataSO->Subtitle(SaveLoadManager::LiveRecord());
    if (rewardCell) {
        const auto icon =
            missionDataSO->rewardCurrency ? UISprites::Get(missionDataSO->rewardCurrency->icon) : nullptr;
        rewardCell->Setup(icon, missionDataSO->rewardAmount, "");
    }
    // One answer drives both the tint and the interactable flag, so the two cannot disagree.
    const bool canClaim = missionDataSO->CanClaimMission(SaveLoadManager::LiveRecord());
    if (claimButton) {
        claimButton->color = canClaim ? claimButtonDefaultColor : claimButtonDisabledColor;
        if (auto* button = claimButton->GetComponent<engine::Button>()) button->interactable = canClaim;
    }
}

void MissionCell::ClaimRewardButton() {
    // Asked again at the press, as the record may have moved on since the last draw.
    if (missionDataSO && missionDataSO->CanClaimMission(SaveLoadManager::LiveRecord()))
        missionDataSO->ClaimMission(ResourcesManager::LiveKeeper());
}
