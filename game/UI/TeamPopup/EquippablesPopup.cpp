/*
 * Shows one section at a time: OpenSection activates the object of the chosen category,
 * deactivates the others and marks the matching button. Awake leaves the popup hidden, and each
 * later enable starts again on fishingRod whatever was open before. The badge check reads only the
 * saved record, so it does not depend on what the popup shows.
 */
#include "game/UI/TeamPopup/EquippablesPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/GameDesignSO.h"
#include "game/UI/TeamPopup/EquippableSectionButton.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void EquippablesPopup::Awake() {
    GenericPopup::Awake();
    gameObject()->SetActive(false);
}

void EquippablesPopup::OnEnable() {
    GenericPopup::OnEnable();
    OpenSection(EquippableDataSO::EquippableCategory::fishingRod);
}

void EquippablesPopup::OpenSection(EquippableDataSO::EquippableCategory category) {
    for (auto& [key, section] : sections)
        if (section) section->SetActive(key == category);
    if (!sectionsButtonsParent) return;
    // Passing true also finds inactive buttons, so a hidden one gets the right status too.
    for (EquippableSectionButton* button :
         sectionsButtonsParent->gameObject()->GetComponentsInChildren<EquippableSectionButton>(true))
        button->SetSelectStatus(button->equippableCategory == category);
}

void EquippablesPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}

bool EquippablesPopup::ShouldShowNotificationBadge() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return false;
    for (const auto& [category, equipped] : saves->GetPlayerData().equippedEquippables) {
        const EquippableDataSO* worn = equipped.Value();
        // A slot whose value is null is skipped; the first category that lags behind settles the
        // answer.
        if (worn && !worn->IsBestUnlocked(SaveLoadManager::LiveRecord())) return true;
    }
    return false;
}
