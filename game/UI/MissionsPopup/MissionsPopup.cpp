/*
 * Builds a card per configured mission each time the popup is enabled, and reports whether a
 * mission can be claimed. The badge answer reads the config and the live record rather than the
 * cards, so it does not depend on the popup having been opened.
 */
#include "game/UI/MissionsPopup/MissionsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

void MissionsPopup::Awake() {
    GenericPopup::Awake();
    gameObject()->SetActive(false);
}

void MissionsPopup::OnEnable() {
    GenericPopup::OnEnable();
    Setup();
}

void MissionsPopup::Setup() {
    // Old clones go first, or each reopening would add another set of cards.
    UIFactory::ClearClones(missionCellPrefab);
    const GameDesignSO* config = GameDesign::Config();
    if (!missionCellPrefab || !config) return;
    for (const auto& [type, mission] : config->missions) {
        engine::GameObject* card =
            UIFactory::Clone(missionCellPrefab, missionCellPrefab->transform().parent());
        if (!card) continue;
        // The template is expected to be inactive, so its clone has to be switched on to show.
        card->SetActive(true);
        if (auto* cell = card->GetComponent<MissionCell>()) cell->Setup(mission);
    }
}

void MissionsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}

bool MissionsPopup::ShouldShowNotificationBadge() {
    const GameDesignSO* config = GameDesign::Config();
    if (!config) return false;
    for (const auto& [type, mission] : config->missions)
        if (mission && mission->CanClaimMission(SaveLoadManager::LiveRecord())) return true;
    return false;
}
