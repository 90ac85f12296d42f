/*
 * Shows one section at a time by activating its object and deactivating the others, then marks the
 * matching button. Enabling the popup selects the upgrades section before the opened event goes
 * out, so listeners find it in place.
 */
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"

#include "engine/core/GameObject.h"
#include "game/UI/UpgradesPopup/UpgradesPopupSectionButton.h"
#include "game/UI/UpgradesPopup/UpgradesSection.h"

void UpgradeStatsPopup::Awake() {
    GenericPopup::Awake();
    gameObject()->SetActive(false);
}

void UpgradeStatsPopup::OnEnable() {
    GenericPopup::OnEnable();
    OpenSection(Section::upgrades);
    OnPopupOpened.Invoke();
}

bool UpgradeStatsPopup::ShouldShowNotificationBadge() {
    engine::GameObject* const* upgrades = sections.TryGet(Section::upgrades);
    if (!upgrades || !*upgrades) return false;
    // The true argument takes in inactive objects, as the badge can be asked for while the popup
    // is hidden.
    auto* section = (*upgrades)->GetComponentInChildren<UpgradesSection>(true);
    return section && section->UpgradeAvailable();
}

void UpgradeStatsPopup::OpenSection(Section section) {
    // A section with no entry leaves all the others hidden.
    for (auto& [key, object] : sections)
        if (object) object->SetActive(key == section);
    if (!sectionsButtonsParent) return;
    for (auto* button :
         sectionsButtonsParent->gameObject()->GetComponentsInChildren<UpgradesPopupSectionButton>(true))
        button->SetSelectStatus(button->section == section);
}

void UpgradeStatsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
    OnPopupClosed.Invoke();
}
